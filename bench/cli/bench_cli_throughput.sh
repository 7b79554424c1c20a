#!/usr/bin/env bash
# Equations per second through kalvo-solve's modes against numpy.roots on the same file, and
# the time of --certified against the default mode, round by round.
# Usage: bench_cli_throughput [LINES] [ROUNDS]   (configured into the build's bench/ folder)
set -euo pipefail
solver="@PROJECT_BINARY_DIR@/cli/kalvo-solve"
here="@CMAKE_CURRENT_SOURCE_DIR@"
lines=${1:-1000000}
rounds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/make_equations.py" "$lines" > "$work/equations.tsv"
# A copy of the binary, so that every round runs the same freshly linked file.
cp "$solver" "$work/kalvo-solve"

seconds() { local start end; start=$(date +%s.%N); "$@" > /dev/null; end=$(date +%s.%N); echo "$end - $start" | bc -l; }
mode() { seconds sh -c "'$work/kalvo-solve' $1 --sep . < '$work/equations.tsv'"; }

lscpu | sed -n 's/^Model name: *//p'
ratios=()
for round in $(seq "$rounds"); do
  readable=$(mode "")
  tsv=$(mode --tsv)
  certified=$(mode --certified)
  ratio=$(echo "$certified / $readable" | bc -l)
  ratios+=("$ratio")
  printf 'round %d: default %.2f s, --tsv %.2f s, --certified %.2f s; --certified/default %.2f\n' \
    "$round" "$readable" "$tsv" "$certified" "$ratio"
done
printf -- '--certified/default over %d rounds: %s\n' "$rounds" \
  "$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n '1p;$p' | xargs printf '%.2f..' | sed 's/\.\.$//')"

# numpy is far slower: time it on a tenth of the file and scale.
head -n $((lines / 10)) "$work/equations.tsv" > "$work/tenth.tsv"
numpy=$(seconds sh -c "/usr/bin/python3 '$here/numpy_roots.py' < '$work/tenth.tsv'")
printf 'kalvo-solve --tsv: %.0f equations/s\n' "$(echo "$lines / $tsv" | bc -l)"
printf 'numpy.roots:       %.0f equations/s (%s lines in %.2f s)\n' "$(echo "$lines / 10 / $numpy" | bc -l)" "$((lines / 10))" "$numpy"
printf 'ratio:             %.1fx\n' "$(echo "($lines / $tsv) / ($lines / 10 / $numpy)" | bc -l)"
