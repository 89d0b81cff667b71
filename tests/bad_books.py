#!/usr/bin/python3
"""Malformed input workbooks, each made here from the workbook of examples/example.dat by one
small change to its XML or its ZIP container, and the one line kamkes must say about each, in a
run (exit status 1, on standard error) and in --check.

Usage: tests/bad_books.py KAMKES WORKDIR
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TESTS = "xl/worksheets/sheet1.xml"      # deneyler
READINGS = "xl/worksheets/sheet2.xml"   # okumalar
WORKBOOK = "xl/workbook.xml"


def column_of(xml, name):
    """The column letters of the header cell of `name` in row 2."""
    for m in re.finditer(r'<c r="([A-Z]+)2"[^>]*><is><t[^>]*>([^<]*)</t>', xml):
        if m.group(2).split(" (")[0] == name:
            return m.group(1)
    raise KeyError(name)


def set_cell(xml, ref, cell):
    """Replaces cell `ref` (or adds it at the end of its row) by the markup `cell`."""
    pattern = r'<c r="%s"[^>]*?(/>|>.*?</c>)' % ref
    if re.search(pattern, xml):
        return re.sub(pattern, cell, xml, count=1)
    row = re.match(r"[A-Z]+(\d+)", ref).group(1)
    return re.sub(r'(<row r="%s"[^>]*>.*?)</row>' % row, lambda m: m.group(1) + cell + "</row>", xml, count=1)


def number(ref, text, style=None):
    s = ' s="%d"' % style if style is not None else ""
    return '<c r="%s"%s><v>%s</v></c>' % (ref, s, text)


def text(ref, t):
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, t)


def rewrite(src, dst, change):
    """Copies the workbook with change(name, text) applied to every XML member."""
    with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, "w", zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            data = zin.read(item.filename).decode("utf-8")
            zout.writestr(item, change(item.filename, data).encode("utf-8"))


def patch_directory_size(src, dst, member, size):
    """Copies the workbook with the size its central directory gives `member` set to `size`."""
    data = bytearray(open(src, "rb").read())
    at = 0
    while True:
        at = data.find(b"PK\x01\x02", at)
        name_len = struct.unpack_from("<H", data, at + 28)[0]
        if data[at + 46:at + 46 + name_len].decode() == member:
            struct.pack_into("<I", data, at + 24, size)
            break
        at += 4
    open(dst, "wb").write(data)


def cases(base, work):
    """(name, how the fixture is made, the expected line with {COL} names filled in)."""
    xml = zipfile.ZipFile(base).read(TESTS).decode()
    col = lambda name: column_of(xml, name)

    def in_sheet(member, f):
        return lambda dst: rewrite(base, dst, lambda n, d: f(d) if n == member else d)

    return [
        ("text", in_sheet(TESTS, lambda d: set_cell(d, col("THETA") + "4", text(col("THETA") + "4", "abc"))),
         "bad.xlsx:deneyler!%s4: error: THETA: 'abc' is not a number" % col("THETA")),
        ("numeric_text", in_sheet(TESTS, lambda d: set_cell(d, col("L") + "5", text(col("L") + "5", "31.5"))),
         "bad.xlsx:deneyler!%s5: error: L: '31.5' is text, not a number: enter it as a number "
         "(a cell formatted as text keeps it as text)" % col("L")),
        ("date", in_sheet(TESTS, lambda d: set_cell(d, col("B") + "4", number(col("B") + "4", "45426", 5))),
         "bad.xlsx:deneyler!%s4: error: B: a date (2024-05-14), not a number: give the cell a number format" % col("B")),
        ("formula", in_sheet(READINGS, lambda d: set_cell(d, "E6", '<c r="E6"><f>E5+1</f></c>')),
         "bad.xlsx:okumalar!E6: error: DXABS: a formula whose result the file does not hold: open the "
         "workbook in a spreadsheet program, let it calculate and save it"),
        ("formula_error", in_sheet(READINGS, lambda d: set_cell(d, "E6", '<c r="E6" t="e"><f>1/0</f><v>#DIV/0!</v></c>')),
         "bad.xlsx:okumalar!E6: error: DXABS: the formula's result is an error (#DIV/0!)"),
        ("missing_sheet", in_sheet(WORKBOOK, lambda d: d.replace('name="okumalar"', 'name="okuma"')),
         "kamkes: bad.xlsx: no sheet 'okumalar' (or 'readings')"),
        ("missing_column", in_sheet(TESTS, lambda d: set_cell(d, col("THETA") + "2", "")),
         "bad.xlsx:deneyler!2: error: no column THETA"),
        ("unknown_column", in_sheet(TESTS, lambda d: set_cell(d, col("THETA") + "2", text(col("THETA") + "2", "TETA"))),
         "bad.xlsx:deneyler!%s2: error: a column 'TETA' that the program does not read" % col("THETA")),
        ("no_such_test", in_sheet(READINGS, lambda d: set_cell(d, "A9", number("A9", "7"))),
         "bad.xlsx:okumalar!A9: error: a reading of test 7, and the tests sheet has 4 tests"),
        ("hidden_row", in_sheet(READINGS, lambda d: d.replace('<row r="9">', '<row r="9" hidden="1">')),
         "bad.xlsx:okumalar!9: error: a hidden row: show it or delete it (its values would run unseen)"),
        ("unread_general", in_sheet(TESTS, lambda d: set_cell(d, col("PDATCH") + "6", number(col("PDATCH") + "6", "1"))),
         "bad.xlsx:deneyler!%s6: error: PDATCH: the test does not read record 1: records 1 to 3 are read by "
         "the first test and after a test whose PFIXDR is 1 or 3 (a later test keeps the values before it); "
         "leave the cell empty" % col("PDATCH")),
        ("unread_record7", in_sheet(TESTS, lambda d: set_cell(d, col("WBOX") + "5", number(col("WBOX") + "5", "12"))),
         "bad.xlsx:deneyler!%s5: error: WBOX: the test does not read record 7: record 7 is read only when "
         "PFIXDR is 2 or 3; leave the cell empty" % col("WBOX")),
        ("reading_rows", in_sheet(READINGS, lambda d: re.sub(r'<row r="11">.*?</row>', "", d)),
         "bad.xlsx:deneyler!%s4: error: NRDG: NRDG is 8, but the readings sheet has 7 rows of test 1" % col("NRDG")),
        ("dtd", in_sheet(TESTS, lambda d: d.replace("<worksheet", '<!DOCTYPE w [<!ENTITY a "aaaa">]><worksheet', 1)),
         "kamkes: cannot read workbook 'bad.xlsx': xl/worksheets/sheet1.xml:2: a document type declaration "
         "(DTD), which a workbook never has"),
        ("cut_short", lambda dst: open(dst, "wb").write(open(base, "rb").read()[:3000]),
         "kamkes: cannot read workbook 'bad.xlsx': not a ZIP container, or one cut short"),
        ("inflates_past_bound", lambda dst: patch_directory_size(base, dst, TESTS, 0x20000000),
         "kamkes: cannot read workbook 'bad.xlsx': a member that inflates past 256 MB (xl/worksheets/sheet1.xml)"),
        ("inflates_past_size", lambda dst: patch_directory_size(base, dst, TESTS, 1000),
         "kamkes: cannot read workbook 'bad.xlsx': a member whose data are damaged (xl/worksheets/sheet1.xml)"),
    ]


def main():
    kamkes, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    base = os.path.join(work, "base.xlsx")
    subprocess.run([kamkes, "--to-workbook", os.path.join(ROOT, "examples", "example.dat"), base], check=True)
    failed = 0
    for name, make, expected in cases(base, work):
        folder = os.path.join(work, name)
        os.makedirs(folder)
        make(os.path.join(folder, "bad.xlsx"))
        run = subprocess.run([kamkes, "--lang", "en", "bad.xlsx", "bad.out"], cwd=folder, capture_output=True)
        check = subprocess.run([kamkes, "--lang", "en", "--check", "bad.xlsx"], cwd=folder, capture_output=True)
        said = run.stderr.decode("cp857").rstrip("\n")
        checked = check.stderr.decode("cp857").splitlines()
        problems = []
        if run.returncode != 1:
            problems.append("exit status %d" % run.returncode)
        if said != expected:
            problems.append("run said:\n    %s" % said)
        if expected not in checked:
            problems.append("--check said:\n    %s" % "\n    ".join(checked))
        if check.returncode != 1:
            problems.append("--check exit status %d" % check.returncode)
        if problems:
            failed += 1
            print("%s: expected\n    %s\n  %s" % (name, expected, "\n  ".join(problems)))
    print("%d passed, %d failed" % (len(cases(base, work)) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
