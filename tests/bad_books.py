#!/usr/bin/python3
"""Malformed and hostile input workbooks, each made here from the workbook of examples/example.dat
by one small change to its XML or its ZIP container (or, for an .ods, written whole), and the one
line kamkes must say about each, in a run (exit status 1, on standard error) and in --check; a
book that must run as the example does is marked so (other cell formats, rows without numbers,
shared strings, a formula's text, the project's items in English, the same sheets as an .ods
file), one that only --to-dat refuses too. Every
run must stay within 64 MB of memory (its peak resident size), whatever the book asks for.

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
PROJECT = "xl/worksheets/sheet3.xml"    # proje
WORKBOOK = "xl/workbook.xml"
STYLES = "xl/styles.xml"
# The cell formats more_styles() adds after the workbook's six: a built-in date and time (22), a
# number shown in red, a built-in number (2: 0.00).
ADDED_STYLES = {"datetime": 6, "red": 7, "fixed": 8}
# The peak resident size a run may reach; AddressSanitizer's shadow memory and quarantine take
# about twice what the program holds, so its build gets more room.
MOST_KB = (160 if os.environ.get("KAMKES_SANITIZED") else 64) * 1024

OFFICE = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')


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


def setattr_comment(path, comment):
    with zipfile.ZipFile(path, "a") as z:
        z.comment = comment


def rewrite_bytes(src, dst, member, change):
    """Copies the workbook with change(bytes) applied to one member."""
    with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, "w", zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            data = zin.read(item.filename)
            zout.writestr(item, change(data) if item.filename == member else data)


def with_member(src, dst, name, data, content_type, rel_type):
    """Copies the workbook with a new member, listed in [Content_Types].xml and the workbook's
    relationships."""
    def change(n, d):
        if n == "[Content_Types].xml":
            return d.replace("</Types>", '<Override PartName="/%s" ContentType="%s"/></Types>' % (name, content_type))
        if n == "xl/_rels/workbook.xml.rels":
            return d.replace("</Relationships>", '<Relationship Id="rIdX" Type="http://schemas.openxmlformats.org/'
                             'officeDocument/2006/relationships/%s" Target="%s"/></Relationships>'
                             % (rel_type, name[3:]))
        return d
    rewrite(src, dst, change)
    with zipfile.ZipFile(dst, "a", zipfile.ZIP_DEFLATED) as z:
        z.writestr(name, data)


def with_sheet(src, dst, sheet_name, rows):
    """Copies the workbook with one more sheet of `rows` (the sheet's XML rows, made lazily)."""
    name = "xl/worksheets/sheetX.xml"
    def change(n, d):
        if n == WORKBOOK:
            return d.replace("</sheets>", '<sheet name="%s" sheetId="99" r:id="rIdX"/></sheets>' % sheet_name)
        return d
    tmp = dst + ".tmp"
    rewrite(src, tmp, change)
    data = ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>%s'
            '</sheetData></worksheet>' % "".join(rows))
    with_member(tmp, dst, name, data, "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml",
                "worksheet")
    os.remove(tmp)


def shared_strings(src, dst, items, sheet_change=None):
    """Copies the workbook with a shared strings part of `items` (<si> elements) and the tests
    sheet changed by `sheet_change`."""
    tmp = dst + ".tmp"
    rewrite(src, tmp, lambda n, d: sheet_change(d) if n == TESTS and sheet_change else d)
    data = '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">%s</sst>' % items
    with_member(tmp, dst, "xl/sharedStrings.xml", data,
                "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml", "sharedStrings")
    os.remove(tmp)


