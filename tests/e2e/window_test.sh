#!/usr/bin/env bash
# Starts the built program on a private X server of 1024 x 768 and checks its real window:
# its title, its 500 x 570 client area centred by the designed outer size 508 x 597, and that
# "About..." opens the credit box, which Return closes.
set -euo pipefail
kalvo=$1
source "$(dirname "$0")/x_session.sh"

start_x_server 1024x768x24
workdir=$(mktemp -d)
# The program draws on that X server whatever platform the caller's environment names.
(cd "$workdir" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$kalvo") >"$workdir/output" 2>&1 &
program_pid=$!

title="Kalvo: the solutions of quartic equations"
window=$(wait_for_window "$title" 20) || fail "no window titled '$title'; output: $(cat "$workdir/output")"

read -r x y width height < <(window_geometry "$window")
[ "$width x $height" = "500 x 570" ] || fail "client area is $width x $height, not 500 x 570"
# Without a window manager there is no frame: the outer corner is where centring put it.
[ "$x,$y" = "258,85" ] || fail "window at $x,$y, not at 258,85"

# "About..." lies at 424, 8 (65 x 17) in the client area.
xdotool mousemove --window "$window" 456 16 click 1
wait_for_window "Credit" 10 >/dev/null || fail "About... showed no box titled 'Credit'"
xdotool key Return
wait_for_no_window "Credit" 10 || fail "Return did not close the credit box"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own"
echo "window $width x $height at $x,$y; About... box opened and closed"
