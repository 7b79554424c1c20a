#!/usr/bin/env bash
# Types the quartic (z-0.1)(z-0.2)(z-0.3)(z-0.4) into the real window under Xvfb, presses
# Calculation, opens the root map with its keyboard shortcut, and saves both windows as PNG
# into OUTPUT_DIR (a build artifact; the README's pictures come from here). Checks that the
# root map exists and that neither picture is blank.
#   root_map_test.sh KALVO GRAB_WINDOW OUTPUT_DIR
set -euo pipefail
kalvo=$1
grab=$2
out=$3
source "$(dirname "$0")/x_session.sh"

mkdir -p "$out"
start_x_server 1024x768x24
workdir=$(mktemp -d)
(cd "$workdir" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$kalvo") \
  >"$workdir/output" 2>&1 &
program_pid=$!

title="Kalvo: the solutions of quartic equations"
window=$(wait_for_window "$title" 20) || fail "no window titled '$title'; output: $(cat "$workdir/output")"

# The focus starts in the z^4 edit; Tab passes the disabled imaginary parts.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 20 "1"
for coefficient in -1 0.35 -0.05 0.0024; do
  xdotool key Tab
  xdotool type --delay 20 -- "$coefficient"
done
# "Calculation" lies at 352, 200 (129 x 49) in the client area.
xdotool mousemove --window "$window" 416 224 click 1
sleep 0.5

check_picture() {
  local id=$1 file=$2 size colours
  read -r size colours < <("$grab" "$id" "$file") || fail "could not grab $file"
  [ "$colours" -gt 16 ] || fail "$file looks blank: $colours colours"
  echo "$file $size, $colours colours"
}
check_picture "$window" "$out/window-notice.png"

xdotool key ctrl+m
map=$(wait_for_window "Root map" 10) || fail "Ctrl+M opened no window titled 'Root map'"
sleep 0.5
check_picture "$map" "$out/root-map.png"

xdotool key Escape
wait_for_no_window "Root map" 10 || fail "Esc did not close the root map"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own"