def ods(dst, tables):
    """An OpenDocument spreadsheet of one content.xml holding `tables` (table:table elements)."""
    with zipfile.ZipFile(dst, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr("content.xml", '<office:document-content %s><office:body><office:spreadsheet>%s'
                   '</office:spreadsheet></office:body></office:document-content>' % (OFFICE, tables))


def cell_text(xml, ref):
    """The inline text of cell `ref`."""
    return re.search(r'<c r="%s"[^>]*><is><t[^>]*>([^<]*)</t>' % ref, xml).group(1)


def with_style(xml, ref, style):
    """Cell `ref` given the cell format `style`, its value kept."""
    return re.sub(r'<c r="%s"( s="\d+")?' % ref, '<c r="%s" s="%d"' % (ref, style), xml, count=1)


def more_styles(name, d):
    """The styles part with the cell formats of ADDED_STYLES added."""
    if name != STYLES:
        return d
    d = d.replace('<numFmts count="1">', '<numFmts count="2"><numFmt numFmtId="165" formatCode="[Red]0.###"/>')
    return d.replace('<cellXfs count="6">', '<cellXfs count="9">').replace(
        "</cellXfs>", '<xf numFmtId="22" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
        '<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
        '<xf numFmtId="2" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>')


def ods_from(src, dst, change_rows=lambda sheet, rows: rows):
    """The workbook's sheets written again as an OpenDocument spreadsheet: the same texts and
    numbers in the same places, every blank run of rows as one row repeated. change_rows(sheet
    name, rows) may edit the rows first: a list of (row attributes, cells markup) or None for a
    blank row."""
    z = zipfile.ZipFile(src)
    names = re.findall(r'<sheet name="([^"]*)"', z.read(WORKBOOK).decode())
    tables = []
    for k, name in enumerate(names, 1):
        xml = z.read("xl/worksheets/sheet%d.xml" % k).decode()
        rows = {}
        for m in re.finditer(r'<row r="(\d+)"[^>]*>(.*?)</row>', xml):
            cells = {}
            for c in re.finditer(r'<c r="([A-Z]+)\d+"[^>]*?(?:/>|>(.*?)</c>)', m.group(2)):
                inner = c.group(2) or ""
                col = 0
                for ch in c.group(1):
                    col = col * 26 + ord(ch) - 64
                t = re.search(r"<t[^>]*>([^<]*)</t>", inner)
                v = re.search(r"<v>([^<]*)</v>", inner)
                if t:
                    cells[col] = '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % t.group(1)
                elif v:
                    cells[col] = '<table:table-cell office:value-type="float" office:value="%s"/>' % v.group(1)
            rows[int(m.group(1))] = cells
        out = []
        for r in range(1, max(rows) + 1):
            cells = rows.get(r)
            if not cells:
                out.append(None)
                continue
            markup, at = "", 1
            for col in sorted(cells):
                if col > at:
                    markup += '<table:table-cell table:number-columns-repeated="%d"/>' % (col - at)
                markup += cells[col]
                at = col + 1
            out.append(("", markup))
        body = ""
        blank = 0
        for row in change_rows(name, out) + [("", "")]:
            if row is None:
                blank += 1
                continue
            if blank:
                body += '<table:table-row table:number-rows-repeated="%d"><table:table-cell/></table:table-row>' % blank
                blank = 0
            if row[1]:
                body += "<table:table-row%s>%s</table:table-row>" % row
        tables.append('<table:table table:name="%s">%s</table:table>' % (name, body))
    ods(dst, "".join(tables))


def readings_rows(change):
    """change_rows for ods_from() that edits the readings sheet's rows only."""
    return lambda sheet, rows: change(rows) if sheet == "okumalar" else rows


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

    title = col("TITLE(1)") + "5"
    too_large = "kamkes: cannot read workbook 'bad.%s': %s: too large: more than 16 MB of cells and text, " \
                "far beyond any workbook of tests"
    hostile = [
        # A 100 kB text repeated across every column of a row.
        ("ods_repeated_text", lambda dst: ods(dst, '<table:table table:name="deneyler"><table:table-row>'
                                                   '<table:table-cell office:value-type="string" '
                                                   'table:number-columns-repeated="16384"><text:p>%s</text:p>'
                                                   '</table:table-cell></table:table-row></table:table>'
                                                   % ("x" * 100000)),
         too_large % ("ods", "content.xml"), "ods"),
        # A row of one cell repeated over every row of the sheet.
        ("ods_repeated_rows", lambda dst: ods(dst, '<table:table table:name="deneyler">'
                                                   '<table:table-row table:number-rows-repeated="1048576">'
                                                   '<table:table-cell office:value-type="string"><text:p>%s</text:p>'
                                                   '</table:table-cell></table:table-row></table:table>' % ("y" * 400)),
         too_large % ("ods", "content.xml"), "ods"),
        # Spaces written as counts: 13 MB of XML that would be a text of 600 MB.
        ("ods_spaces", lambda dst: ods(dst, '<table:table table:name="deneyler"><table:table-row>'
                                            '<table:table-cell office:value-type="string"><text:p>%s</text:p>'
                                            '</table:table-cell></table:table-row></table:table>'
                                            % ('<text:s text:c="1000"/>' * 600000)),
         "kamkes: cannot read workbook 'bad.ods': content.xml: a text of more than 32767 characters, longer "
         "than a cell of a spreadsheet holds", "ods"),
        # Repeat counts past what a long holds, added up.
        ("ods_repeat_overflow", lambda dst: ods(dst, '<table:table table:name="deneyler"><table:table-row>%s'
                                                     '<table:table-cell office:value-type="float" office:value="1"/>'
                                                     '</table:table-row></table:table>'
                                                     % ('<table:table-cell table:number-columns-repeated='
                                                        '"9223372036854775807"/>' * 3)),
         "kamkes: cannot read workbook 'bad.ods': content.xml: a row wider than XFD columns", "ods"),
        # A 64 kB shared string that 300 cells refer to.
        ("shared_string_copies",
         lambda dst: shared_strings(base, dst, "<si><t>%s</t></si>" % ("z" * 65536), lambda d: d.replace(
             "</sheetData>", '<row r="900">%s</row></sheetData>'
             % "".join('<c r="%s900" t="s"><v>0</v></c>' % column_letters(c) for c in range(1, 301)))),
         too_large % ("xlsx", TESTS)),
        # Three million empty shared strings.
        ("empty_shared_strings", lambda dst: shared_strings(base, dst, "<si/>" * 3000000),
         too_large % ("xlsx", "xl/sharedStrings.xml")),
        # A sheet the program does not read, of a million cells (a logger's readings): the book runs.
        ("logger_sheet", lambda dst: with_sheet(base, dst, "logger", [
            "<row>%s</row>" % "".join("<c><v>%d.125</v></c>" % c for c in range(1, 21))] * 60000),
         None),
        # The names of the sheets and a title with escapes: the report shows what they stand for.
        ("escapes", in_sheet(WORKBOOK, lambda d: d.replace('name="okumalar"', 'name="_x006F_kumalar"')), None),
        # A ZIP comment holding the signature of the directory's end; a part in ISO-8859-1.
        ("zip_comment", lambda dst: (shutil.copy(base, dst), setattr_comment(dst, b"PK\x05\x06 is not where the directory ends")), None),
        ("latin1_part", lambda dst: rewrite_bytes(base, dst, WORKBOOK, lambda d: d.replace(
            b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
            b'<?xml version="1.0" encoding="ISO-8859-1"?>').replace(b"</workbook>", b"<!-- \xe7 --></workbook>")), None),
        ("sheet_twice", in_sheet(WORKBOOK, lambda d: d.replace('name="okumalar"', 'name="readings"').replace(
            '<sheet name="readings"', '<sheet name="okumalar" sheetId="98" r:id="rId3"/><sheet name="readings"')),
         "kamkes: bad.xlsx: both a sheet 'okumalar' and a sheet 'readings': the program would read only one; "
         "delete the other"),
        ("formula_empty_value", in_sheet(READINGS, lambda d: set_cell(d, "E6", '<c r="E6"><f>200+21</f><v></v></c>')),
         "bad.xlsx:okumalar!E6: error: DXABS: a formula whose result the file does not hold: open the "
         "workbook in a spreadsheet program, let it calculate and save it"),
        ("title_line_break", in_sheet(TESTS, lambda d: set_cell(d, title, text(title, "ABC\nDEF"))),
         "bad.xlsx:deneyler!%s: error: TITLE(1): a line break, which a line of a data file cannot hold: "
         "write the title on one line" % title, "to-dat"),
    ]
    def in_sheets(changes):
        return lambda dst: rewrite(base, dst, lambda n, d: more_styles(n, changes[n](d) if n in changes else d))

    title1 = col("TITLE(1)") + "4"
    date = column_of(xml, "DENEY TARİHİ")
    red, datetime = ADDED_STYLES["red"], ADDED_STYLES["datetime"]
    forms = [
        # Forms of the same workbook, each read as it (expected None: the example's report).
        ("number_formats", in_sheets({TESTS: lambda d: with_style(with_style(d, col("B") + "4", red), col("L") + "4",
                                                                   ADDED_STYLES["fixed"])}), None),
        ("rows_without_numbers", in_sheet(READINGS, lambda d: re.sub(r'<row r="\d+"', "<row", d)), None),
        ("formula_text", in_sheet(TESTS, lambda d: set_cell(d, title1, '<c r="%s" t="str"><f>"x"</f><v>%s</v></c>'
                                                            % (title1, cell_text(d, title1)))), None),
        ("shared_strings", lambda dst: shared_strings(base, dst, "<si><t>x</t></si><si><t>%s</t></si>" % cell_text(xml, title1),
                                                      lambda d: set_cell(d, title1, '<c r="%s" t="s"><v>1</v></c>' % title1)),
         None),
        ("english_project_items", in_sheet(PROJECT, lambda d: set_cell(set_cell(
            d, "A2", text("A2", "PROJECT ID")), "B2", text("B2", "P-31"))), None),
        ("date_on_the_31st", in_sheet(TESTS, lambda d: set_cell(d, date + "4", number(date + "4", "45443", 5))), None),
        ("ods", lambda dst: ods_from(base, dst), None, "ods"),
        ("ods_blank_rows", lambda dst: ods_from(base, dst, readings_rows(lambda rows: rows[:8] + [None] * 3 + rows[8:])),
         None, "ods"),
        # Cells.
        ("date_time_format", in_sheets({TESTS: lambda d: set_cell(d, col("B") + "4", number(col("B") + "4", "45426.5", datetime))}),
         "bad.xlsx:deneyler!%s4: error: B: a date (2024-05-14), not a number: give the cell a number format" % col("B")),
        ("date_1904", in_sheets({TESTS: lambda d: set_cell(d, col("B") + "4", number(col("B") + "4", "45426", 5)),
                                 WORKBOOK: lambda d: d.replace("<bookViews>", '<workbookPr date1904="1"/><bookViews>')}),
         "bad.xlsx:deneyler!%s4: error: B: a date (2028-05-15), not a number: give the cell a number format" % col("B")),
        ("shared_string_past_end", lambda dst: shared_strings(base, dst, "<si><t>x</t></si><si><t>y</t></si>",
                                                              lambda d: set_cell(d, title1, '<c r="%s" t="s"><v>2</v></c>' % title1)),
         "kamkes: cannot read workbook 'bad.xlsx': xl/worksheets/sheet1.xml: a cell %s that refers to a shared "
         "string the file lacks" % title1),
        ("ods_blank_rows_counted", lambda dst: ods_from(base, dst, readings_rows(
            lambda rows: rows[:8] + [None] * 3 + rows[8:11] + [("", rows[11][1].replace("float", "string", 1))] + rows[12:])),
         "bad.ods:okumalar!A15: error: '' is not the number of a test", "ods"),
        ("ods_collapsed_row", lambda dst: ods_from(base, dst, readings_rows(
            lambda rows: rows[:8] + [(' table:visibility="collapse"', rows[8][1])] + rows[9:])),
         "bad.ods:okumalar!9: error: a hidden row: show it or delete it (its values would run unseen)", "ods"),
        ("ods_filtered_row", lambda dst: ods_from(base, dst, readings_rows(
            lambda rows: rows[:8] + [(' table:visibility="filter"', rows[8][1])] + rows[9:])),
         "bad.ods:okumalar!9: error: a hidden row: show it or delete it (its values would run unseen)", "ods"),
        # Layout.
        ("fractional_test_number", in_sheet(READINGS, lambda d: set_cell(d, "A9", number("A9", "1.5"))),
         "bad.xlsx:okumalar!A9: error: '1.5' is not the number of a test"),
        ("project_unnamed_column", in_sheet(PROJECT, lambda d: set_cell(d, "C3", text("C3", "x"))),
         "bad.xlsx:proje!C3: error: a value in a column without a name"),
        ("column_twice", in_sheet(TESTS, lambda d: set_cell(d, col("THETA") + "2", text(col("THETA") + "2", "B (cm)"))),
         "bad.xlsx:deneyler!%s2: error: a second column B" % col("B")),
        ("more_reading_rows", in_sheet(READINGS, lambda d: set_cell(d, "A12", number("A12", "1"))),
         "bad.xlsx:deneyler!%s4: error: NRDG: NRDG is 8, but the readings sheet has 9 rows of test 1" % col("NRDG")),
        ("unread_record3", in_sheet(TESTS, lambda d: set_cell(d, col("DSB") + "6", number(col("DSB") + "6", "1"))),
         "bad.xlsx:deneyler!%s6: error: DSB: the test does not read record 3: records 1 to 3 are read by "
         "the first test and after a test whose PFIXDR is 1 or 3 (a later test keeps the values before it); "
         "leave the cell empty" % col("DSB")),
        ("unread_record8", in_sheet(TESTS, lambda d: set_cell(d, col("GS") + "4", number(col("GS") + "4", "2.7"))),
         "bad.xlsx:deneyler!%s4: error: GS: the test does not read record 8: record 8 is read only for a prismatic "
         "specimen (PPRISM 1); leave the cell empty" % col("GS")),
        ("date_as_text", in_sheet(TESTS, lambda d: set_cell(d, date + "4", text(date + "4", "14.05.2024"))),
         "bad.xlsx:deneyler!%s4: error: TEST DATE: '14.05.2024' is not a date (yyyy-mm-dd)" % date),
    ]
    return hostile + forms + [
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
         "kamkes: cannot read workbook 'bad.xlsx': too large: members that inflate past 16 MB (xl/worksheets/sheet1.xml)"),
        ("inflates_past_size", lambda dst: patch_directory_size(base, dst, TESTS, 1000),
         "kamkes: cannot read workbook 'bad.xlsx': a member whose data are damaged (xl/worksheets/sheet1.xml)"),
    ]


