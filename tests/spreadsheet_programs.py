#!/usr/bin/python3
"""Input workbooks opened and saved by real spreadsheet programs still run as their data files.

For every data file of the tree that runs without an input error, kamkes --to-workbook makes its
workbook; the program named (LibreOffice: saved again as .xlsx and as .ods by a headless
conversion; openpyxl: loaded and saved) writes it anew; a run on each such workbook, and on the
data file --to-dat makes of it, must give the report (the title line aside, which names its
input) and the console of the data file's run.

Usage: tests/spreadsheet_programs.py KAMKES WORKDIR libreoffice|openpyxl
Exit status 77 (skipped) when the program is missing.
"""
import glob
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def data_files():
    files = [os.path.join(ROOT, "examples", "example.dat")]
    for folder in ("golden", "cases", "plots", "bench"):
        files += sorted(glob.glob(os.path.join(ROOT, "tests", "data", folder, "*.dat")))
    return files


def run(kamkes, folder, data):
    """The report without its title line, the console, the exit status and standard error."""
    if os.path.exists(os.path.join(folder, "o.out")):
        os.remove(os.path.join(folder, "o.out"))
    p = subprocess.run([kamkes, data, "o.out"], cwd=folder, capture_output=True)
    report = b""
    if os.path.exists(os.path.join(folder, "o.out")):
        report = open(os.path.join(folder, "o.out"), "rb").read()
        report = report[report.find(b"\n") + 1:]
    return report, p.stdout, p.returncode, p.stderr


def negative_zero_lost(want, got):
    """True when the reports differ only where a value of -0 prints as 0: LibreOffice's .xlsx
    export writes a negative zero as 0 (its .ods keeps the sign), so a field typed "- 0." in a
    data file (golden/number_syntax.dat) loses its sign there."""
    if want == got:
        return False
    return want.replace(b" -0.", b"  0.") == got.replace(b" -0.", b"  0.")


def resave_libreoffice(books, out_folder):
    """Each workbook saved by LibreOffice as .xlsx and as .ods; one start of the program per format."""
    profile = os.path.join(out_folder, "profile")
    env = dict(os.environ, HOME=profile)
    made = []
    for fmt in ("xlsx", "ods"):
        target = os.path.join(out_folder, fmt)
        os.makedirs(target, exist_ok=True)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless",
                        "--convert-to", fmt, "--outdir", target] + books,
                       env=env, capture_output=True, check=True, timeout=900)
        for b in books:
            made.append((b, os.path.join(target, os.path.splitext(os.path.basename(b))[0] + "." + fmt)))
    return made


def resave_openpyxl(books, out_folder):
    import openpyxl
    os.makedirs(out_folder, exist_ok=True)
    made = []
    for b in books:
        target = os.path.join(out_folder, os.path.basename(b))
        openpyxl.load_workbook(b).save(target)
        made.append((b, target))
    return made


def main():
    kamkes, work, program = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    if program == "libreoffice" and shutil.which("soffice") is None:
        print("skipped: LibreOffice (soffice) is not installed")
        return 77
    if program == "openpyxl":
        try:
            import openpyxl  # noqa: F401
        except ImportError:
            print("skipped: openpyxl is not installed")
            return 77
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    books = {}
    expected = {}
    for data in data_files():
        name = os.path.basename(os.path.dirname(data)) + "_" + os.path.splitext(os.path.basename(data))[0]
        folder = os.path.join(work, name)
        os.makedirs(folder)
        shutil.copy(data, os.path.join(folder, "d.dat"))
        report, console, status, _ = run(kamkes, folder, "d.dat")
        if status != 0:
            continue
        expected[name] = (report, console)
        book = os.path.join(work, name + ".xlsx")
        subprocess.run([kamkes, "--to-workbook", os.path.join(folder, "d.dat"), book], check=True)
        books[book] = name
    resave = resave_libreoffice if program == "libreoffice" else resave_openpyxl
    saved = resave(sorted(books), os.path.join(work, "saved"))
    failed = 0
    for original, book in saved:
        name = books[original]
        folder = os.path.join(work, name)
        want_report, want_console = expected[name]
        problems = []
        report, console, status, err = run(kamkes, folder, book)
        if program == "libreoffice" and book.endswith(".xlsx") and negative_zero_lost(want_report, report):
            print("%s: a negative zero read as 0 after LibreOffice's .xlsx export (known)" % name)
            want_report = report
        if status != 0 or report != want_report or console != want_console:
            problems.append("run on %s: status %d, %s" % (book, status, err.decode("cp857").strip() or "report differs"))
        back = os.path.join(folder, "back-" + os.path.basename(book) + ".dat")
        p = subprocess.run([kamkes, "--to-dat", book, back], capture_output=True)
        if p.returncode != 0:
            problems.append("--to-dat: " + p.stderr.decode("cp857").strip())
        else:
            report, console, status, err = run(kamkes, folder, back)
            if status != 0 or report != want_report or console != want_console:
                problems.append("run on %s: status %d, %s" % (back, status, err.decode("cp857").strip() or "report differs"))
        if problems:
            failed += 1
            print("%s:\n  %s" % (name, "\n  ".join(problems)))
    print("%s: %d passed, %d failed" % (program, len(saved) - failed, failed))
    return 1 if failed or not saved else 0


if __name__ == "__main__":
    sys.exit(main())
