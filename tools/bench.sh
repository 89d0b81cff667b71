#!/usr/bin/env bash
# Times the whole run of the program on the largest data file it accepts (40 evaluated tests of
# 40 readings, every table), against the floor of a process that only writes the same report
# bytes to the same file. Prints the median of several runs of each. Then the same file on the
# command line with and without --html: the page may at most double the time of the run, and the
# report must be the same bytes; and with and without --xlsx: the workbook may at most triple it.
# Last, the same tests read from an input workbook (made by --to-workbook) against the data file:
# at most twice the time, the same report. And the benchmark's input workbook with its identity
# (tests/data/books/b40x40.xlsx) with and without --ags: at most 1.5 times, the same report.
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

ns() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.2f", m/1e6}'; }

cd "$tmp"
: >program.times
: >floor.times
for _ in $(seq "$runs"); do
  rm -f o.out
  t0=$(ns); "$bin" <answers >/dev/null; t1=$(ns)
  echo $((t1 - t0)) >>program.times
  cmp -s o.out "$ref" || { echo "bench: the report differs from the reference" >&2; exit 1; }
  rm -f o.out
  t0=$(ns); cp "$ref" o.out; t1=$(ns)
  echo $((t1 - t0)) >>floor.times
done
p=$(median <program.times)
f=$(median <floor.times)
echo "kamkes on b40x40.dat: median ${p} ms over $runs runs (report identical to the reference)"
echo "floor (cp of the same report bytes): median ${f} ms"
awk -v p="$p" -v f="$f" 'BEGIN { printf "ratio: %.2f\n", p / f }'

mkdir plain page
cp d.dat plain/ && cp d.dat page/
: >plain.times
: >page.times
for _ in $(seq "$runs"); do
  rm -f plain/o.out page/o.out page/o.html
  t0=$(ns); (cd plain && "$bin" d.dat o.out >/dev/null); t1=$(ns)
  echo $((t1 - t0)) >>plain.times
  t0=$(ns); (cd page && "$bin" --html o.html d.dat o.out >/dev/null); t1=$(ns)
  echo $((t1 - t0)) >>page.times
  cmp -s plain/o.out page/o.out || { echo "bench: --html changed the report" >&2; exit 1; }
done
a=$(median <plain.times)
b=$(median <page.times)
echo "command line without --html: median ${a} ms; with --html: median ${b} ms" \
     "($(wc -c <page/o.html) bytes of page, report identical)"
awk -v a="$a" -v b="$b" 'BEGIN { printf "ratio: %.2f (at most 2)\n", b / a; exit !(b <= 2 * a) }' || status=1

: >plain.times
: >xlsx.times
for _ in $(seq "$runs"); do
  rm -f o.out w.xlsx
  t0=$(ns); "$bin" d.dat o.out >/dev/null; t1=$(ns)
  echo $((t1 - t0)) >>plain.times
  rm -f o.out
  t0=$(ns); "$bin" --xlsx w.xlsx d.dat o.out >/dev/null; t1=$(ns)
  echo $((t1 - t0)) >>xlsx.times
  cmp -s o.out "$ref" || { echo "bench: the report with --xlsx differs from the reference" >&2; exit 1; }
done
p=$(median <plain.times)
x=$(median <xlsx.times)
echo "kamkes d.dat o.out: median ${p} ms; with --xlsx w.xlsx: median ${x} ms ($(stat -c %s w.xlsx) bytes)"
awk -v p="$p" -v x="$x" 'BEGIN { printf "ratio: %.2f (at most 3)\n", x / p; exit !(x <= 3 * p) }' || status=1
mkdir book
"$bin" --to-workbook d.dat book/d.xlsx >/dev/null
: >dat.times
: >book.times
for _ in $(seq "$runs"); do
  rm -f plain/o.out book/o.out
  t0=$(ns); (cd plain && "$bin" d.dat o.out >/dev/null); t1=$(ns)
  echo $((t1 - t0)) >>dat.times
  t0=$(ns); (cd book && "$bin" d.xlsx o.out >/dev/null); t1=$(ns)
  echo $((t1 - t0)) >>book.times
  # The title line names the input: the rest of the report is the data file's.
  cmp -s <(tail -n +2 plain/o.out) <(tail -n +2 book/o.out) ||
    { echo "bench: the report of the workbook differs from the data file's" >&2; exit 1; }
done
d=$(median <dat.times)
w=$(median <book.times)
echo "kamkes d.dat o.out: median ${d} ms; kamkes d.xlsx o.out: median ${w} ms" \
     "($(stat -c %s book/d.xlsx) bytes of workbook, same report)"
awk -v d="$d" -v w="$w" 'BEGIN { printf "ratio: %.2f (at most 2)\n", w / d; exit !(w <= 2 * d) }' || status=1
mkdir keyed keyed-ags
cp "$here/tests/data/books/b40x40.xlsx" keyed/ && cp keyed/b40x40.xlsx keyed-ags/
: >keyed.times
: >ags.times
for _ in $(seq "$runs"); do
  rm -f keyed/o.out keyed-ags/o.out keyed-ags/o.ags
  t0=$(ns); (cd keyed && "$bin" b40x40.xlsx o.out >/dev/null); t1=$(ns)
  echo $((t1 - t0)) >>keyed.times
  t0=$(ns); (cd keyed-ags && "$bin" --ags o.ags b40x40.xlsx o.out >/dev/null); t1=$(ns)
  echo $((t1 - t0)) >>ags.times
  cmp -s keyed/o.out keyed-ags/o.out || { echo "bench: --ags changed the report" >&2; exit 1; }
done
k=$(median <keyed.times)
g=$(median <ags.times)
echo "kamkes b40x40.xlsx o.out: median ${k} ms; with --ags o.ags: median ${g} ms" \
     "($(stat -c %s keyed-ags/o.ags) bytes of AGS file, report identical)"
awk -v k="$k" -v g="$g" 'BEGIN { printf "ratio: %.2f (at most 1.5)\n", g / k; exit !(g <= 1.5 * k) }' || status=1
exit "${status:-0}"
