#!/usr/bin/env bash
# Fills a seed corpus folder for kamkes_fuzz_workbook: the parts of examples/example.xlsx, each
# behind the byte that tells the target which part it is, and the whole file behind a 0; a tests
# sheet whose texts are shared strings and escapes, shared strings (8), and the content of an
# .ods (7) with repeated cells and rows and spaces written as counts.
# Usage: fuzz/seed_workbooks.sh OUTDIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: seed_workbooks.sh OUTDIR}"
mkdir -p "$out"
python3 - "$root/examples/example.xlsx" "$out" <<'PY'
import os, re, sys, zipfile
book, out = sys.argv[1], sys.argv[2]
parts = ["xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml",
         "xl/workbook.xml", "xl/styles.xml", "xl/_rels/workbook.xml.rels"]
with zipfile.ZipFile(book) as z:
    names = z.namelist()
    for mode, part in enumerate(parts, start=1):
        if part in names:
            open(os.path.join(out, "part%d" % mode), "wb").write(bytes([mode]) + z.read(part))
open(os.path.join(out, "whole"), "wb").write(b"\0" + open(book, "rb").read())
with zipfile.ZipFile(book) as z:
    sheet = z.read(parts[0]).decode()
# Its first text cells as shared strings 0 and 1, another with escapes.
for n in (0, 1):
    sheet = re.sub(r'<c r="([A-Z]+4)" t="inlineStr"><is><t[^>]*>[^<]*</t></is></c>',
                   lambda m: '<c r="%s" t="s"><v>%d</v></c>' % (m.group(1), n), sheet, count=1)
sheet = re.sub(r'(<c r="[A-Z]+5" t="inlineStr"><is><t[^>]*>)', r"\1_x001A__x000D__x005F_x0041_", sheet, count=1)
open(os.path.join(out, "shared-sheet"), "wb").write(b"\1" + sheet.encode())
open(os.path.join(out, "shared"), "wb").write(
    b"\x08<sst><si><t>a_x0041_</t></si><si><t>b</t></si><si/><si><r><t>c</t></r><rPh><t>d</t></rPh></si></sst>")
ns = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')
cell = '<table:table-cell office:value-type="string"><text:p>x<text:s text:c="3"/>y</text:p></table:table-cell>'
number = '<table:table-cell office:value-type="float" office:value="1.5"/>'
ods = ('<office:document-content %s><office:body><office:spreadsheet>'
       '<table:table table:name="deneyler"><table:table-row table:number-rows-repeated="3">%s'
       '<table:table-cell table:number-columns-repeated="20"/>%s</table:table-row>'
       '<table:table-row table:number-rows-repeated="1048000"><table:table-cell/></table:table-row></table:table>'
       '<table:table table:name="logger"><table:table-row>%s</table:table-row></table:table>'
       '</office:spreadsheet></office:body></office:document-content>' % (ns, cell, number, number))
open(os.path.join(out, "ods"), "wb").write(b"\7" + ods.encode())
PY
echo "$(ls "$out" | wc -l) seed inputs in $out"
