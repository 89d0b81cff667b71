#!/usr/bin/env python3
"""Opens the workbook of a run (--xlsx) in LibreOffice, headless, with Turkish settings: printed to
PDF it takes no more pages than the bound given (its sheets fitted across as they say), and saved
again as .xlsx by LibreOffice it still has the charts, the filters and the rows and columns printed
on every page (read back with openpyxl), so LibreOffice understood them. (Frozen panes are a
setting of a window: LibreOffice without one writes none back.) Exit status 77 (skipped) when LibreOffice
(soffice) or openpyxl is missing.

usage: xlsx_office_check.py KAMKES DATAFILE WORKDIR MOST_PAGES
"""
import os
import re
import shutil
import subprocess
import sys

try:
    import openpyxl
except ImportError:
    print("SKIPPED: python3-openpyxl is not installed (apt-get install python3-openpyxl)")
    sys.exit(77)

SOFFICE = shutil.which("soffice")
if not SOFFICE:
    print("SKIPPED: LibreOffice is not installed (apt-get install libreoffice-calc-nogui)")
    sys.exit(77)


def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)


def convert(work, to, outdir):
    env = dict(os.environ, LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8")
    run = subprocess.run([SOFFICE, "--headless", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
                          "--convert-to", to, "--outdir", outdir, os.path.join(work, "w.xlsx")],
                         cwd=work, env=env, capture_output=True, text=True, timeout=600)
    out = os.path.join(outdir, "w." + to.split(":")[0])
    if run.returncode != 0 or not os.path.exists(out):
        fail("LibreOffice did not convert the workbook to %s: %s %s" % (to, run.stdout, run.stderr))
    return out


def main():
    kamkes, data, work, most = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "again"))
    shutil.copy(data, os.path.join(work, "d.dat"))
    run = subprocess.run([kamkes, "--xlsx", "w.xlsx", "d.dat", "d.out"], cwd=work, capture_output=True, text=True)
    if run.returncode != 0:
        fail("kamkes exited %d: %s" % (run.returncode, run.stderr))
    original = openpyxl.load_workbook(os.path.join(work, "w.xlsx"))

    with open(convert(work, "pdf", work), "rb") as f:
        pages = len(re.findall(rb"/Type\s*/Page\b", f.read()))
    if not 0 < pages <= most:
        fail("printed on %d pages, at most %d expected" % (pages, most))

    again = openpyxl.load_workbook(convert(work, "xlsx:Calc MS Excel 2007 XML", os.path.join(work, "again")))
    for ws in original:
        other = again[ws.title]
        if len(other._charts) != len(ws._charts):
            fail("%s: %d charts after LibreOffice, %d before" % (ws.title, len(other._charts), len(ws._charts)))
        for mine, theirs in zip(ws._charts, other._charts):
            if type(theirs).__name__ != "ScatterChart" or len(theirs.series) != len(mine.series):
                fail("%s: a chart of %d series came back as a %s of %d" % (ws.title, len(mine.series),
                                                                         type(theirs).__name__, len(theirs.series)))
            for a, b in zip(mine.series, theirs.series):
                if b.yVal.numRef is None or b.yVal.numRef.f.replace("'", "") != a.yVal.numRef.f.replace("'", ""):
                    fail("%s: series %r of %s came back as %r" % (ws.title, a.tx.v, a.yVal.numRef.f,
                                                                  b.yVal.numRef and b.yVal.numRef.f))
        if (other.print_title_rows, other.print_title_cols) != (ws.print_title_rows, ws.print_title_cols):
            fail("%s: printed on every page %r after LibreOffice, %r before" % (
                ws.title, (other.print_title_rows, other.print_title_cols), (ws.print_title_rows, ws.print_title_cols)))
        if bool(other.auto_filter.ref) != bool(ws.auto_filter.ref):
            fail("%s: filter %r after LibreOffice, %r before" % (ws.title, other.auto_filter.ref, ws.auto_filter.ref))
    charts = sum(len(ws._charts) for ws in original)
    print("ok: %d pages in LibreOffice, %d charts, filters and print titles kept" % (pages, charts))


main()
