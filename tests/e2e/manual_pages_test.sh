#!/usr/bin/env bash
# The installed manual pages: both render without a warning, kalvo-solve(1) names the same
# options as `kalvo-solve --help`, and every example in it ("$ command" followed by its
# output) prints what the page shows when run against the installed kalvo-solve.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C.UTF-8 MANWIDTH=80

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
man1=$scratch/usr/share/man/man1
for page in kalvo kalvo-solve; do
  [ -f "$man1/$page.1.gz" ] || fail "$page.1.gz not installed"
  man --warnings -E UTF-8 -l "$man1/$page.1.gz" >"$scratch/$page.txt" 2>"$scratch/$page.warnings"
  # man shows the macro warnings only; groff -ww shows all (missing fonts and characters too).
  zcat "$man1/$page.1.gz" | groff -man -Tutf8 -ww -z 2>>"$scratch/$page.warnings" \
    || fail "groff cannot render $page(1)"
  [ ! -s "$scratch/$page.warnings" ] || fail "$page(1) renders with warnings: $(cat "$scratch/$page.warnings")"
done

# Option names: a dash or two and a letter, where no letter, digit or dash comes before.
options() {
  grep -oE '(^|[^[:alnum:]-])--?[[:alpha:]][[:alnum:]-]*' | grep -oE -- '--?[[:alnum:]-]+$' | sort -u
}
help_options=$("$scratch/usr/bin/kalvo-solve" --help | options)
page_options=$(options <"$scratch/kalvo-solve.txt")
[ "$help_options" = "$page_options" ] \
  || fail "options differ (< --help, > kalvo-solve(1)):"$'\n'"$(diff <(echo "$help_options") <(echo "$page_options"))"

# Each example: its command, then the lines indented at least as deep (or empty) as output.
mkdir "$scratch/examples"
awk -v dir="$scratch/examples" '
  /^ *\$ / { n++; indent = index($0, "$"); print substr($0, indent + 2) >(dir "/" n ".cmd");
             printf "" >(dir "/" n ".out"); inside = 1; next }
  inside && ($0 == "" || match($0, /[^ ]/) >= indent) { print substr($0, indent) >>(dir "/" n ".out"); next }
  { inside = 0 }' "$scratch/kalvo-solve.txt"
# Runs of blanks compare as one space: the page shows a TAB as spaces.
compact() { sed -e 's/[[:space:]]\+/ /g' -e 's/ $//'; }
count=0
for cmd in "$scratch"/examples/*.cmd; do
  count=$((count + 1))
  expected=$(compact <"${cmd%.cmd}.out")
  # The page shows an exit status with "echo $?" where it matters; a failing command must not
  # end this script before its output is compared.
  actual=$({ (cd "$scratch" && PATH="$scratch/usr/bin:$PATH" bash -c "$(cat "$cmd")") 2>&1 || true; } | compact)
  [ "$actual" = "$expected" ] \
    || fail "example \$ $(cat "$cmd")"$'\n'"shows:"$'\n'"$expected"$'\n'"prints:"$'\n'"$actual"
done
[ "$count" -gt 0 ] || fail "kalvo-solve(1) shows no example"
echo "manual pages render cleanly; options: $(echo $help_options); $count examples work"
