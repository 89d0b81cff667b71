#!/usr/bin/env bash
# Runs the program on every reference case of a folder and compares report, console and exit
# status. A difference is shown at its first line: the line number, the column where expected and
# actual text part, and both texts. Fails when a case differs or when the folder holds no case.
# Usage: tools/golden_check.sh BINARY [GOLDEN_DIR]   (default: tests/data/golden)
set -u
bin=$(realpath "$1")
dir=$(realpath "${2:-$(dirname "$0")/../tests/data/golden}")
[ -f "$dir/expected.tsv" ] || { echo "golden_check: no expected.tsv in $dir" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pass=0; fail=0

# first_difference WHAT EXPECTED ACTUAL: prints where the two files first differ.
first_difference() {
  awk -v what="$1" '
    NR == FNR { e[FNR] = $0; ne = FNR; next }
    { a[FNR] = $0; na = FNR }
    END {
      n = (ne > na) ? ne : na
      for (i = 1; i <= n; i++) {
        if (i > ne || i > na || e[i] != a[i]) {
          c = 1
          while (c <= length(e[i]) && substr(e[i], c, 1) == substr(a[i], c, 1)) c++
          printf "  %s differs at line %d, column %d:\n", what, i, c
          printf "    expected: %s\n", (i > ne) ? "(end of text)" : "|" e[i] "|"
          printf "    actual:   %s\n", (i > na) ? "(end of text)" : "|" a[i] "|"
          exit
        }
      }
      printf "  %s differs in its final line end\n", what
    }' "$2" "$3"
}

while IFS=$'\t' read -r name status report; do
  [ "$name" = name ] && continue
  rm -f "$tmp"/*
  cp "$dir/$name.dat" "$tmp/d.dat"
  (cd "$tmp" && printf 'd.dat\no.out\n' | "$bin" >con.txt 2>err.txt; echo $? >rc.txt)
  ok=1
  [ "$(cat "$tmp/rc.txt")" = "$status" ] || { ok=0; echo "$name: exit $(cat "$tmp/rc.txt"), expected $status"; }
  [ -f "$tmp/o.out" ] || : >"$tmp/o.out"
  cmp -s "$dir/$name.out" "$tmp/o.out" || { ok=0; echo "$name:"; LC_ALL=C first_difference report "$dir/$name.out" "$tmp/o.out"; }
  cmp -s "$dir/$name.con" "$tmp/con.txt" || { ok=0; echo "$name:"; LC_ALL=C first_difference console "$dir/$name.con" "$tmp/con.txt"; }
  if [ $ok = 1 ]; then pass=$((pass+1)); else fail=$((fail+1)); fi
done < "$dir/expected.tsv"
echo "$pass passed, $fail failed"
[ $((pass + fail)) -gt 0 ] || { echo "golden_check: no reference case found in $dir" >&2; exit 1; }
[ $fail = 0 ]
