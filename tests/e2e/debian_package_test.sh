#!/usr/bin/env bash
# Makes the Debian packages with cpack and checks them as Debian would: lintian finds no error
# and no warning in any, each holds its own files, its copyright file states the project's
# license in DEP-5 form, and the packages, their changelog and the AppStream metainfo name the
# same release; the window depends on the fonts that draw it, and kalvo-solve and
# python3-kalvo need no Qt. Then dpkg installs all four, used as their users would, and
# removes them again, leaving nothing behind: into a scratch root whose package database starts
# as a copy of this system's, so that their dependencies are checked against what is installed
# here while nothing outside the scratch folder changes; as root or as any other user.
#   debian_package_test.sh BUILD CONSUMER-FLAGS PYTHON-COMMAND...
set -euo pipefail
build=$1
consumer_flags=$2
shift 2
python=("$@")
here=$(cd "$(dirname "$0")" && pwd)
id=org.kalvo.Kalvo
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -B "$scratch/package" >"$scratch/cpack.log" 2>&1) \
  || fail "cpack failed: $(cat "$scratch/cpack.log")"

declare -A holds=(
  [kalvo]="usr/bin/kalvo usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
           usr/share/man/man1/kalvo.1.gz"
  [kalvo-solve]="usr/bin/kalvo-solve usr/share/man/man1/kalvo-solve.1.gz"
  [python3-kalvo]="usr/lib/python3/dist-packages/kalvo/__init__.py"
  [libkalvo-dev]="usr/lib/$multiarch/libkalvo_certified.a usr/include/kalvo/certified_roots.h
                  usr/lib/$multiarch/cmake/Kalvo/KalvoConfig.cmake"
)
packages=(kalvo kalvo-solve python3-kalvo libkalvo-dev)
debs=()
for package in "${packages[@]}"; do
  debs+=("$(ls "$scratch/package/${package}_"*.deb)") || fail "cpack made no package $package"
done

# Every tag at the levels error and warning counts; nothing is overridden.
lintian --fail-on error,warning --no-tag-display-limit "${debs[@]}" >"$scratch/lintian.log" 2>&1 \
  || fail "lintian: $(grep -v 'running with root privileges' "$scratch/lintian.log")"

