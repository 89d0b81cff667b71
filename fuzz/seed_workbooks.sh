#!/usr/bin/env bash
# Fills a seed corpus folder for kamkes_fuzz_workbook: the parts of examples/example.xlsx, each
# behind the byte that tells the target which part it is, and the whole file behind a 0.
# Usage: fuzz/seed_workbooks.sh OUTDIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: seed_workbooks.sh OUTDIR}"
mkdir -p "$out"
python3 - "$root/examples/example.xlsx" "$out" <<'PY'
import os, sys, zipfile
book, out = sys.argv[1], sys.argv[2]
parts = ["xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml",
         "xl/workbook.xml", "xl/styles.xml", "xl/_rels/workbook.xml.rels"]
with zipfile.ZipFile(book) as z:
    names = z.namelist()
    for mode, part in enumerate(parts, start=1):
        if part in names:
            open(os.path.join(out, "part%d" % mode), "wb").write(bytes([mode]) + z.read(part))
open(os.path.join(out, "whole"), "wb").write(b"\0" + open(book, "rb").read())
PY
echo "$(ls "$out" | wc -l) seed inputs in $out"
