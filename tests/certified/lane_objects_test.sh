#!/usr/bin/env bash
# Each instruction-set variant of the lane kernel exports its entry point and nothing else: an
# inline function built into several variants would be one symbol that the linker may take from
# any of them, perhaps from one built for instructions this processor lacks.
# Usage: lane_objects_test.sh NM OBJECT...
set -euo pipefail
nm=$1
shift
status=0
for object in "$@"; do
  # Sanitizer instrumentation adds symbols of its own.
  exported=$("$nm" --defined-only --extern-only "$object" | awk '{ print $NF }' |
    grep -v -E '^_*(asan|odr_asan|ubsan|sancov)' || true)
  if [ "$(grep -c . <<<"$exported")" != 1 ] || ! grep -q SolveLaneData <<<"$exported"; then
    echo "FAIL: $object exports:" $exported
    status=1
  fi
done
exit $status
