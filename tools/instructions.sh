#!/usr/bin/env bash
# Counts the instructions (callgrind) of the runs tools/bench.sh times, on the benchmark file:
# the steady figure beside the wall times, whatever else the machine is doing.
# Usage: tools/instructions.sh BINARY
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$here/tests/data/bench/b40x40.dat" "$tmp/d.dat"
cp "$here/tests/data/books/b40x40.xlsx" "$tmp/k.xlsx"
cd "$tmp"
"$bin" --to-workbook d.dat b.xlsx >/dev/null
count() {
  local name=$1
  shift
  rm -f o.out o.html w.xlsx o.ags
  valgrind --tool=callgrind --callgrind-out-file=cg.out "$@" >/dev/null 2>cg.err
  printf '%-28s %6.1f M\n' "$name" "$(awk '/refs:/ { gsub(",", "", $4); print $4 / 1e6 }' cg.err)"
}
count "the report only" "$bin" d.dat o.out
count "with --html" "$bin" --html o.html d.dat o.out
count "with --xlsx" "$bin" --xlsx w.xlsx d.dat o.out
count "from the input workbook" "$bin" b.xlsx o.out
count "the keyed workbook" "$bin" k.xlsx o.out
count "the keyed workbook, --ags" "$bin" --ags o.ags k.xlsx o.out
