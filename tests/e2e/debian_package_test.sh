#!/usr/bin/env bash
# Makes the Debian package with cpack and checks it as Debian would: lintian finds no error
# and no warning, it depends on the fonts that draw the window, it holds both programs and
# the desktop entry, its copyright file states the project's license in DEP-5 form, and the
# package, its changelog and the AppStream metainfo name the same release.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
id=org.kalvo.Kalvo
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -B "$scratch/package" >"$scratch/cpack.log" 2>&1) \
  || fail "cpack failed: $(cat "$scratch/cpack.log")"
deb=$(ls "$scratch"/package/kalvo_*.deb)

# Every tag at the levels error and warning counts; nothing is overridden.
lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1 \
  || fail "lintian: $(grep -v 'running with root privileges' "$scratch/lintian.log")"

depends=$(dpkg-deb -f "$deb" Depends)
for font in fonts-liberation fonts-ipafont-gothic; do
  grep -qE "(^|, )$font(,|$| )" <<<"$depends" || fail "package does not depend on $font: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in usr/bin/kalvo usr/bin/kalvo-solve usr/share/applications/$id.desktop; do
  grep -qE "\./$file\$" <<<"$contents" || fail "package lacks $file"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
"$here/dep5_copyright_check.py" "$root/usr/share/doc/kalvo/copyright" "$here/../../LICENSE" \
  || fail "the copyright file does not state the license of LICENSE"

zcat "$root/usr/share/doc/kalvo/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
changelog_day=$(date -u -d "$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)" +%F)
release=$(grep -m1 -o '<release [^>]*>' "$root/usr/share/metainfo/$id.metainfo.xml")
[[ $release =~ version=\"([^\"]+)\"\ date=\"([^\"]+)\" ]] || fail "metainfo names no release: $release"
package_version=$(dpkg-deb -f "$deb" Version)
[ "$changelog_version" = "$package_version" ] && [ "${BASH_REMATCH[1]}" = "$package_version" ] \
  || fail "releases differ: package $package_version, changelog $changelog_version," \
          "metainfo ${BASH_REMATCH[1]}"
[ "$changelog_day" = "${BASH_REMATCH[2]}" ] \
  || fail "release dates differ: changelog $changelog_day, metainfo ${BASH_REMATCH[2]}"
echo "packaged: $(basename "$deb"), lintian clean, Depends: $depends"
