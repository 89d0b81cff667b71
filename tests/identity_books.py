#!/usr/bin/python3
"""Input workbooks broken one way each in what an AGS file keys its rows by or in the values it
sends, made here from examples/example.xlsx with openpyxl, and what kamkes does with each: the
line --check says at the cell, and a run with --ags: its exit status, its line, and whether the
AGS file is written.

Usage: tests/identity_books.py KAMKES WORKDIR
"""
import os
import shutil
import subprocess
import sys

import openpyxl

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXAMPLE = os.path.join(ROOT, "examples", "example.xlsx")
TESTS, PROJECT = "deneyler", "proje"
FIRST_ROW = 4  # the row of test 1


def column_of(sheet, name):
    """The column letter of the header `name` in row 2."""
    for cell in sheet[2]:
        if cell.value is not None and str(cell.value).split(" (")[0] == name:
            return cell.column_letter
    raise KeyError(name)


def set_test(name, test, value):
    def change(book):
        sheet = book[TESTS]
        sheet["%s%d" % (column_of(sheet, name), FIRST_ROW + test - 1)] = value
    return change


def set_project_id(value):
    def change(book):
        book[PROJECT]["B2"] = value
    return change


def cell(name, test):
    sheet = openpyxl.load_workbook(EXAMPLE)[TESTS]
    return "%s!%s%d" % (TESTS, column_of(sheet, name), FIRST_ROW + test - 1)


# (what, how the book is changed, what --check says (in a line of its), its exit status,
#  the exit status of the run with --ags, what it says, whether the AGS file is written, or what
#  the written file holds)
CASES = [
    ("a sample id given to two samples (per-borehole numbering)",
     set_test("NUMUNE NO", 3, "SK3-B1"),
     cell("KONUM NO", 3) + ": error: test 3: the sample id 'SK3-B1' is that of test 1, but LOCATION ID is 'AÇ-1' here and 'SK-3' there", 1,
     1, cell("KONUM NO", 3) + ": test 3: the sample id 'SK3-B1'", False),
    ("one sample at two depths", set_test("NUMUNE ÜST DERİNLİĞİ", 2, 2.25),
     cell("NUMUNE ÜST DERİNLİĞİ", 2) + ": error: test 2: the sample id 'SK3-B1' is that of test 1, but SAMPLE TOP is '2.25' here and '2.5' there", 1,
     1, cell("NUMUNE ÜST DERİNLİĞİ", 2) + ": test 2:", False),
    ("a specimen given two depths", set_test("ÖRNEK REF", 2, "K1"),
     cell("ÖRNEK DERİNLİĞİ", 2) + ": error: test 2: the specimen 'K1' is at '2.75' m here and at '2.6' m in test 1: a specimen has one depth", 1,
     1, cell("ÖRNEK DERİNLİĞİ", 2) + ": test 2: the specimen 'K1'", False),
    ("a negative depth", set_test("ÖRNEK DERİNLİĞİ", 3, -1.35),
     cell("ÖRNEK DERİNLİĞİ", 3) + ": error: test 3: SPECIMEN DEPTH '-1.35' is negative", 1,
     1, cell("ÖRNEK DERİNLİĞİ", 3) + ": test 3: SPECIMEN DEPTH '-1.35' is negative", False),
    ("a specimen above the top of its sample", set_test("ÖRNEK DERİNLİĞİ", 4, 2.9),
     cell("ÖRNEK DERİNLİĞİ", 4) + ": error: test 4: the specimen's depth 2.9 m is above the top of its sample (3 m)", 1,
     1, cell("ÖRNEK DERİNLİĞİ", 4) + ": test 4:", False),
    ("two depths that two decimals make one", set_test("NUMUNE ÜST DERİNLİĞİ", 4, 1.204),
     cell("NUMUNE ÜST DERİNLİĞİ", 4) + ": error: test 4: SAMPLE TOP '1.204' is '1.20' in the AGS file, as '1.2' of test 3 is", 1,
     1, cell("NUMUNE ÜST DERİNLİĞİ", 4) + ": test 4:", False),
    ("a project id of a no-break space", set_project_id("\u00a0"),
     "proje!B2: error: the project id '\u00a0' is blank in ASCII", 1,
     1, "proje!B2: the project id", False),
    ("an input error in test 3", set_test("THETA", 3, "abc"),
     cell("THETA", 3) + ": error: THETA: 'abc' is not a number", 1,
     1, "--ags: 'out.ags' not written: an input error ended the run", False),
    # A value far outside a soil's is sent, with the doubt in the test's remark (it may be a
    # peat's): the check warns at the cell.
    ("a water content typed as a percentage", set_test("WATCON", 4, 25.7),
     cell("WATCON", 4) + ": warning: WATCON: WATCON = 25.7: a water content over 1.5 as a fraction: a percentage typed? (0.257 meant)", 0,
     0, "", "The water content WATCON = 25.7 is over 1.5 as a fraction: a percentage typed (0.257 meant)?"),
]


def run(kamkes, args, cwd):
    p = subprocess.run([kamkes, "--utf8", "--lang", "en"] + args, cwd=cwd, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE)
    return p.returncode, p.stderr.decode("utf-8", "replace")


def main():
    kamkes, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = 0
    for k, (what, change, checked, check_status, status, said, written) in enumerate(CASES):
        folder = os.path.join(work, "case%02d" % k)
        os.makedirs(folder)
        book = openpyxl.load_workbook(EXAMPLE)
        change(book)
        book.save(os.path.join(folder, "book.xlsx"))
        problems = []
        got, text = run(kamkes, ["--check", "book.xlsx"], folder)
        if got != check_status or checked not in text:
            problems.append("--check: status %d, expected %d; said:\n%s" % (got, check_status, text))
        got, text = run(kamkes, ["--ags", "out.ags", "book.xlsx", "out.out"], folder)
        ags = os.path.join(folder, "out.ags")
        exists = os.path.exists(ags)
        if isinstance(written, str):
            holds = exists and written in open(ags, encoding="ascii").read()
            exists, written = holds, True
        if got != status or said not in text or exists != written:
            problems.append("--ags: status %d (expected %d), AGS file %s (expected %s); said:\n%s"
                            % (got, status, exists, written, text))
        if problems:
            failures += 1
            print("FAIL %s\n  expected '%s'\n  %s" % (what, checked, "\n  ".join(problems)))
        else:
            print("ok   %s" % what)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
