#!/bin/sh
# Renders an HTML page written by `kamkes --html FILE` for a person to look at, with a headless
# Chromium (Debian's chromium), the browser most readers print the page with:
# - FILE.pdf, the page printed on A4 as its print style sheet lays it out (the data file and the
#   part at the top of every page, the page's number out of all at the bottom; the readings as
#   lines of text in columns): the example in a few seconds, a page of 40 tests (the benchmark,
#   about 210 pages) in well under a minute;
# - FILE.png, the top of the page as a window of WIDTHxHEIGHT pixels shows it (default
#   1200x1600; 390x1600 is a phone).
# `pdftoppm -r 50 -png FILE.pdf page` then gives one PNG per printed page.
# Usage: tools/render_page.sh FILE.html [WIDTHxHEIGHT]
# Not part of the build (tools/install-deps.sh render installs chromium and poppler-utils).
set -eu

if [ "$#" -lt 1 ] || [ "$#" -gt 2 ]; then
    echo "usage: $0 FILE.html [WIDTHxHEIGHT]" >&2
    exit 2
fi
page=$1
size=$(echo "${2:-1200x1600}" | tr x ,)
[ -f "$page" ] || { echo "$0: no such file: $page" >&2; exit 1; }
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "$0: chromium not found (apt-get install chromium)" >&2; exit 1; }

base="${page%.html}"
png=$(realpath -m "$base.png")
pdf=$(realpath -m "$base.pdf")
url="file://$(realpath "$page")"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
# A browser that hangs is stopped after ten minutes, with a message.
chrome() {
    status=0
    timeout 600 "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" "$@" >/dev/null 2>&1 || status=$?
    [ "$status" -ne 124 ] || { echo "$0: chromium did not finish in 10 minutes" >&2; exit 1; }
}
written() {
    [ -s "$1" ] || { echo "$0: nothing written for $1" >&2; exit 1; }
    echo "$1"
}
rm -f "$pdf" "$png"
chrome --no-pdf-header-footer --print-to-pdf="$pdf" "$url"
written "$pdf"
chrome --hide-scrollbars --window-size="$size" --screenshot="$png" "$url"
written "$png"
