#!/usr/bin/env python3
"""Checks that export files are well-formed, with readers that owe nothing to the program:
an SVG plot or the HTML page parses as XML from strict UTF-8 and holds no character that HTML
forbids (controls, noncharacters); a CSV file decodes as UTF-8 and every record has the header's
number of fields; a workbook is a ZIP file whose members are all sound and whose XML parts all
parse, and openpyxl reads every cell of it when it is installed.

Usage: export_form_check.py PATH...   (files, or folders whose files are all checked)
Prints one line per fault and exits 1 when there is any.
"""
import csv
import io
import os
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

# Code points an HTML parser reports as errors in the input stream (XML forbids some of them too):
# a plot or the page shows them by a sign. XML itself, as in the parts of a workbook, admits DEL,
# the C1 controls and the noncharacters below U+FFFE.
FORBIDDEN = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\x7f-\x9f\ufdd0-\ufdef\ufffe\uffff]")
FORBIDDEN_IN_XML = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")


def check_markup(path, data, faults, forbidden=FORBIDDEN):
    try:
        text = data.decode("utf-8", errors="strict")
    except UnicodeDecodeError as e:
        faults.append(f"{path}: not UTF-8: {e}")
        return
    m = forbidden.search(text)
    if m:
        faults.append(f"{path}: forbidden character U+{ord(m.group()):04X} at {m.start()}")
    if "\r" in text:
        faults.append(f"{path}: a carriage return, read back as a line feed")
    try:
        ET.fromstring(data)
    except ET.ParseError as e:
        faults.append(f"{path}: not well-formed XML: {e}")


def check_csv(path, data, faults):
    try:
        text = data.decode("utf-8", errors="strict")
    except UnicodeDecodeError as e:
        faults.append(f"{path}: not UTF-8: {e}")
        return
    rows = list(csv.reader(io.StringIO(text, newline="")))
    if not rows:
        faults.append(f"{path}: no header")
        return
    for k, row in enumerate(rows[1:], start=2):
        if len(row) != len(rows[0]):
            faults.append(f"{path}: record {k} has {len(row)} fields, the header {len(rows[0])}")


def check_workbook(path, faults):
    try:
        with zipfile.ZipFile(path) as z:
            bad = z.testzip()
            if bad:
                faults.append(f"{path}: member {bad} is damaged")
            for name in z.namelist():
                if name.endswith(".xml") or name.endswith(".rels"):
                    check_markup(f"{path}:{name}", z.read(name), faults, FORBIDDEN_IN_XML)
    except zipfile.BadZipFile as e:
        faults.append(f"{path}: not a ZIP file: {e}")
        return
    try:
        import openpyxl
    except ImportError:
        return
    try:
        wb = openpyxl.load_workbook(path)
        for ws in wb.worksheets:
            for row in ws.iter_rows(values_only=True):
                pass
    except Exception as e:  # any refusal of the reader is a fault of the file
        faults.append(f"{path}: openpyxl refuses it: {e}")


def check(path, faults):
    ext = os.path.splitext(path)[1].lower()
    if ext == ".xlsx":
        check_workbook(path, faults)
        return
    with open(path, "rb") as f:
        data = f.read()
    if ext in (".svg", ".html"):
        check_markup(path, data, faults)
    elif ext == ".csv":
        check_csv(path, data, faults)


def main():
    faults = []
    for arg in sys.argv[1:]:
        if os.path.isdir(arg):
            for name in sorted(os.listdir(arg)):
                check(os.path.join(arg, name), faults)
        else:
            check(arg, faults)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
