#!/usr/bin/env bash
# Equations per second through `kalvo-solve --tsv` against numpy.roots on the same file.
# Usage: bench_cli_throughput [LINES]   (configured into the build's bench/ folder)
set -euo pipefail
solver="@PROJECT_BINARY_DIR@/cli/kalvo-solve"
here="@CMAKE_CURRENT_SOURCE_DIR@"
lines=${1:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/make_equations.py" "$lines" > "$work/equations.tsv"

seconds() { local start end; start=$(date +%s.%N); "$@" > /dev/null; end=$(date +%s.%N); echo "$end - $start" | bc -l; }

kalvo=$(seconds sh -c "'$solver' --tsv --sep . < '$work/equations.tsv'")
# numpy is far slower: time it on a tenth of the file and scale.
head -n $((lines / 10)) "$work/equations.tsv" > "$work/tenth.tsv"
numpy=$(seconds sh -c "/usr/bin/python3 '$here/numpy_roots.py' < '$work/tenth.tsv'")
printf 'kalvo-solve --tsv: %.0f equations/s (%s lines in %.2f s)\n' "$(echo "$lines / $kalvo" | bc -l)" "$lines" "$kalvo"
printf 'numpy.roots:       %.0f equations/s (%s lines in %.2f s)\n' "$(echo "$lines / 10 / $numpy" | bc -l)" "$((lines / 10))" "$numpy"
printf 'ratio:             %.1fx\n' "$(echo "($lines / $kalvo) / ($lines / 10 / $numpy)" | bc -l)"
