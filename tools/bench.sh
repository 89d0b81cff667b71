#!/usr/bin/env bash
# Times the whole run of the program on the largest data file it accepts (40 evaluated tests of
# 40 readings, every table) against two floors: a process that only copies the same report bytes
# to the same file (`cp`), and one that writes them and makes them durable (`dd conv=fsync`), as
# the program does with every output (goal: at most 1.5 times the durable floor). Prints the
# median wall time and CPU time (user + system) of several runs of each. Then the same file on the
# command line with and without --html: the page may at most double the time of the run, and the
# report must be the same bytes; and with and without --xlsx: the workbook may at most triple it.
# Last, the same tests read from an input workbook (made by --to-workbook) against the data file:
# at most twice the time, the same report. And the benchmark's input workbook with its identity
# (tests/data/books/b40x40.xlsx) with and without --ags: at most 1.5 times, the same report.
# The ratios are of wall times. Exits 1 when a goal is missed.
# Usage: tools/bench.sh BINARY [RUNS]
set -euo pipefail
bin=$(realpath "$1")
runs=${2:-31}
here=$(cd "$(dirname "$0")/.." && pwd)
data="$here/tests/data/bench/b40x40.dat"
ref="$here/tests/data/bench/b40x40.out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$data" "$tmp/d.dat"
printf 'd.dat\no.out\n' >"$tmp/answers"

# timed FILE COMMAND...: runs the command (output dropped) and adds a line "WALL CPU" in seconds
# to FILE, CPU being the user and system time of the command and its children.
TIMEFORMAT='%3R %3U %3S'
timed() {
  local file=$1
  shift
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' >>"$file"
}
# The median in milliseconds of column N (1 wall, 2 CPU) of a times file.
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -n |
    awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.2f", m*1000}'
}
both() { echo "$(median "$1" 1) ms (CPU $(median "$1" 2) ms)"; }
# goal NAME A B LIMIT: prints the ratio of the medians B / A and whether it is within LIMIT.
goal() {
  awk -v n="$1" -v a="$(median "$2" 1)" -v b="$(median "$3" 1)" -v l="$4" \
    'BEGIN { printf "ratio %s: %.2f (at most %s)\n", n, b / a, l; exit !(b <= l * a) }' || status=1
}

cd "$tmp"
for _ in $(seq "$runs"); do
  rm -f o.out
  timed program.times sh -c "exec '$bin' <answers"
  cmp -s o.out "$ref" || { echo "bench: the report differs from the reference" >&2; exit 1; }
  rm -f o.out
  timed floor.times cp "$ref" o.out
  rm -f o.out
  timed durable.times dd if="$ref" of=o.out bs=1M conv=fsync status=none
done
echo "kamkes on b40x40.dat: median $(both program.times) over $runs runs (report identical to the reference)"
echo "floor (cp of the same report bytes): median $(both floor.times)"
echo "durable floor (the same bytes written and fsync'ed by dd): median $(both durable.times)"
awk -v p="$(median program.times 1)" -v f="$(median floor.times 1)" \
  'BEGIN { printf "ratio to cp: %.2f\n", p / f }'
goal "to the durable floor" durable.times program.times 1.5

mkdir plain page
cp d.dat plain/ && cp d.dat page/
for _ in $(seq "$runs"); do
  rm -f plain/o.out page/o.out page/o.html
  timed plain.times sh -c "cd plain && exec '$bin' d.dat o.out"
  timed page.times sh -c "cd page && exec '$bin' --html o.html d.dat o.out"
  cmp -s plain/o.out page/o.out || { echo "bench: --html changed the report" >&2; exit 1; }
done
echo "command line without --html: median $(both plain.times); with --html: median" \
     "$(both page.times) ($(wc -c <page/o.html) bytes of page, report identical)"
goal "of --html" plain.times page.times 2

rm -f plain.times
for _ in $(seq "$runs"); do
  rm -f o.out w.xlsx
  timed plain.times "$bin" d.dat o.out
  rm -f o.out
  timed xlsx.times "$bin" --xlsx w.xlsx d.dat o.out
  cmp -s o.out "$ref" || { echo "bench: the report with --xlsx differs from the reference" >&2; exit 1; }
done
echo "kamkes d.dat o.out: median $(both plain.times); with --xlsx w.xlsx: median" \
     "$(both xlsx.times) ($(stat -c %s w.xlsx) bytes)"
goal "of --xlsx" plain.times xlsx.times 3

mkdir book
"$bin" --to-workbook d.dat book/d.xlsx >/dev/null
for _ in $(seq "$runs"); do
  rm -f plain/o.out book/o.out
  timed dat.times sh -c "cd plain && exec '$bin' d.dat o.out"
  timed book.times sh -c "cd book && exec '$bin' d.xlsx o.out"
  # The title line names the input: the rest of the report is the data file's.
  cmp -s <(tail -n +2 plain/o.out) <(tail -n +2 book/o.out) ||
    { echo "bench: the report of the workbook differs from the data file's" >&2; exit 1; }
done
echo "kamkes d.dat o.out: median $(both dat.times); kamkes d.xlsx o.out: median" \
     "$(both book.times) ($(stat -c %s book/d.xlsx) bytes of workbook, same report)"
goal "of the input workbook" dat.times book.times 2

mkdir keyed keyed-ags
cp "$here/tests/data/books/b40x40.xlsx" keyed/ && cp keyed/b40x40.xlsx keyed-ags/
for _ in $(seq "$runs"); do
  rm -f keyed/o.out keyed-ags/o.out keyed-ags/o.ags
  timed keyed.times sh -c "cd keyed && exec '$bin' b40x40.xlsx o.out"
  timed ags.times sh -c "cd keyed-ags && exec '$bin' --ags o.ags b40x40.xlsx o.out"
  cmp -s keyed/o.out keyed-ags/o.out || { echo "bench: --ags changed the report" >&2; exit 1; }
done
echo "kamkes b40x40.xlsx o.out: median $(both keyed.times); with --ags o.ags: median" \
     "$(both ags.times) ($(stat -c %s keyed-ags/o.ags) bytes of AGS file, report identical)"
goal "of --ags" keyed.times ags.times 1.5
exit "${status:-0}"