def column_letters(n):
    letters = ""
    while n > 0:
        n, r = divmod(n - 1, 26)
        letters = chr(65 + r) + letters
    return letters


def run(args, cwd):
    """Runs kamkes: its exit status, standard error and peak resident size (kB). It is started by
    a small process of its own (this script with --measure), since a child counts the peak of the
    process it was forked from, and this one has just made books of many megabytes."""
    with open(os.path.join(cwd, "stderr"), "w+b") as err:
        measured = subprocess.run([sys.executable, os.path.abspath(__file__), "--measure"] + args,
                                  cwd=cwd, stdout=subprocess.PIPE, stderr=err, check=True)
        status, peak = (int(n) for n in measured.stdout.split())
        err.seek(0)
        return status, err.read().decode("cp857"), peak


def measure(args):
    p = subprocess.Popen(args, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    print(p.returncode, usage.ru_maxrss)


def main():
    kamkes, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    base = os.path.join(work, "base.xlsx")
    subprocess.run([kamkes, "--to-workbook", os.path.join(ROOT, "examples", "example.dat"), base], check=True)
    subprocess.run([kamkes, "base.xlsx", "base.out"], cwd=work, check=True, capture_output=True)
    report = open(os.path.join(work, "base.out"), "rb").read().split(b"\n", 1)[1]
    failed = 0
    all_cases = cases(base, work)
    for name, make, expected, *kind in all_cases:
        kind = kind[0] if kind else "xlsx"
        book = "bad.ods" if kind == "ods" else "bad.xlsx"
        folder = os.path.join(work, name)
        os.makedirs(folder)
        make(os.path.join(folder, book))
        status, said, peak = run([kamkes, "--lang", "en", book, "bad.out"], folder)
        check_status, checked, check_peak = run([kamkes, "--lang", "en", "--check", book], folder)
        problems = []
        if expected is None or kind == "to-dat":
            made = open(os.path.join(folder, "bad.out"), "rb").read().split(b"\n", 1)[1] if status == 0 else b""
            # The run shows a title's line break in the report, never writes it as one.
            if made != report if kind != "to-dat" else b" ABC\\x0ADEF " not in made:
                problems.append("exit status %d, or a report not the example's: %s" % (status, said))
        if expected is not None and kind == "to-dat":
            status, said, peak = run([kamkes, "--lang", "en", "--to-dat", book, "bad.dat"], folder)
            if status != 1 or said.rstrip("\n") != expected or os.path.exists(os.path.join(folder, "bad.dat")):
                problems.append("--to-dat: exit status %d, said:\n    %s" % (status, said))
        elif expected is not None:
            if status != 1:
                problems.append("exit status %d" % status)
            if said.rstrip("\n") != expected:
                problems.append("run said:\n    %s" % said)
            if expected not in checked.splitlines():
                problems.append("--check said:\n    %s" % checked.replace("\n", "\n    "))
            if check_status != 1:
                problems.append("--check exit status %d" % check_status)
        for what, kb in (("run", peak), ("--check", check_peak)):
            if kb > MOST_KB:
                problems.append("%s: a peak of %d MB" % (what, kb // 1024))
        print("%s: peak %d MB (run), %d MB (--check)" % (name, peak // 1024, check_peak // 1024))
        if problems:
            failed += 1
            print("%s: expected\n    %s\n  %s" % (name, expected, "\n  ".join(problems)))
    print("%d passed, %d failed" % (len(all_cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1] == "--measure":
        measure(sys.argv[2:])
        sys.exit(0)
    sys.exit(main())
