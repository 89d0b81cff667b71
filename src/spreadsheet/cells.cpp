/*
 * Lookups and conversions over the stored cells. Rows and cells are found by binary search, which
 * works only while each vector stays sorted ascending, as SheetBuilder keeps them; sheets are
 * found by a linear scan. HeldBytes enforces a reading's byte budget and one cell's text length by
 * throwing SpreadsheetError. Cell names convert both ways between letters-plus-number and 1-based
 * row and column, and a day serial becomes a yyyy-mm-dd string.
 */
#include "spreadsheet/cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "report/messages.h"

namespace kamkes {

const SheetRow* Sheet::findRow(int row) const {
    const auto it = std::lower_bound(rows.begin(), rows.end(), row,
                                     [](const SheetRow& r, int n) { return r.row < n; });
    return it != rows.end() && it->row == row ? &*it : nullptr;
}

const Cell* findCell(const SheetRow& row, int column) {
    const auto it = std::lower_bound(row.cells.begin(), row.cells.end(), column,
                                     [](const Cell& c, int n) { return c.column < n; });
    return it != row.cells.end() && it->column == column ? &*it : nullptr;
}

const Sheet* Spreadsheet::findSheet(std::string_view name) const {
    for (const Sheet& s : sheets) {
        // With two sheets of one name, the first in workbook order wins.
        if (s.name == name) return &s;
    }
    return nullptr;
}

void HeldBytes::take(std::size_t bytes) {
    // Written as a subtraction so that held_ + bytes cannot wrap; held_ never passes kMostHeld,
    // since only this method raises it. The limit reaches the message in units of 2^20 bytes.
    if (bytes > kMostHeld - held_) throw SpreadsheetError(msg::bookTooLarge(kMostHeld >> 20));
    held_ += bytes;
}

void HeldBytes::checkText(std::size_t size, std::size_t more) {
    // more is tested first, so kMostCellText - more cannot wrap below zero.
    if (more > kMostCellText || size > kMostCellText - more) {
        throw SpreadsheetError(msg::cellTextTooLong(kMostCellText / 4));
    }
}

std::string columnLetters(int column) {
    std::string letters;
    // Base 26 with no zero digit: column 28 gives 'B' from 27 % 26, then n = 1 gives 'A', so "AB".
    // A column below 1 gives an empty string.
    for (int n = column; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

std::string cellName(int row, int column) { return columnLetters(column) + std::to_string(row); }

bool parseCellName(std::string_view name, int& row, int& column) {
    std::size_t i = 0;
    long c = 0;
    // Stopping once c passes kMostColumns keeps c * 26 from overflowing, and the bound check below
    // then rejects it. Lowercase letters end the letters. "AB12" gives c = 1, then 28.
    while (i < name.size() && name[i] >= 'A' && name[i] <= 'Z' && c <= kMostColumns) {
        c = c * 26 + (name[i] - 'A' + 1);
        ++i;
    }
    long r = 0;
    const std::size_t digits = i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && r <= kMostRows) {
        r = r * 10 + (name[i] - '0');
        ++i;
    }
    // digits marks where the letters ended. No letters, no digits, trailing characters or an
    // out-of-bounds value fails and leaves row and column untouched.
    if (digits == 0 || i == digits || i != name.size() || c > kMostColumns || r < 1 || r > kMostRows) {
        return false;
    }
    row = static_cast<int>(r);
    column = static_cast<int>(c);
    return true;
}

std::string dateFromSerial(double serial, bool from1904) {
    // The negated test also sends NaN to "?".
    if (!(serial > -1e7 && serial < 1e7)) return "?";
    // floor puts a negative serial with a fraction on the earlier day, not toward zero.
    long days = static_cast<long>(std::floor(serial));
    // Days since 1970-01-01. The 1900 count takes 1900 for a leap year: its day 60 is a
    // 29 February that never was, and the days before it are one off.
    if (from1904) {
        days -= 24107;
    } else {
        days -= (days < 61) ? 25568 : 25569;
    }
    // Civil date from days (proleptic Gregorian calendar).
    const long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04ld-%02ld-%02ld", y, m, d);
    return buf;
}

} // namespace kamkes
