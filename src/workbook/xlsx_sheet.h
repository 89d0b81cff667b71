// The markup of one worksheet of a workbook (SpreadsheetML): numbers as numbers with a display
// format of their decimals, texts in their cells, empty cells left out; columns as wide as their
// numbers, a header that wraps its words (or stands upright where that makes the sheet much
// narrower); the header row and the key columns frozen, a filter over the table, and pages that
// repeat the header row and key columns, fitted across as few pages as keep the print legible.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "workbook/workbook.h"
#include "zip/byte_buffer.h"

namespace kamkes {

// The cell formats every sheet refers to (indexes into the workbook's list of formats).
struct XlsxStyle {
    static constexpr int kHeader = 1;       // bold, centred, its words wrapped, a rule below
    static constexpr int kNotFinite = 2;    // NaN, Inf, -Inf in a column of numbers
    static constexpr int kHeaderUpright = 3; // the header turned to read upwards
    static constexpr int kWrapped = 4;      // a text longer than its column, wrapped
    static constexpr int kFirstNumber = 5;  // then one per count of decimals: kFirstNumber + decimals
};

// The worksheet part of `sheet`, written into `buffer` (whatever it held is dropped); the bytes
// returned are the buffer's. `selected` marks the sheet shown on opening. A sheet with charts
// refers to its drawing as its relationship "rId1".
std::string_view worksheetPart(ByteBuffer& buffer, const WorkbookSheet& sheet, bool selected);

// Column letters: A..Z, AA..ZZ, AAA.. for the 0-based column `c`.
std::string columnLetters(std::size_t c);

// Where the charts of a sheet of charts stand: the cells the chart `k` spans (0-based, the last
// ones not included).
struct ChartCells {
    int fromColumn, fromRow, toColumn, toRow;
};
ChartCells chartCells(const SheetLayout& layout, std::size_t k);

// What every part of the package begins with, and the namespace of the relationships between
// parts.
inline constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
inline constexpr std::string_view kRelationshipsNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A text (UTF-8) as XML character data that reads back as itself: markup characters as entities;
// control characters but tab and line feed (a carriage return too, which an XML reader turns into
// a line feed) and the noncharacters U+FFFE and U+FFFF in the workbook's own escape _xHHHH_, and
// an underscore that would read as one as _x005F_; a byte that is not UTF-8 as U+FFFD.
void appendXmlText(std::string& out, std::string_view text);
void appendXmlText(ByteBuffer& out, std::string_view text);

} // namespace kamkes
