#!/usr/bin/env bash
# Installs the build into a scratch prefix and imports the module from Debian's Python path
# there; then makes the Debian package and checks that it carries the module.
#   installed_module_test.sh BUILD PYTHON-COMMAND...
set -euo pipefail
build=$1
shift
python=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
package=$scratch/usr/lib/python3/dist-packages/kalvo
for file in __init__.py __init__.pyi py.typed; do
  [ -f "$package/$file" ] || fail "kalvo/$file not installed"
done
(cd "$scratch" && PYTHONPATH="$scratch/usr/lib/python3/dist-packages" "${python[@]}" -c '
import sys, kalvo
assert kalvo.__file__.startswith(sys.argv[1]), kalvo.__file__
assert list(kalvo.roots([1, -3, 2])) == [1, 2]
' "$package") || fail "the installed module does not solve"

(cd "$build" && cpack -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) \
  || fail "cpack failed: $(cat "$scratch/cpack.log")"
contents=$(dpkg-deb -c "$scratch"/deb/kalvo_*.deb)
for file in _kalvo.cpython- __init__.py __init__.pyi py.typed; do
  grep -q "usr/lib/python3/dist-packages/kalvo/$file" <<<"$contents" || fail "package lacks kalvo/$file"
done
echo "installed and packaged: kalvo in $(basename "$scratch"/deb/kalvo_*.deb)"
