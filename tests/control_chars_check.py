#!/usr/bin/env python3
"""Every control character in a title, through every text output, each read back by a reader that
owes nothing to the program.

One case per byte 0x00-0x1F and 0x7F (and the literal text of a workbook escape): the example data
file with the first title line of test 2 made "AB" + byte + "CD" and that of test 3 "AB" + byte +
"CDŞ" in code page 857 (a line that is not UTF-8, read as code page 857 where UTF-8 is written,
while test 2's is taken as UTF-8). For each case:
- the report (code page 857, and UTF-8 with --utf8) is the report of the same title with "X" in
  place of the byte, but for that byte: the title is carried as it was typed;
- the CSV files read with Python's csv module: one record per test, each as long as the header,
  the title whole in its cell;
- every SVG plot and the HTML page parse with xml.etree, hold no character that XML or HTML does
  not admit in text (controls but tab, line feed, carriage return; DEL), and show the title with the
  control character by its sign (its picture U+2400 + code, U+2421 for DEL; a tab as whitespace);
- the workbook: its ZIP container checked by zipfile, every XML part parsed, and openpyxl reads the
  title back as typed once the workbook's own escape _xHHHH_ is decoded (openpyxl leaves it as is);
- --check finds nothing wrong.
A line feed ends the title line: the rest is read as the next record and the run stops with the
input error, which --check gives too; every export is still well-formed.

Exit status 77 (skipped) when openpyxl is missing.
usage: control_chars_check.py KAMKES EXAMPLE_DAT WORKDIR
"""
import concurrent.futures
import csv
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xlsx_check import check_end_record, openpyxl  # noqa: E402 (skips with 77 without openpyxl)

TITLE_LINE = 20  # 0-based: the first title line of test 2 in examples/example.dat
OTHER_LINES = ["SECOND LINE", "THIRD LINE"]
TITLE_LINE_3 = 38  # the first title line of test 3, whose other lines are Turkish in code page 857
CP857_LETTER = "Ş"
# Characters neither XML 1.0 nor HTML admit in text: controls but tab, LF and CR, and DEL.
FORBIDDEN = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\x7f]")
ECMA_ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")

failures = []


def fail(case, msg):
    failures.append("%s: %s" % (case, msg))


def run(kamkes, cwd, *args):
    return subprocess.run([kamkes, *args], cwd=cwd, capture_output=True)


def data_file(example, title1):
    lines = example.split(b"\n")
    lines[TITLE_LINE_3] = title1 + CP857_LETTER.encode("cp857")
    lines[TITLE_LINE : TITLE_LINE + 3] = [title1] + [t.encode() for t in OTHER_LINES]
    return b"\n".join(lines)


def test3_title(example, first):
    """Test 3's title as the exports join it: its first line `first`, the others as in the example."""
    lines = example.split(b"\n")[TITLE_LINE_3 + 1 : TITLE_LINE_3 + 3]
    return " / ".join([first] + [l.decode("cp857").rstrip(" ") for l in lines])


def sign(char):
    """How a plot or the page shows a character of a title: a tab (or a longer text) as itself,
    every other control character by its picture."""
    if len(char) > 1 or char == "\t":
        return char
    return chr(0x2421) if char == "\x7f" else chr(0x2400 + ord(char))


def shown(text):
    """A text as a reader of the page or a plot sees it: whitespace of any kind as one blank."""
    return re.sub(r"[ \t\r\n]+", " ", text)


def check_markup(case, name, raw, titles):
    """An SVG plot or the HTML page: well-formed, nothing forbidden, the titles shown (if given)."""
    try:
        root = ET.fromstring(raw)
    except ET.ParseError as e:
        fail(case, "%s is not well-formed: %s" % (name, e))
        return
    text = raw.decode("utf-8")
    bad = FORBIDDEN.search(text)
    if bad:
        fail(case, "%s holds U+%04X" % (name, ord(bad.group())))
    if not titles:
        return
    everything = shown(" ".join("".join(e.itertext()) for e in root.iter() if e.text))
    for title in titles:
        if title not in everything:
            fail(case, "%s does not show %r" % (name, title))


def check_csv(case, folder, titles):
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        for k, row in enumerate(rows[1:], start=2):
            if len(row) != len(rows[0]):
                fail(case, "%s record %d has %d fields, the header %d" % (name, k, len(row), len(rows[0])))
        if name == "tests.csv" and titles is not None:
            if len(rows) != 4:
                fail(case, "tests.csv has %d records, expected the header and 3 tests" % len(rows))
                continue
            for k, title in enumerate(titles, start=1):
                if rows[k][1] != title:
                    fail(case, "tests.csv title %r, expected %r" % (rows[k][1], title))


def check_workbook(case, path, titles):
    problem = check_end_record(open(path, "rb").read())
    if problem:
        fail(case, "workbook: " + problem)
    with zipfile.ZipFile(path) as z:
        if z.testzip():
            fail(case, "workbook: a member's checksum does not match")
        for name in z.namelist():
            try:
                ET.fromstring(z.read(name))
            except ET.ParseError as e:
                fail(case, "workbook %s is not well-formed: %s" % (name, e))
                return
    if titles is None:
        return
    # Only the tests sheet's first rows are looked at: read lazily.
    wb = openpyxl.load_workbook(path, read_only=True)
    tests = next(ws for ws in wb.worksheets if ws.title in ("DENEYLER", "TESTS"))
    rows = tests.iter_rows(min_row=2, max_row=1 + len(titles), min_col=2, max_col=2, values_only=True)
    got = [ECMA_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), r[0] or "") for r in rows]
    wb.close()
    if got != titles:
        fail(case, "workbook titles read back %r, expected %r" % (got, titles))


