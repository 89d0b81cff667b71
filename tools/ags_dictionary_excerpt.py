#!/usr/bin/env python3
"""Writes the part of an AGS4 standard dictionary that the --ags export and its tests need, as an
AGS4 file of its own: the DICT rows of the groups the export writes (and of FILE, which rule 20
names; without the associated-file heading FILE_FSET of the other groups), the ABBR rows of their headings, and the whole TYPE and UNIT groups.

tests/data/ags4/dictionary.ags was made with it from the AGS 4.1.1 standard dictionary:

    tools/ags_dictionary_excerpt.py Standard_dictionary_v4_1_1.ags > tests/data/ags4/dictionary.ags
"""
import csv
import sys

GROUPS = ["PROJ", "TRAN", "UNIT", "TYPE", "ABBR", "DICT", "FILE", "LOCA", "SAMP", "SHBG", "SHBT"]


def read_groups(path):
    """{group: (headings, units, types, rows)} of an AGS4 file, rows as dicts."""
    groups = {}
    name = None
    with open(path, newline="", encoding="ascii") as f:
        for row in csv.reader(f):
            if not row:
                continue
            kind = row[0]
            if kind == "GROUP":
                name = row[1]
                groups[name] = {"HEADING": [], "UNIT": [], "TYPE": [], "DATA": []}
            elif kind in ("HEADING", "UNIT", "TYPE"):
                groups[name][kind] = row[1:]
            elif kind == "DATA":
                groups[name]["DATA"].append(dict(zip(groups[name]["HEADING"], row[1:])))
    return groups


def write_group(out, name, group, rows):
    def line(fields):
        out.write(",".join('"' + f.replace('"', '""') + '"' for f in fields) + "\r\n")

    headings = group["HEADING"]
    line(["GROUP", name])
    line(["HEADING"] + headings)
    line(["UNIT"] + group["UNIT"])
    line(["TYPE"] + group["TYPE"])
    for row in rows:
        line(["DATA"] + [row.get(h, "") for h in headings])
    out.write("\r\n")


def main():
    groups = read_groups(sys.argv[1])
    version = groups["TRAN"]["DATA"][0]["TRAN_AGS"]
    # The export attaches no files, so the associated-file heading of every group but FILE is left
    # out with its words.
    dict_rows = [r for r in groups["DICT"]["DATA"] if r["DICT_GRP"] in GROUPS and
                 not (r["DICT_HDNG"] == "FILE_FSET" and r["DICT_GRP"] != "FILE")]
    headings = {r["DICT_HDNG"] for r in dict_rows if r["DICT_TYPE"] == "HEADING"}
    abbr_rows = [r for r in groups["ABBR"]["DATA"] if r["ABBR_HDNG"] in headings]
    out = sys.stdout
    proj = dict(groups["PROJ"]["DATA"][0])
    proj["PROJ_NAME"] = "AGS %s Dictionary, excerpt" % version
    write_group(out, "PROJ", groups["PROJ"], [proj])
    tran = dict(groups["TRAN"]["DATA"][0])
    tran["TRAN_REM"] = ("Excerpt for kamkes: the groups " + ", ".join(GROUPS) +
                        "; their abbreviations; every type and unit")
    write_group(out, "TRAN", groups["TRAN"], [tran])
    write_group(out, "DICT", groups["DICT"], dict_rows)
    write_group(out, "ABBR", groups["ABBR"], abbr_rows)
    write_group(out, "TYPE", groups["TYPE"], groups["TYPE"]["DATA"])
    write_group(out, "UNIT", groups["UNIT"], groups["UNIT"]["DATA"])


if __name__ == "__main__":
    main()
