#!/usr/bin/env python3
"""Reads back the template (--template) with openpyxl, in Turkish and in English, and checks that
it is a form a technician can fill in alone: every column of the tests and readings sheets has a
data validation with an input prompt (meaning, and what may be entered); every code field (unit
"kod"/"code") a list of its values, every number a range whose bounds are numbers, the date a
date, the titles a length; the records a test does not read are shaded by conditional formatting
from PFIXDR and PPRISM, unusual values too; the how-to sheet lists every column. The example test
it holds passes `--check` without a word, and a value the validation refuses is one the program
itself would not take as meant (a water content of 25.7). With --table, prints the columns of the
tests sheet with their validation and prompt as a Markdown table.

usage: template_check.py KAMKES WORKDIR [--table]
Exit status 77 (skipped) when openpyxl is missing.
"""
import os
import shutil
import subprocess
import sys

try:
    import openpyxl
except ImportError:
    print("SKIPPED: python3-openpyxl is not installed (apt-get install python3-openpyxl)")
    sys.exit(77)

SHEETS = {"tr": ("deneyler", "okumalar", "nasıl doldurulur"), "en": ("tests", "readings", "how to fill in")}
CODE_UNIT = {"tr": "(kod)", "en": "(code)"}
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def validations_by_column(ws):
    found = {}
    for dv in ws.data_validations.dataValidation:
        for rng in str(dv.sqref).split():
            first = rng.split(":")[0]
            column = "".join(ch for ch in first if ch.isalpha())
            check(first.endswith("4") and rng.endswith("2000"), f"{ws.title}: {rng} does not cover rows 4 to 2000")
            check(column not in found, f"{ws.title}: column {column} has two validations")
            found[column] = dv
    return found


def check_sheet(ws, lang):
    by_column = validations_by_column(ws)
    rows = []
    for cell in ws[2]:
        if cell.value is None:
            continue
        header = cell.value
        dv = by_column.get(cell.column_letter)
        check(dv is not None, f"{ws.title}!{cell.coordinate} {header}: no validation (give the column its rule in src/record/entry_rules.cpp)")
        if dv is None:
            continue
        check(dv.showInputMessage and dv.prompt and dv.promptTitle, f"{header}: no prompt")
        check(len(dv.prompt or "") <= 255 and len(dv.promptTitle or "") <= 32, f"{header}: prompt too long")
        if header.endswith(CODE_UNIT[lang]):
            check(dv.type == "list" and dv.formula1.startswith('"'), f"{header}: a code field without a list")
            for code in dv.formula1.strip('"').split(","):
                check(f"{code} = " in dv.prompt, f"{header}: code {code} without its meaning in the prompt")
        elif dv.type in ("decimal", "whole"):
            check(float(dv.formula1) < float(dv.formula2), f"{header}: empty range")
            check(dv.errorStyle in (None, "stop"), f"{header}: an impossible value only warned of")
        rows.append((header, dv))
    return rows


def shaded_ranges(ws):
    return {str(cf.sqref): [r.formula[0] for r in cf.rules] for cf in ws.conditional_formatting}