def runs(kamkes, example, work, byte):
    """The program's runs of one case, in a folder of its own: with every export, with --utf8 and
    --check (the last two in English: its messages are compared)."""
    folder = os.path.join(work, "c%02x" % byte[0] if len(byte) == 1 else "escape")
    os.makedirs(folder)
    open(os.path.join(folder, "d.dat"), "wb").write(data_file(example, b"AB" + byte + b"CD"))
    r = run(kamkes, folder, "--plots", "p", "--csv", "c", "--html", "p.html", "--xlsx", "w.xlsx",
            "d.dat", "cp857.out")
    u = run(kamkes, folder, "--utf8", "d.dat", "utf-8.out")
    check = run(kamkes, folder, "--lang", "en", "--check", "d.dat")
    return folder, r, u, check


def main():
    kamkes, example_path, work = sys.argv[1:4]
    kamkes = os.path.abspath(kamkes)
    example = open(example_path, "rb").read()
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    cases = [(bytes([b]), "0x%02X" % b) for b in list(range(0x20)) + [0x7F]]
    cases.append((b"_x001B_", "the text _x001B_"))

    # The reports of the title with plain letters in place of the case's text, to compare with.
    expected_report = {}
    for n in sorted({len(byte) for byte, _ in cases}):
        base = os.path.join(work, "base%d" % n)
        os.makedirs(base)
        open(os.path.join(base, "d.dat"), "wb").write(data_file(example, b"AB" + b"X" * n + b"CD"))
        for enc, opts in (("cp857", []), ("utf-8", ["--utf8"])):
            r = run(kamkes, base, *opts, "d.dat", enc + ".out")
            if r.returncode != 0:
                print("FAIL: the run of the plain title exited %d: %s" % (r.returncode, r.stderr))
                sys.exit(1)
            expected_report[enc, n] = open(os.path.join(base, enc + ".out"), "rb").read()

    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        done = list(pool.map(lambda c: runs(kamkes, example, work, c[0]), cases))
    for (byte, case), (folder, r, u, check) in zip(cases, done):
        char = byte.decode("ascii")
        if byte == b"\n":
            # The line ends there: the run stops at the record read from the rest, as --check says.
            where = re.match(rb"d\.dat:\d+:\d+: ", r.stderr)
            if r.returncode != 1 or not where:
                fail(case, "the run exited %d: %r" % (r.returncode, r.stderr))
            elif check.returncode != 1 or not check.stderr.startswith(where.group()):
                fail(case, "--check exited %d: %r" % (check.returncode, check.stderr))
            titles = shown_titles = None
        else:
            if r.returncode != 0 or r.stderr:
                fail(case, "the run exited %d: %r" % (r.returncode, r.stderr))
                continue
            if (check.returncode, check.stdout, check.stderr) != (0, b"", b"0 errors, 0 warnings\n"):
                fail(case, "--check exited %d: %r" % (check.returncode, check.stderr))
            titles = ["AB" + char + "CD / " + " / ".join(OTHER_LINES),
                      test3_title(example, "AB" + char + "CD" + CP857_LETTER)]
            shown_titles = [shown("AB" + sign(char) + "CD"), shown("AB" + sign(char) + "CD" + CP857_LETTER)]
            if u.returncode != 0:
                fail(case, "the run with --utf8 exited %d: %r" % (u.returncode, u.stderr))
            for enc in ("cp857", "utf-8"):
                report = open(os.path.join(folder, enc + ".out"), "rb").read()
                try:
                    text = report.decode(enc)
                except UnicodeDecodeError as e:
                    fail(case, "the %s report does not decode: %s" % (enc, e))
                    continue
                for typed in ("AB" + char + "CD ", "AB" + char + "CD" + CP857_LETTER):
                    if typed not in text:
                        fail(case, "the %s report does not carry the title %r as typed" % (enc, typed))
                if report.replace(b"AB" + byte + b"CD", b"AB" + b"X" * len(byte) + b"CD") != \
                        expected_report[enc, len(byte)]:
                    fail(case, "the %s report differs from the plain title's elsewhere" % enc)
        check_csv(case, os.path.join(folder, "c"), titles)
        plot_titles = {"test-02.svg": shown_titles[:1], "test-03.svg": shown_titles[1:]} if shown_titles else {}
        for name in sorted(os.listdir(os.path.join(folder, "p"))):
            raw = open(os.path.join(folder, "p", name), "rb").read()
            check_markup(case, name, raw, plot_titles.get(name))
        check_markup(case, "the page", open(os.path.join(folder, "p.html"), "rb").read(), shown_titles)
        check_workbook(case, os.path.join(folder, "w.xlsx"), titles)

    for f in failures:
        print("FAIL: " + f)
    if failures:
        sys.exit(1)
    print("ok: %d titles through the report in both encodings, CSV, SVG, HTML, workbook and --check" % len(cases))


main()
