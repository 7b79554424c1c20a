#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs: the program, a
# valid desktop entry that starts it, valid AppStream metainfo, the scalable icon.
set -euo pipefail
build=$1
id=org.kalvo.Kalvo
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
share=$scratch/usr/share
[ -x "$scratch/usr/bin/kalvo" ] || fail "bin/kalvo not installed"
[ -x "$scratch/usr/bin/kalvo-solve" ] || fail "bin/kalvo-solve not installed"
printf '\t\t\t2\t-4\n' | "$scratch/usr/bin/kalvo-solve" --tsv --sep . | grep -q $'^ok\t\t2\t' \
  || fail "installed kalvo-solve does not solve"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry is not valid"
grep -qx 'Exec=kalvo' "$share/applications/$id.desktop" || fail "desktop entry does not start kalvo"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "desktop entry names another icon"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null \
  || fail "metainfo is not valid: $(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
  || fail "metainfo does not launch $id.desktop"
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"

echo "installed for the desktop: $id"
