#!/usr/bin/env python3
"""Puts kamkes.html together: web/page.html with its style (page.css), the program (the script
emcc made, the WebAssembly inside it) and the page's own script (page.js) written into it, so
that the page is one file that fetches nothing.
Usage: page.py KAMKES_WEB_JS OUTPUT_HTML   (run in web/)"""
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
program = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
page = (here / "page.html").read_text(encoding="utf-8")
parts = {
    "/*STYLE*/": (here / "page.css").read_text(encoding="utf-8"),
    "/*PROGRAM*/": program,
    "/*SCRIPT*/": (here / "page.js").read_text(encoding="utf-8"),
}
for mark, text in parts.items():
    if "</script" in text.lower() or "</style" in text.lower():
        sys.exit(f"page.py: {mark} would end its element early")
    if page.count(mark) != 1:
        sys.exit(f"page.py: page.html must hold {mark} once")
    page = page.replace(mark, text)
out = pathlib.Path(sys.argv[2])
tmp = out.with_name(out.name + ".tmp")
tmp.write_text(page, encoding="utf-8")
tmp.replace(out)
