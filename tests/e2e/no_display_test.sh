#!/usr/bin/env bash
# Without any display the program says so in one sentence and ends with a failure status,
# instead of Qt's abort and its advice about platform plugins.
set -uo pipefail
kalvo=$1

check() {
  local name=$1; shift
  local output status
  output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$kalvo" 2>&1)
  status=$?
  if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "FAIL ($name): exit status $status; output: $output" >&2
    exit 1
  fi
  if [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] || ! grep -q 'display' <<<"$output" \
      || grep -qiE 'qt\.|plugin|abort' <<<"$output"; then
    echo "FAIL ($name): not one plain sentence: $output" >&2
    exit 1
  fi
  echo "$name: status $status: $output"
}

check "DISPLAY not set" env -u DISPLAY
check "DISPLAY unreachable" env DISPLAY=:4093
