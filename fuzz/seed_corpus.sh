#!/usr/bin/env bash
# Fills a seed corpus folder for kamkes_fuzz with the example data files, the reference data
# files and the regression inputs kept under tests/data.
# Usage: fuzz/seed_corpus.sh OUTDIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: seed_corpus.sh OUTDIR}"
mkdir -p "$out"
shopt -s nullglob
for f in "$root"/examples/*.dat "$root"/tests/data/golden/*.dat "$root"/tests/data/regressions/*; do
  case "$f" in *.md) continue ;; esac
  cp "$f" "$out/$(basename "$(dirname "$f")")_$(basename "$f")"
done
echo "$(ls "$out" | wc -l) seed inputs in $out"
