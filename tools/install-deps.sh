#!/usr/bin/env bash
# Installs with apt-get what this machine lacks to build and test kamkes (nothing when all is
# there): compiler, CMake, GoogleTest, Python with openpyxl, libdeflate, groff and man for the
# manual-page tests, and less to read the wide report. With the argument "checked", also clang
# and its runtime for the sanitizer and fuzz builds; with "render", what tools/render_page.sh and
# tools/render_plots.sh use (chromium, poppler-utils), with which the test of the
# printed page runs instead of being skipped; with "web", what make web and the browser test
# need (emscripten with node's acorn, the source packages of libdeflate and expat, chromium, npm,
# and the browser driver of web/package-lock.json); with "run", only what building and running the
# program needs (make run). README.md names the same packages.
set -euo pipefail

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
# The compressor of the workbook (--xlsx), and the reader its test checks the workbook with.
[ -f /usr/include/libdeflate.h ] || need+=(libdeflate-dev)
# The XML parser of an input workbook (.xlsx, .ods).
[ -f /usr/include/expat.h ] || need+=(libexpat1-dev)
# The pager the README and make run suggest for reading the report (lines of up to 132 columns).
command -v less >/dev/null 2>&1 || need+=(less)
if [ "${1:-}" != run ]; then
  [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
  # An XML parser that owes nothing to the program checks the HTML page (tests/export_html_test.cpp).
  command -v python3 >/dev/null 2>&1 || need+=(python3)
  # The manual-page tests render man/kamkes.1 with groff and man.
  command -v groff >/dev/null 2>&1 || need+=(groff-base)
  command -v man >/dev/null 2>&1 || need+=(man-db)
  # The test of a signal at a chosen moment of a run delivers it with strace.
  command -v strace >/dev/null 2>&1 || need+=(strace)
  /usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1 || need+=(python3-openpyxl)
fi
if [ "${1:-}" = checked ]; then
  command -v clang++ >/dev/null 2>&1 || need+=(clang)
  dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || need+=(libclang-rt-14-dev)
fi
if [ "${1:-}" = render ]; then
  command -v chromium >/dev/null 2>&1 || need+=(chromium)
  command -v pdftotext >/dev/null 2>&1 || need+=(poppler-utils)
fi
web_src=no
if [ "${1:-}" = web ]; then
  command -v emcc >/dev/null 2>&1 || need+=(emscripten)
  # emcc's JavaScript optimizer runs on node and needs acorn (NODE_PATH=/usr/share/nodejs).
  [ -f /usr/share/nodejs/acorn/package.json ] || need+=(node-acorn)
  command -v npm >/dev/null 2>&1 || need+=(npm)
  command -v chromium >/dev/null 2>&1 || need+=(chromium)
  # apt-get source unpacks with dpkg-source, from the deb-src lines of Debian's archive.
  command -v dpkg-source >/dev/null 2>&1 || need+=(dpkg-dev)
  apt-cache showsrc libdeflate 2>/dev/null | grep -q '^Package:' || web_src=yes
fi
# npm's packages of the browser test, as web/package-lock.json pins them.
web_npm() {
  [ "${1:-}" = web ] || return 0
  local web; web="$(dirname "$0")/../web"
  [ -d "$web/node_modules/puppeteer-core" ] || (cd "$web" && npm ci --no-audit --no-fund)
}
if [ ${#need[@]} -eq 0 ] && [ $web_src = no ]; then web_npm "${1:-}"; exit 0; fi

if [ "$(id -u)" != 0 ]; then
  echo "kamkes needs these packages: ${need[*]} (apt-get install them as root)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ $web_src = yes ]; then
  # The source packages of the archive the machine installs from.
  sed -n 's/^Types: deb$/Types: deb-src/p; /^URIs:\|^Suites:\|^Components:\|^Signed-By:\|^$/p' \
    /etc/apt/sources.list.d/debian.sources > /etc/apt/sources.list.d/kamkes-deb-src.sources
fi
apt-get update -q
[ ${#need[@]} -eq 0 ] || apt-get install -y -q "${need[@]}"
web_npm "${1:-}"