release=$(grep -m1 -o '<release [^>]*>' "$here/../../packaging/$id.metainfo.xml")
[[ $release =~ version=\"([^\"]+)\"\ date=\"([^\"]+)\" ]] || fail "metainfo names no release: $release"
release_version=${BASH_REMATCH[1]}
release_day=${BASH_REMATCH[2]}
for deb in "${debs[@]}"; do
  package=$(dpkg-deb -f "$deb" Package)
  contents=$(dpkg-deb -c "$deb")
  for file in ${holds[$package]}; do
    grep -qE "\./$file\$" <<<"$contents" || fail "$package lacks $file"
  done
  unpacked=$scratch/unpacked/$package
  mkdir -p "$unpacked"
  dpkg-deb -x "$deb" "$unpacked"
  "$here/dep5_copyright_check.py" "$unpacked/usr/share/doc/$package/copyright" "$here/../../LICENSE" \
    || fail "the copyright file of $package does not state the license of LICENSE"
  changelog=$scratch/$package.changelog
  zcat "$unpacked/usr/share/doc/$package/changelog.gz" >"$changelog"
  changelog_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
  changelog_day=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
  package_version=$(dpkg-deb -f "$deb" Version)
  [ "$changelog_version" = "$package_version" ] && [ "$release_version" = "$package_version" ] \
    || fail "releases differ: $package $package_version, changelog $changelog_version," \
            "metainfo $release_version"
  [ "$changelog_day" = "$release_day" ] \
    || fail "release dates differ: changelog $changelog_day, metainfo $release_day"
done

depends() { dpkg-deb -f "$scratch/package/$1_"*.deb Depends; }
for font in fonts-liberation fonts-ipafont-gothic; do
  grep -qE "(^|, )$font(,|$| )" <<<"$(depends kalvo)" || fail "kalvo does not depend on $font"
done
grep -qE "(^|, )python3-numpy(,|$| )" <<<"$(depends python3-kalvo)" \
  || fail "python3-kalvo does not depend on python3-numpy"
for package in kalvo-solve python3-kalvo; do
  ! grep -qiE 'qt|fonts-' <<<"$(depends "$package")" || fail "$package needs the window's: $(depends "$package")"
done

# The scratch root: this system's package database, no files; its lock files are root's
# alone and not needed. The triggers that the packages' files set off belong to the system's
# packages, whose scripts are not in the scratch root. The packages' own scripts run here, not
# chrooted into the empty root: they act on DPKG_ROOT, as dpkg sets it.
root=$scratch/root
mkdir -p "$root/var/lib" "$root/var/log"
tar -C /var/lib --exclude=dpkg/lock --exclude=dpkg/lock-frontend --exclude=dpkg/triggers/Lock \
  -cf - dpkg | tar -C "$root/var/lib" -xf - || fail "cannot copy the package database"
in_root_dpkg() {
  PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$root" --force-not-root --force-script-chrootless \
    --no-triggers "$@"
}
# Up to 1.10 a single package kalvo held every part: the parts must install over it.
old=$scratch/old-kalvo
mkdir -p "$old/DEBIAN" "$old/usr/bin" "$old/usr/include/kalvo"
touch "$old/usr/bin/kalvo" "$old/usr/bin/kalvo-solve" "$old/usr/include/kalvo/certified_roots.h"
printf '%s\n' 'Package: kalvo' 'Version: 1.10' 'Architecture: amd64' \
  'Maintainer: The Kalvo developers <kalvo@example.org>' 'Description: every part in one' \
  >"$old/DEBIAN/control"
dpkg-deb --root-owner-group --build "$old" "$scratch/old-kalvo.deb" >/dev/null
in_root_dpkg --install "$scratch/old-kalvo.deb" >"$scratch/dpkg.log" 2>&1 \
  || fail "the old single package does not install: $(cat "$scratch/dpkg.log")"
# The parts first and the window last, so that each part takes its files from the old package
# still installed, as when a user upgrades to one part alone; deconfiguring what they break as
# apt does.
in_root_dpkg --install --auto-deconfigure "${debs[@]:1}" "${debs[0]}" >"$scratch/dpkg.log" 2>&1 \
  || fail "dpkg cannot install the packages here, over the old single one: $(cat "$scratch/dpkg.log")"

# kalvo-solve and its manual page.
printf '\t\t\t2\t-4\n' | "$root/usr/bin/kalvo-solve" --tsv --sep . | grep -q $'^ok\t\t2\t' \
  || fail "kalvo-solve from its package does not solve"
MANWIDTH=80 man -l "$root/usr/share/man/man1/kalvo-solve.1.gz" | grep -q 'kalvo-solve' \
  || fail "kalvo-solve(1) from its package does not render"

# The module, from the directory the package fills, which the system's python3 searches:
# compiled on installation, and imported as root's python3 would, free to write bytecode.
site=/usr/lib/python3/dist-packages
"${python[@]}" -c 'import sys; sys.exit(sys.argv[1] not in sys.path)' "$site" \
  || fail "${python[*]} does not search $site"
compiled=$("${python[@]}" -c 'import importlib.util; print(importlib.util.cache_from_source("__init__.py"))')
[ -f "$root$site/kalvo/$compiled" ] || fail "python3-kalvo was not byte-compiled on installation"
(cd "$scratch" && env -u PYTHONDONTWRITEBYTECODE PYTHONPATH="$root$site" "${python[@]}" -c '
import sys, kalvo
assert kalvo.__file__.startswith(sys.argv[1]), kalvo.__file__
assert kalvo.__version__ == sys.argv[2], kalvo.__version__
assert list(kalvo.roots([1, -3, 2])) == [1, 2]
' "$root$site/kalvo" "$(dpkg-deb -f "${debs[2]}" Version)") \
  || fail "import kalvo from python3-kalvo fails"

# A program outside Kalvo built against the library, found in the multiarch directory.
consumer=$scratch/consumer
cmake -S "$here/../certified/installed_package" -B "$consumer" -DCMAKE_PREFIX_PATH="$root/usr" \
  -DCMAKE_CXX_FLAGS="$consumer_flags" -DCMAKE_EXE_LINKER_FLAGS="$consumer_flags" \
  >"$scratch/configure.log" 2>&1 || fail "find_package(Kalvo) failed: $(cat "$scratch/configure.log")"
grep -qx "Kalvo_DIR:PATH=$root/usr/lib/$multiarch/cmake/Kalvo" "$consumer/CMakeCache.txt" \
  || fail "find_package(Kalvo) found another package: $(grep Kalvo_DIR "$consumer/CMakeCache.txt")"
cmake --build "$consumer" >"$scratch/build.log" 2>&1 || fail "build failed: $(cat "$scratch/build.log")"
[ "$("$consumer/consumer" | wc -l)" -eq 2 ] || fail "the program built against libkalvo-dev does not solve"

in_root_dpkg --remove "${packages[@]}" >"$scratch/dpkg.log" 2>&1 \
  || fail "dpkg cannot remove the packages: $(cat "$scratch/dpkg.log")"
# Directories that the system's packages share stay; the module's own must go.
left=$(find "$root" -path "$root/var" -prune -o ! -type d -print)
[ -z "$left" ] || fail "files left after removal: $left"
[ ! -e "$root$site/kalvo" ] || fail "the module's directory is left after removal: $(find "$root$site/kalvo")"
for package in "${packages[@]}"; do
  ! in_root_dpkg --status "$package" 2>/dev/null | grep -qx 'Status: install ok installed' \
    || fail "$package is still installed"
done

echo "packaged, lintian clean, installed, used and removed: $(cd "$scratch/package" && echo *.deb)"
