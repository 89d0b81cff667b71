#!/usr/bin/env python3
"""Reads back the workbook of a run (--xlsx) with openpyxl and checks it against the CSV files of
the same run: the archive's checksums and that every part is well-formed XML, sheet names, headers,
frozen header row, and that every cell holds the CSV's value:
numbers as numbers equal to the CSV's at single precision, with a display format of decimals,
NaN/Inf/-Inf as text aligned like the numbers, blanks empty; and the ZIP end record against the
central directory. Exit status 77 (skipped) when openpyxl is missing.

usage: xlsx_check.py KAMKES DATAFILE WORKDIR LANG
"""
import csv
import os
import xml.dom.minidom
import zipfile
import shutil
import struct
import subprocess
import sys

try:
    import openpyxl
except ImportError:
    print("SKIPPED: python3-openpyxl is not installed (apt-get install python3-openpyxl)")
    sys.exit(77)

SHEETS = {
    "tr": ["DENEYLER", "OKUMALAR", "KIRILMA ZARFLARI", "PARAMETRELER", "HAKKINDA"],
    "en": ["TESTS", "READINGS", "FAILURE ENVELOPES", "PARAMETERS", "ABOUT"],
}
CSV_OF_SHEET = {0: "tests.csv", 1: "readings.csv", 2: "envelope.csv", 4: "run.csv"}
ABOUT = 4  # texts there (the list of screened tests) may look like numbers
OPTIONAL = {"tr": ["DAYANIM ÇİZGİSİ", "ÜÇ EKSENLİ DENEY"], "en": ["STRENGTH LINE", "TRIAXIAL EQUIVALENT"]}


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)


def check_end_record(raw):
    """The ZIP end record against the central directory it describes (zipfile itself reads only the
    total count): one disk, its entries all of them, the directory where the record says and
    ending where the record begins. Returns what is wrong, or None."""
    end = raw.rfind(b"PK\x05\x06")
    if end < 0 or len(raw) - end != 22:
        return "no end record at the end of the archive"
    disk, cd_disk, here, total, size, offset, comment = (
        int.from_bytes(raw[end + a : end + b], "little")
        for a, b in ((4, 6), (6, 8), (8, 10), (10, 12), (12, 16), (16, 20), (20, 22)))
    entries, at = 0, offset
    while raw[at : at + 4] == b"PK\x01\x02":
        n, x, c = (int.from_bytes(raw[at + k : at + k + 2], "little") for k in (28, 30, 32))
        at += 46 + n + x + c
        entries += 1
    if (disk, cd_disk, comment) != (0, 0, 0) or here != entries or total != entries or \
            offset + size != end or at != end:
        return ("end record (disk %d/%d, entries %d on this disk, %d in all, directory at %d, %d bytes) "
                "against a directory of %d entries ending at %d, the end record at %d"
                % (disk, cd_disk, here, total, offset, size, entries, at, end))
    return None


def main():
    kamkes, data, work, lang = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shutil.copy(data, os.path.join(work, "d.dat"))
    run = subprocess.run([kamkes, "--lang", lang, "--csv", "csv", "--xlsx", "w.xlsx", "d.dat", "d.out"],
                         cwd=work, capture_output=True, text=True)
    if run.returncode not in (0, 1) or not os.path.exists(os.path.join(work, "w.xlsx")):
        fail("kamkes exited %d: %s" % (run.returncode, run.stderr))

    problem = check_end_record(open(os.path.join(work, "w.xlsx"), "rb").read())
    if problem:
        fail(problem)
    with zipfile.ZipFile(os.path.join(work, "w.xlsx")) as z:
        bad = z.testzip()
        if bad:
            fail("%s: checksum does not match" % bad)
        for name in z.namelist():
            try:
                xml.dom.minidom.parseString(z.read(name))
            except Exception as e:  # the parser's own error, whatever its class
                fail("%s is not well-formed XML: %s" % (name, e))

    wb = openpyxl.load_workbook(os.path.join(work, "w.xlsx"))
    names = wb.sheetnames
    want = SHEETS[lang]
    core = [n for n in names if n not in OPTIONAL[lang]]
    if core != want:
        fail("sheets %r, expected %r (and optionally %r)" % (names, want, OPTIONAL[lang]))

    checked = 0
    for index, csv_name in CSV_OF_SHEET.items():
        ws = wb[want[index]]
        with open(os.path.join(work, "csv", csv_name), newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        if ws.freeze_panes != "A2":
            fail("%s: header row not frozen (%r)" % (ws.title, ws.freeze_panes))
        sheet_rows = [[c for c in r] for r in ws.iter_rows()]
        if len(sheet_rows) != len(rows):
            fail("%s: %d rows, %s has %d" % (ws.title, len(sheet_rows), csv_name, len(rows)))
        header = [c.value for c in sheet_rows[0]]
        if header != rows[0]:
            fail("%s: header %r, %s has %r" % (ws.title, header, csv_name, rows[0]))
        for r, (cells, fields) in enumerate(zip(sheet_rows[1:], rows[1:]), start=2):
            cells = list(cells) + [None] * (len(fields) - len(cells))
            for c, (cell, field) in enumerate(zip(cells, fields)):
                where = "%s!%s%d (%s)" % (ws.title, openpyxl.utils.get_column_letter(c + 1), r, rows[0][c])
                value = cell.value if cell is not None else None
                if field == "":
                    if value is not None:
                        fail("%s: %r where the CSV is empty" % (where, value))
                    continue
                if field in ("NaN", "Inf", "-Inf") or (index == ABOUT and isinstance(value, str)):
                    if value != field:
                        fail("%s: %r where the CSV has %s" % (where, value, field))
                    if field in ("NaN", "Inf", "-Inf") and cell.alignment.horizontal != "right":
                        fail("%s: %s aligned %r, not like the numbers" % (where, field, cell.alignment.horizontal))
                    continue
                try:
                    number = float(field)
                except ValueError:
                    if value != field:
                        fail("%s: %r where the CSV has %r" % (where, value, field))
                    continue
                if isinstance(value, bool) or not isinstance(value, (int, float)):
                    fail("%s: %r is not a number (CSV %s)" % (where, value, field))
                if f32(value) != f32(number):
                    fail("%s: %r, the CSV has %s" % (where, value, field))
                fmt = cell.number_format
                if not (fmt == "0" or (fmt.startswith("0.") and set(fmt[2:]) == {"0"})):
                    fail("%s: display format %r" % (where, fmt))
                checked += 1
    # The other sheets: a frozen header, numbers stored as numbers (never texts of digits).
    for ws in wb:
        if ws.title == want[ABOUT]:
            continue
        if ws.freeze_panes != "A2":
            fail("%s: header row not frozen" % ws.title)
        for row in ws.iter_rows(min_row=2):
            for cell in row:
                if isinstance(cell.value, str):
                    try:
                        float(cell.value.replace(",", "."))
                    except ValueError:
                        continue
                    if cell.value not in ("NaN", "Inf", "-Inf"):
                        fail("%s!%s: number stored as text %r" % (ws.title, cell.coordinate, cell.value))
    print("ok: %d sheets %r, %d numbers equal to the CSV's" % (len(names), names, checked))


if __name__ == "__main__":
    main()
