#!/usr/bin/env python3
"""Reads back the workbook of a run (--xlsx) with openpyxl and checks it against the CSV files of
the same run: the archive's checksums and that every part is well-formed XML, sheet names, headers,
and that every cell holds the CSV's value: numbers as numbers equal to the CSV's at single
precision, with a display format of decimals, NaN/Inf/-Inf as text aligned like the numbers, blanks
empty; the warnings as sentences in the language, the CSV's codes for programs left out; and the ZIP end record against
the central directory. Then how the sheets are used and printed: the header row and the key columns
frozen and printed on every page, a filter over every table, the pages fitted across; and the
charts: scatter charts of τ against UBAR of every test and of the envelopes, every series naming
cells of the workbook (the readings of one test for a test's chart) and keeping a copy of exactly
their numbers. Exit status 77 (skipped) when openpyxl is missing.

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
    "tr": ["BİR BAKIŞTA ZARFLAR", "BİR BAKIŞTA DENEYLER", "DENEYLER", "OKUMALAR", "DENEY SETLERİ", "KIRILMA ZARFLARI",
           "PARAMETRELER", "HAKKINDA", "SÖZLÜK"],
    "en": ["ENVELOPES AT A GLANCE", "TESTS AT A GLANCE", "TESTS", "READINGS", "SPECIMEN SETS", "FAILURE ENVELOPES",
           "PARAMETERS", "ABOUT", "GLOSSARY"],
}
CSV_OF_SHEET = {2: "tests.csv", 3: "readings.csv", 4: "sets.csv", 5: "envelope.csv", 7: "run.csv"}
TESTS, READINGS, ENVELOPE, ABOUT = 2, 3, 5, 7  # texts of ABOUT (the list of screened tests) may look like numbers
OPTIONAL = {
    "tr": ["TOPLANAN DEĞERLER", "ZARF ÇİZGİLERİ", "DAYANIM ÇİZGİSİ", "ÜÇ EKSENLİ DENEY",
           "DENEY SETLERİNİN NOKTALARI", "DENEY SETLERİNİN ÇİZGİLERİ", "GRAFİKLER"],
    "en": ["COLLECTED VALUES", "ENVELOPE LINES", "STRENGTH LINE", "TRIAXIAL EQUIVALENT",
           "POINTS OF THE SETS", "LINES OF THE SETS", "CHARTS"],
}
# The sets' rows of the pair to design with: a set with tests in its envelope has a chart at the
# peak and one at the end of the tests.
DESIGN = {"tr": "TASARIM ÇİFTİ", "en": "PAIR TO DESIGN WITH"}
SETS = 4
CHARTS = 6  # in OPTIONAL
# The columns that name a row of each table: frozen, and printed on every page.
KEYS = {"DENEYLER": 1, "TESTS": 1, "OKUMALAR": 2, "READINGS": 2, "KIRILMA ZARFLARI": 3,
        "FAILURE ENVELOPES": 3, "PARAMETRELER": 3, "PARAMETERS": 3, "TOPLANAN DEĞERLER": 1,
        "COLLECTED VALUES": 1, "ZARF ÇİZGİLERİ": 1, "ENVELOPE LINES": 1, "ÜÇ EKSENLİ DENEY": 1,
        "TRIAXIAL EQUIVALENT": 1, "DAYANIM ÇİZGİSİ": 0, "STRENGTH LINE": 0, "HAKKINDA": 0, "ABOUT": 0,
        "BİR BAKIŞTA ZARFLAR": 4, "ENVELOPES AT A GLANCE": 4, "BİR BAKIŞTA DENEYLER": 1,
        "TESTS AT A GLANCE": 1, "SÖZLÜK": 1, "GLOSSARY": 1, "DENEY SETLERİ": 4, "SPECIMEN SETS": 4,
        "DENEY SETLERİNİN NOKTALARI": 3, "POINTS OF THE SETS": 3, "DENEY SETLERİNİN ÇİZGİLERİ": 3,
        "LINES OF THE SETS": 3}
WARNING_CODES = {"tr": "UYARI KODLARI", "en": "WARNING CODES"}
TEST_CHART = {"tr": "DENEY NO ", "en": "TEST NO. "}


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


def check_layout(ws):
    """Every table: its header row and key columns frozen and printed on every page, a filter over
    all its rows, pages fitted across; a sheet of charts: two rows of charts to a page."""
    setup = ws.page_setup
    if not ws.sheet_properties.pageSetUpPr or not ws.sheet_properties.pageSetUpPr.fitToPage:
        fail("%s: not fitted to the page" % ws.title)
    if int(setup.fitToHeight) != 0 or int(setup.fitToWidth) < 1:
        fail("%s: fitted to %s by %s pages" % (ws.title, setup.fitToWidth, setup.fitToHeight))
    if ws.title in OPTIONAL["tr"][CHARTS:] + OPTIONAL["en"][CHARTS:]:
        if ws.freeze_panes or ws.auto_filter.ref or ws.max_row > 1:
            fail("%s: a sheet of charts with cells, a filter or frozen panes" % ws.title)
        # An envelope chart keeps its size (one anchor cell): it ends 16 rows below, as the others.
        rows = [c.anchor.to.row if hasattr(c.anchor, "to") else c.anchor._from.row + 16 for c in ws._charts]
        breaks = [b.id for b in ws.row_breaks.brk]
        if len(breaks) != (max(rows, default=0) // 36 if rows else 0) or any(b % 36 for b in breaks):
            fail("%s: page breaks %r for charts down to row %r" % (ws.title, breaks, max(rows, default=0)))
        return
    keys = KEYS[ws.title]
    letter = openpyxl.utils.get_column_letter
    if ws.freeze_panes != letter(keys + 1) + "2":
        fail("%s: frozen at %r, not after the header row and %d key columns" % (ws.title, ws.freeze_panes, keys))
    if ws.auto_filter.ref != "A1:%s%d" % (letter(ws.max_column), ws.max_row):
        fail("%s: filter over %r, the table is A1:%s%d" % (ws.title, ws.auto_filter.ref, letter(ws.max_column),
                                                            ws.max_row))
    if ws.print_title_rows != "$1:$1" or ws.print_title_cols != ("$A:$%s" % letter(keys) if keys else None):
        fail("%s: printed on every page: rows %r, columns %r" % (ws.title, ws.print_title_rows,
                                                                  ws.print_title_cols))
    # the filter button has a line of the header row to itself
    if (ws.row_dimensions[1].height or 15) < 30:
        fail("%s: header row %r points high" % (ws.title, ws.row_dimensions[1].height))


def cells_of(wb, ref):
    """The sheet and the cells of a reference 'SHEET'!$C$r1:$C$r2 (one column)."""
    sheet, cells = ref.rsplit("!", 1)
    sheet = sheet[1:-1].replace("''", "'") if sheet.startswith("'") else sheet
    if sheet not in wb.sheetnames:
        fail("chart refers to a sheet %r that is not there" % sheet)
    ws = wb[sheet]
    rng = ws[cells.replace("$", "")]
    if not isinstance(rng, tuple):
        rng = ((rng,),)
    column = [row[0] for row in rng]
    if any(len(row) != 1 for row in rng):
        fail("chart refers to %s, more than one column" % ref)
    return ws, column


def check_values(wb, source, what):
    """A series' values: cells of the workbook, and a copy of exactly their numbers."""
    if source.numRef is None:
        fail("%s: values not from cells" % what)
    ws, cells = cells_of(wb, source.numRef.f)
    cache = source.numRef.numCache
    if cache is None or cache.ptCount != len(cells):
        fail("%s: no copy of the %d cells of %s" % (what, len(cells), source.numRef.f))
    points = {p.idx: p.v for p in cache.pt}
    for k, cell in enumerate(cells):
        value = cell.value
        number = isinstance(value, (int, float)) and not isinstance(value, bool)
        if number != (k in points) or (number and f32(points[k]) != f32(value)):
            fail("%s: %s%d holds %r, the chart's copy %r" % (what, ws.title, cell.row, value, points.get(k)))
    return ws, cells


