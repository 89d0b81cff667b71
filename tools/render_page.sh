#!/bin/sh
# Renders an HTML page written by `kamkes --html FILE` with a headless Chromium, for a person to
# look at: FILE.png, the top of the page as a browser window of WIDTHxHEIGHT pixels shows it
# (default 1200x1600; 390x1600 is a phone), and FILE.pdf, the page printed on A4 as the print
# style sheet lays it out. `pdftoppm -r 50 -png FILE.pdf page` then gives one PNG per printed page.
# Usage: tools/render_page.sh FILE.html [WIDTHxHEIGHT]
# Needs Debian's chromium (apt-get install chromium); not part of the build or the tests.
set -eu

if [ "$#" -lt 1 ] || [ "$#" -gt 2 ]; then
    echo "usage: $0 FILE.html [WIDTHxHEIGHT]" >&2
    exit 2
fi
page=$1
size=$(echo "${2:-1200x1600}" | tr x ,)
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
    echo "$0: chromium not found (apt-get install chromium)" >&2
    exit 1
fi
[ -f "$page" ] || { echo "$0: no such file: $page" >&2; exit 1; }

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
base="${page%.html}"
png=$(realpath -m "$base.png")
pdf=$(realpath -m "$base.pdf")
url="file://$(realpath "$page")"
run() {
    "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --hide-scrollbars --user-data-dir="$profile" "$@" "$url" >/dev/null 2>&1
}
run --window-size="$size" --screenshot="$png"
run --no-pdf-header-footer --print-to-pdf="$pdf"
for f in "$png" "$pdf"; do
    [ -s "$f" ] || { echo "$0: nothing written for $f" >&2; exit 1; }
    echo "$f"
done
