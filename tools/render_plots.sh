#!/bin/sh
# Renders SVG plots written by `kamkes --plots DIR` to PNG with a headless Chromium, to check how a
# browser shows them. Usage: tools/render_plots.sh FILE.svg... (each FILE.svg gives FILE.png).
# Needs Debian's chromium (apt-get install chromium); not part of the build or the tests.
set -eu

if [ "$#" -eq 0 ]; then
    echo "usage: $0 FILE.svg..." >&2
    exit 2
fi
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
    echo "$0: chromium not found (apt-get install chromium)" >&2
    exit 1
fi

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
for svg in "$@"; do
    png="${svg%.svg}.png"
    # The window takes the size the plot gives itself.
    size=$(sed -n 's/^<svg [^>]*width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1,\2/p' "$svg" | head -n 1)
    "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --hide-scrollbars --user-data-dir="$profile" --screenshot="$(realpath -m "$png")" \
        --window-size="${size:-1100,930}" "file://$(realpath "$svg")" >/dev/null 2>&1
    [ -s "$png" ] || { echo "$0: no image for $svg" >&2; exit 1; }
    echo "$png"
done
