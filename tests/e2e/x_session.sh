# Sourced by the end-to-end tests: a private X server and helpers to wait on it.

# Starts Xvfb on a free display and exports DISPLAY; stopped when the test exits.
start_x_server() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$display_file" 2>/dev/null &
  x_server_pid=$!
  trap 'stop_x_server' EXIT
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$display_file")"
  rm -f "$display_file"
}

stop_x_server() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
  [ -n "${x_server_pid:-}" ] && kill "$x_server_pid" 2>/dev/null
  wait 2>/dev/null || true
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Prints the id of the visible window whose title is exactly $1, waiting up to $2 seconds.
wait_for_window() {
  local id
  for _ in $(seq $(( $2 * 10 ))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Succeeds once no visible window has the title $1, waiting up to $2 seconds.
wait_for_no_window() {
  for _ in $(seq $(( $2 * 10 ))); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Prints "x y width height" of a window as the X server has it.
window_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}