def check_charts(wb, lang):
    """The sheet of charts: the two envelope charts when the run fitted envelopes, then one chart of
    τ against UBAR per test, its cells the readings of that test."""
    names = [n for n in wb.sheetnames if n == OPTIONAL[lang][CHARTS]]
    tests = [r[0].value for r in wb[SHEETS[lang][TESTS]].iter_rows(min_row=2)]
    if not names:
        if tests:
            fail("no sheet of charts for %d tests" % len(tests))
        return 0
    charts = wb[names[0]]._charts
    envelopes = 2 if OPTIONAL[lang][0] in wb.sheetnames else 0
    envelopes += sum(1 for r in wb[SHEETS[lang][SETS]].iter_rows(min_row=2)
                     if r[3].value == DESIGN[lang] and (r[4].value or 0) > 0)
    if len(charts) != envelopes + len(tests):
        fail("%d charts for %d envelope charts and %d tests" % (len(charts), envelopes, len(tests)))
    readings = wb[SHEETS[lang][READINGS]]
    for k, chart in enumerate(charts):
        if type(chart).__name__ != "ScatterChart":
            fail("chart %d is a %s" % (k + 1, type(chart).__name__))
        title = [r.t for p in chart.title.tx.rich.p for r in (p.r or [])]
        what = "chart %d (%s)" % (k + 1, title[0])
        for s in chart.series:
            xs, xcells = check_values(wb, s.xVal, what + ", " + s.tx.v)
            ys, ycells = check_values(wb, s.yVal, what + ", " + s.tx.v)
            if xs is not ys or [c.row for c in xcells] != [c.row for c in ycells]:
                fail("%s, %s: x and y from different rows" % (what, s.tx.v))
            if k >= envelopes:
                test = tests[k - envelopes]
                if title[0] != TEST_CHART[lang] + str(test) or xs is not readings or \
                        {readings.cell(c.row, 1).value for c in xcells} != {test}:
                    fail("%s: not the readings of test %r" % (what, test))
                if readings.cell(1, xcells[0].column).value != "UBAR (mm)" or \
                        readings.cell(1, ycells[0].column).value.split(" ")[0] not in ("SS", "SSAVP", "SSNB"):
                    fail("%s: %s against %s" % (what, readings.cell(1, ycells[0].column).value,
                                                readings.cell(1, xcells[0].column).value))
    return len(charts)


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
    extra = [n for n in names if n in OPTIONAL[lang]]
    if extra != [n for n in OPTIONAL[lang] if n in extra]:
        fail("sheets %r out of order" % names)

    # At a glance: every test of the tests sheet with the same warnings.
    glance = {r[0].value: r[-1].value for r in wb[want[1]].iter_rows(min_row=2)}
    for r in wb[want[TESTS]].iter_rows(min_row=2):
        if glance.get(r[0].value, "missing") != r[-1].value:
            fail("%s: test %r warns %r, %s %r" % (want[1], r[0].value, glance.get(r[0].value, "missing"),
                                                   want[TESTS], r[-1].value))

    checked = 0
    for index, csv_name in CSV_OF_SHEET.items():
        ws = wb[want[index]]
        with open(os.path.join(work, "csv", csv_name), newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        if WARNING_CODES[lang] in rows[0]:  # codes for programs in the CSV, not in the sheet
            codes = rows[0].index(WARNING_CODES[lang])
            rows = [r[:codes] + r[codes + 1:] for r in rows]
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
    # The other sheets: numbers stored as numbers (never texts of digits).
    for ws in wb:
        if ws.title == want[ABOUT]:
            continue
        for row in ws.iter_rows(min_row=2):
            for cell in row:
                if isinstance(cell.value, str):
                    try:
                        float(cell.value.replace(",", "."))
                    except ValueError:
                        continue
                    if cell.value not in ("NaN", "Inf", "-Inf"):
                        fail("%s!%s: number stored as text %r" % (ws.title, cell.coordinate, cell.value))
    for ws in wb:
        check_layout(ws)
    charts = check_charts(wb, lang)
    print("ok: %d sheets %r, %d numbers equal to the CSV's, %d charts" % (len(names), names, checked, charts))


if __name__ == "__main__":
    main()
