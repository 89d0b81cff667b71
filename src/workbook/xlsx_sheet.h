// The markup of one worksheet of a workbook (SpreadsheetML): a frozen header row, columns as wide
// as their contents, numbers as numbers with a display format of their decimals, texts in their
// cells, empty cells left out; printed on A4 across with the header row on every page.
#pragma once

#include <string>
#include <string_view>

#include "export/export_table.h"
#include "zip/byte_buffer.h"

namespace kamkes {

// The cell formats every sheet refers to (indexes into the workbook's list of formats).
struct XlsxStyle {
    static constexpr int kHeader = 1;
    static constexpr int kNotFinite = 2;   // NaN, Inf, -Inf in a column of numbers
    static constexpr int kFirstNumber = 3; // then one per count of decimals: kFirstNumber + decimals
};

// The worksheet part of `sheet`, written into `buffer` (whatever it held is dropped); the bytes
// returned are the buffer's. `selected` marks the sheet shown on opening.
std::string_view worksheetPart(ByteBuffer& buffer, const ExportTable& sheet, bool selected);

// A text as XML character data: markup characters as entities, control characters but tab and
// line feed in the workbook's own escape _xHHHH_ (an underscore that would read as one: _x005F_).
void appendXmlText(std::string& out, std::string_view text);
void appendXmlText(ByteBuffer& out, std::string_view text);

} // namespace kamkes
