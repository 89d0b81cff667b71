#!/usr/bin/env bash
# Runs the program on every reference case of a folder and compares report, console and exit status.
# Usage: tools/golden_check.sh BINARY [GOLDEN_DIR]
set -u
bin=$(realpath "$1")
dir=$(realpath "${2:-$(dirname "$0")/../tests/golden}")
tmp=$(mktemp -d)
pass=0; fail=0
while IFS=$'\t' read -r name status report; do
  [ "$name" = name ] && continue
  rm -f "$tmp"/*
  cp "$dir/$name.dat" "$tmp/d.dat"
  (cd "$tmp" && printf 'd.dat\no.out\n' | "$bin" >con.txt 2>err.txt; echo $? >rc.txt)
  ok=1
  [ "$(cat "$tmp/rc.txt")" = "$status" ] || { ok=0; echo "$name: exit $(cat "$tmp/rc.txt"), expected $status"; }
  cmp -s "$tmp/o.out" "$dir/$name.out" || { ok=0; echo "$name: report differs"; }
  cmp -s "$tmp/con.txt" "$dir/$name.con" || { ok=0; echo "$name: console differs"; }
  if [ $ok = 1 ]; then pass=$((pass+1)); else fail=$((fail+1)); fi
done < "$dir/expected.tsv"
rm -rf "$tmp"
echo "$pass passed, $fail failed"
[ $fail = 0 ]
