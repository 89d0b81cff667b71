#!/usr/bin/env python3
"""Prints how openpyxl sees the cells of workbooks: for every sheet and column, each distinct kind
of cell with its display format and horizontal alignment, one line each:
FILE <tab> SHEET INDEX <tab> COLUMN HEADER <tab> KIND <tab> NUMBER FORMAT <tab> ALIGNMENT
KIND is "number" (a numeric cell) or "notfinite" (the text NaN, Inf or -Inf); ALIGNMENT is "-"
when the cell sets none. Exit status 77 (skipped) when openpyxl is missing.

usage: xlsx_cell_formats.py BOOK.xlsx...
"""
import sys

try:
    import openpyxl
except ImportError:
    print("SKIPPED: python3-openpyxl is not installed (apt-get install python3-openpyxl)")
    sys.exit(77)

for path in sys.argv[1:]:
    wb = openpyxl.load_workbook(path)
    seen = set()
    for index, ws in enumerate(wb.worksheets):
        header = [c.value for c in next(ws.iter_rows(min_row=1, max_row=1))]
        for row in ws.iter_rows(min_row=2):
            for cell in row:
                v = cell.value
                if isinstance(v, (int, float)) and not isinstance(v, bool):
                    kind = "number"
                elif v in ("NaN", "Inf", "-Inf"):
                    kind = "notfinite"
                else:
                    continue
                name = header[cell.column - 1] if cell.column <= len(header) else ""
                seen.add((index, name, kind, cell.number_format, cell.alignment.horizontal or "-"))
    for line in sorted(seen):
        print("\t".join([path] + [str(x) for x in line]))