def check_faults(kamkes, wb, book, work):
    """A workbook with four slips of a technician: each an error at its cell, in Turkish, named by
    the Turkish template's header, then the summary; the check does not stop at the first."""
    ws = wb["deneyler"]
    column = {ws.cell(2, c).value.split(" (")[0]: ws.cell(2, c).column_letter for c in range(1, ws.max_column + 1)}
    ws[column["DENEY TARİHİ"] + "4"] = "12.11.2026"
    ws[column["NUMUNE ÜST DERİNLİĞİ"] + "4"] = "2,5"
    ws[column["ALFN"] + "4"] = "32,6"
    ws[column["L"] + "4"] = "23.O"
    faulty = os.path.join(work, "faults.xlsx")
    wb.save(faulty)
    r = run(kamkes, "--check", faulty)
    want = [
        f"{faulty}:deneyler!{column['NUMUNE ÜST DERİNLİĞİ']}4: hata: NUMUNE ÜST DERİNLİĞİ: '2,5' bir sayı değil: ondalık virgül mü? Sayılar nokta ile yazılır: 2.5",
        f"{faulty}:deneyler!{column['DENEY TARİHİ']}4: hata: DENEY TARİHİ: '12.11.2026' bir tarih değil (yyyy-aa-gg)",
        f"{faulty}:deneyler!{column['ALFN']}4: hata: ALFN: '32,6' bir sayı değil: ondalık virgül mü? Sayılar nokta ile yazılır: 32.6",
        f"{faulty}:deneyler!{column['L']}4: hata: L: '23.O' bir sayı değil: sıfır yerine O harfi mi? 23",
        "4 hata, 0 uyarı",
    ]
    check(r.returncode == 1 and r.stderr.splitlines() == want, "four faults:\n" + r.stderr)


def run(kamkes, *args):
    return subprocess.run([kamkes, *args], capture_output=True, text=True)


def main():
    kamkes, work = sys.argv[1], sys.argv[2]
    table = "--table" in sys.argv[3:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for lang in ("tr", "en"):
        book = os.path.join(work, f"template_{lang}.xlsx")
        r = run(kamkes, "--lang", lang, "--template", book)
        check(r.returncode == 0, f"--template {lang}: {r.stderr}")
        wb = openpyxl.load_workbook(book)
        tests_name, readings_name, help_name = SHEETS[lang]
        tests = check_sheet(wb[tests_name], lang)
        readings = check_sheet(wb[readings_name], lang)
        check(len(tests) == wb[tests_name].max_column, f"{lang}: a column of the tests sheet unchecked")
        check(len(readings) == wb[readings_name].max_column, f"{lang}: a column of the readings sheet unchecked")
        # The record of a prismatic specimen and records 1-3, 7 shaded from the row's choices.
        shading = shaded_ranges(wb[tests_name])
        formulas = " ".join(f for fs in shading.values() for f in fs)
        check("LOOKUP(2,1/" in formulas and "<>1" in formulas, f"{lang}: record 8 not shaded from PPRISM")
        check(formulas.count("ROW()>4") == 3, f"{lang}: records 1 to 3 not shaded from PFIXDR above")
        check("ISNUMBER(" in formulas, f"{lang}: unusual values not shaded")
        # The how-to sheet names every column.
        help_text = {c.value for row in wb[help_name].iter_rows() for c in row if c.value}
        for header, _ in tests + readings:
            check(header in help_text, f"{lang}: {header} not on the how-to sheet")
        # Its example test passes the check without a word, and runs.
        r = run(kamkes, "--lang", lang, "--check", book)
        check(r.returncode == 0 and r.stderr.strip() in ("0 errors, 0 warnings", "0 hata, 0 uyarı"),
              f"{lang}: the example does not pass --check: {r.stderr}")
        r = run(kamkes, book, os.path.join(work, f"example_{lang}.out"))
        check(r.returncode == 0, f"{lang}: the example does not run: {r.stderr}")
        # A water content typed as a percentage is refused by the validation.
        watcon = [dv for h, dv in tests if h.startswith("WATCON")][0]
        check(float(watcon.formula2) < 25.7, "WATCON takes 25.7 for 0.257")
        if lang == "tr":
            check_faults(kamkes, wb, book, work)
        if table and lang == "tr":
            print("| column | validation | prompt |")
            print("|---|---|---|")
            for header, dv in tests:
                what = dv.type or "prompt only"
                if dv.type == "list":
                    what += " " + dv.formula1
                elif dv.formula1 is not None:
                    what += f" {dv.formula1} … {dv.formula2}"
                if dv.errorStyle == "warning":
                    what += " (warning)"
                print(f"| {header} | {what} | {dv.prompt.replace('|', '/')} |")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
