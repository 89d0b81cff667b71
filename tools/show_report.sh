#!/bin/sh
# Shows the first lines of a report written in code page 857 so that they read right in the
# terminal: converted to the encoding of the user's locale and cut to the terminal's width; then
# where the whole report is and how to read it.
# Usage: tools/show_report.sh REPORT [LINES]   (LINES: 24 when not given)
set -eu
report=$1
lines=${2:-24}
width=$(tput cols 2>/dev/null || true)
case $width in '' | *[!0-9]*) width=80 ;; esac
charset=$(locale charmap 2>/dev/null || true)
[ -n "$charset" ] || charset=ANSI_X3.4-1968
total=$(wc -l <"$report")
full=$(cd "$(dirname "$report")" && pwd)/$(basename "$report")

echo
echo "The first $lines of $total lines of the report, cut to $width columns:"
echo
# One byte is one column in code page 857, so the cut comes before the conversion.
head -n "$lines" "$report" | cut -c "1-$width" | iconv -f CP857 -t "$charset//TRANSLIT"
echo
echo "The whole report: $full"
echo "It is in code page 857; to read it in a UTF-8 terminal:"
echo "  iconv -f CP857 -t UTF-8 '$full' | less -S"
