#!/bin/sh
# Renders an HTML page written by `kamkes --html FILE` for a person to look at:
# - FILE.pdf, the page printed on A4 as its print style sheet lays it out (the data file and the
#   test at the top of every page, the page's number out of all at the bottom), by WeasyPrint,
#   made for printing HTML with paged media: the example in about 15 s, a page of 40 tests (the
#   benchmark, 250 pages) in some minutes, where a headless Chromium never finished;
# - FILE.png, the top of the page as a headless Chromium window of WIDTHxHEIGHT pixels shows it
#   (default 1200x1600; 390x1600 is a phone).
# `pdftoppm -r 50 -png FILE.pdf page` then gives one PNG per printed page.
# Usage: tools/render_page.sh FILE.html [WIDTHxHEIGHT]
# Needs Debian's weasyprint for the PDF and chromium for the PNG (either is skipped, with a
# message, when missing); not part of the build.
set -eu

if [ "$#" -lt 1 ] || [ "$#" -gt 2 ]; then
    echo "usage: $0 FILE.html [WIDTHxHEIGHT]" >&2
    exit 2
fi
page=$1
size=$(echo "${2:-1200x1600}" | tr x ,)
[ -f "$page" ] || { echo "$0: no such file: $page" >&2; exit 1; }
weasyprint=$(command -v weasyprint || true)
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$weasyprint" ] && [ -z "$browser" ]; then
    echo "$0: neither weasyprint nor chromium found (apt-get install weasyprint chromium)" >&2
    exit 1
fi

base="${page%.html}"
png=$(realpath -m "$base.png")
pdf=$(realpath -m "$base.pdf")
written() {
    [ -s "$1" ] || { echo "$0: nothing written for $1" >&2; exit 1; }
    echo "$1"
}
if [ -n "$weasyprint" ]; then
    rm -f "$pdf"
    # Quiet: it names every rule of the screen's style it does not know.
    "$weasyprint" --quiet --media-type print "$page" "$pdf"
    written "$pdf"
else
    echo "$0: weasyprint not found, no PDF (apt-get install weasyprint)" >&2
fi
if [ -n "$browser" ]; then
    profile=$(mktemp -d)
    trap 'rm -rf "$profile"' EXIT
    rm -f "$png"
    "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --hide-scrollbars --user-data-dir="$profile" --window-size="$size" --screenshot="$png" \
        "file://$(realpath "$page")" >/dev/null 2>&1
    written "$png"
else
    echo "$0: chromium not found, no PNG (apt-get install chromium)" >&2
fi
