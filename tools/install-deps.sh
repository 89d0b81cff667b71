#!/usr/bin/env bash
# Installs with apt-get what this machine lacks to build and test kamkes (nothing when all is
# there): compiler, CMake, GoogleTest, Python with openpyxl, libdeflate, groff and man for the
# manual-page tests, and less to read the wide report. With the argument "checked", also clang
# and its runtime for the sanitizer and fuzz builds; with "render", what tools/render_page.sh and
# tools/render_plots.sh use (chromium, poppler-utils), with which the test of the
# printed page runs instead of being skipped. README.md names the same packages.
set -euo pipefail

need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
# An XML parser that owes nothing to the program checks the HTML page (tests/export_html_test.cpp).
command -v python3 >/dev/null 2>&1 || need+=(python3)
# The manual-page tests render man/kamkes.1 with groff and man.
command -v groff >/dev/null 2>&1 || need+=(groff-base)
command -v man >/dev/null 2>&1 || need+=(man-db)
# The test of a signal at a chosen moment of a run delivers it with strace.
command -v strace >/dev/null 2>&1 || need+=(strace)
# The compressor of the workbook (--xlsx), and the reader its test checks the workbook with.
[ -f /usr/include/libdeflate.h ] || need+=(libdeflate-dev)
# The XML parser of an input workbook (.xlsx, .ods).
[ -f /usr/include/expat.h ] || need+=(libexpat1-dev)
/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1 || need+=(python3-openpyxl)
# The pager the README and make run suggest for reading the report (lines of up to 132 columns).
command -v less >/dev/null 2>&1 || need+=(less)
if [ "${1:-}" = checked ]; then
  command -v clang++ >/dev/null 2>&1 || need+=(clang)
  dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || need+=(libclang-rt-14-dev)
fi
if [ "${1:-}" = render ]; then
  command -v chromium >/dev/null 2>&1 || need+=(chromium)
  command -v pdftotext >/dev/null 2>&1 || need+=(poppler-utils)
fi
[ ${#need[@]} -eq 0 ] && exit 0

if [ "$(id -u)" != 0 ]; then
  echo "kamkes needs these packages: ${need[*]} (apt-get install them as root)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${need[@]}"
