#!/usr/bin/env bash
# Installs the certified solver's package from a build into a scratch prefix, then configures,
# builds and runs a program outside the project that finds it with find_package(Kalvo) and
# solves from a global initialiser and under every floating-point environment (main.cpp).
# Usage: installed_package_test.sh BUILD_DIR [COMPILER_AND_LINKER_FLAGS]
set -euo pipefail
build=$1
flags=${2:-}
consumer=$(cd "$(dirname "$0")/installed_package" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/prefix" --component Development >/dev/null
[ -f "$scratch/prefix/include/kalvo/certified_roots.h" ] || fail "header not installed"
cmake -S "$consumer" -B "$scratch/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  >"$scratch/configure.log" 2>&1 || fail "find_package(Kalvo) failed: $(cat "$scratch/configure.log")"
cmake --build "$scratch/build" >"$scratch/build.log" 2>&1 || fail "build failed: $(cat "$scratch/build.log")"
output=$("$scratch/build/consumer") || fail "the outside program found faults (above)"
# Two real discs, each holding its root +-sqrt(2) with a radius near the rounding error.
awk 'NR == 1 { sign = -1 } NR == 2 { sign = 1 }
     { off = $1 - sign * 1.4142135623730950488; if (off < 0) off = -off }
     !($2 == 0 && $4 == 0 && off <= $3 && $3 < 1e-14) { bad = 1 }
     END { exit bad || NR != 2 }' <<<"$output" || fail "unexpected roots: $output"
echo "installed package used by an outside program: $output"
