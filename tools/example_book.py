#!/usr/bin/python3
"""Makes an input workbook with its identity filled in from a data file: kamkes --to-workbook
writes the workbook (identity columns empty), then openpyxl fills in the project sheet and the
identity columns of every test, as an engineer would.

Usage: tools/example_book.py [--one-set] KAMKES DATAFILE BOOK.xlsx

The identity columns cycle through four samples of two locations; with --one-set every test is a
specimen of one set (one sample, one specimen reference and depth), as the specimens sheared at
different normal stresses to fit one envelope are.
"""
import datetime
import os
import subprocess
import sys
import tempfile

import openpyxl

PROJECT = {
    "PROJE NO": "KMK-2024-017",
    "PROJE ADI": "Çevre yolu yarmaları, şev duraylılığı",
    "İŞVEREN": "Karayolları 4. Bölge Müdürlüğü",
    "LABORATUVAR": "Zemin Mekaniği Laboratuvarı",
    "AÇIKLAMALAR": "Kama kesme deneyleri; yerinde ve kutuda prizmatik örnekler",
}

# location, sample ref, type, sample id, top (m), specimen ref, specimen depth (m), date, operator
SAMPLES = [
    ("SK-3", "B1", "blok", "SK3-B1", 2.5, "K1", 2.6, datetime.date(2024, 5, 14), "A. Yılmaz"),
    ("SK-3", "B1", "blok", "SK3-B1", 2.5, "K2", 2.75, datetime.date(2024, 5, 14), "A. Yılmaz"),
    ("AÇ-1", "B2", "blok", "AC1-B2", 1.2, "K1", 1.35, datetime.date(2024, 5, 16), "Ş. Çelik"),
    ("AÇ-1", "T4", "tüp", "AC1-T4", 3.0, "P1", 3.1, datetime.date(2024, 5, 21), "Ş. Çelik"),
]


def main():
    args = sys.argv[1:]
    one_set = args[:1] == ["--one-set"]
    kamkes, data, book = args[1:4] if one_set else args[0:3]
    with tempfile.TemporaryDirectory() as tmp:
        plain = os.path.join(tmp, "plain.xlsx")
        subprocess.run([kamkes, "--to-workbook", data, plain], check=True)
        wb = openpyxl.load_workbook(plain)
    project = wb["proje"]
    for row in project.iter_rows(min_row=2):
        name = row[0].value
        if name in PROJECT:
            project.cell(row=row[0].row, column=2, value=PROJECT[name])
    tests = wb["deneyler"]
    for k in range(tests.max_row - 3):
        sample = SAMPLES[0 if one_set else k % len(SAMPLES)]
        for column, value in enumerate(sample, start=1):
            cell = tests.cell(row=4 + k, column=column, value=value)
            if isinstance(value, datetime.date):
                cell.number_format = "yyyy-mm-dd"
    wb.save(book)


if __name__ == "__main__":
    main()
