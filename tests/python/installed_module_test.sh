#!/usr/bin/env bash
# Installs the build into a scratch prefix and imports the module from Debian's Python path
# there; installs it under the build's own prefix and checks that the Python searches the
# directory it went to; then makes the Debian packages and checks that python3-kalvo carries
# the module.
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

# With the build's own prefix (by default /usr/local), into a directory the Python searches.
DESTDIR=$scratch/staged cmake --install "$build" >/dev/null
"${python[@]}" -c '
import os, sys
staged = sys.argv[1]
assert any(os.path.isfile(f"{staged}{d}/kalvo/__init__.py") for d in sys.path if d.startswith("/")), \
    "kalvo is installed where this Python does not look"
' "$scratch/staged" || fail "the module is not installed on the Python path of the build's prefix"

(cd "$build" && cpack -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) \
  || fail "cpack failed: $(cat "$scratch/cpack.log")"
contents=$(dpkg-deb -c "$scratch"/deb/python3-kalvo_*.deb)
for file in _kalvo.cpython- __init__.py __init__.pyi py.typed; do
  grep -q "usr/lib/python3/dist-packages/kalvo/$file" <<<"$contents" || fail "package lacks kalvo/$file"
done
echo "installed and packaged: kalvo in $(basename "$scratch"/deb/python3-kalvo_*.deb)"
