#include "workbook/xlsx_sheet.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace kamkes {
namespace {

constexpr std::size_t kWidest = 60; // a long title is cut off in view rather than widen its column

// Column letters: A..Z, AA..ZZ, AAA.. for the 0-based column `c`.
std::string columnName(std::size_t c) {
    std::string name;
    for (std::size_t n = c + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

// A width in characters as the spreadsheet keeps it: whole pixels of a 7-pixel digit plus 5
// pixels of margin, in whole 256ths of a character, written exactly (a 256th is 0.00390625).
std::string columnWidth(std::size_t characters) {
    const std::size_t pixels = characters * 7 + 5;
    const std::size_t n = pixels * 256 / 7; // 256ths
    std::string text = std::to_string(n / 256);
    if (const std::size_t part = n % 256 * 390625; part > 0) {
        std::string digits = std::to_string(part);
        digits.insert(0, 8 - digits.size(), '0');
        text += '.' + digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    return text;
}

// Whether text[k] starts a run of the form of the escape below, "_x" four hex digits "_".
bool looksEscaped(std::string_view text, std::size_t k) {
    if (text.size() - k < 7 || text[k + 1] != 'x' || text[k + 6] != '_') return false;
    for (std::size_t j = k + 2; j < k + 6; ++j) {
        if (!std::isxdigit(static_cast<unsigned char>(text[j]))) return false;
    }
    return true;
}

template <typename Out> void appendEscaped(Out& out, std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char ch = text[k];
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters in the spreadsheet's escape _xHHHH_: those XML cannot carry, and
            // CR, which an XML reader turns into LF; the underscore of a text that reads like the
            // escape is escaped itself, or a spreadsheet would decode the text.
            if ((u < 0x20 && ch != '\t' && ch != '\n') || (ch == '_' && looksEscaped(text, k))) {
                static constexpr char kHex[] = "0123456789ABCDEF";
                out += "_x00";
                out += kHex[u >> 4];
                out += kHex[u & 0xF];
                out += '_';
            } else {
                out += ch;
            }
        }
    }
}

// `<c r="B7"` for every cell: the column's part once per column, the row's digits once per row.
void appendTextCell(ByteBuffer& out, std::string_view cellStart, std::string_view row, std::string_view text,
                    int style) {
    out += cellStart;
    out += row;
    out += '"';
    if (style != 0) {
        out += " s=\"";
        out += std::to_string(style);
        out += '"';
    }
    const bool spaced = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    out += spaced ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">" : " t=\"inlineStr\"><is><t>";
    appendEscaped(out, text);
    out += "</t></is></c>";
}

void put(char*& p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
}

} // namespace

void appendXmlText(std::string& out, std::string_view text) { appendEscaped(out, text); }
void appendXmlText(ByteBuffer& out, std::string_view text) { appendEscaped(out, text); }

std::string_view worksheetPart(ByteBuffer& buffer, const ExportTable& sheet, bool selected) {
    std::size_t columns = sheet.columns.size();
    for (std::size_t r = 0; r < sheet.rowCount(); ++r) columns = std::max(columns, sheet.rowSize(r));
    std::vector<std::string> names, cellStarts;
    for (std::size_t c = 0; c < columns; ++c) {
        names.push_back(columnName(c));
        cellStarts.push_back("<c r=\"" + names.back());
    }
    // What follows a numeric cell's reference, by its decimals (-1: no display format).
    std::vector<std::string> numberStarts;
    for (int d = -1; d <= std::max(sheet.mostDecimals(), 0); ++d) {
        numberStarts.push_back(d < 0 ? "\"><v>" : "\" s=\"" + std::to_string(XlsxStyle::kFirstNumber + d) + "\"><v>");
    }

    // The sheet's data is written first, after room for the part's head: the column widths
    // there are known only once every cell has been seen.
    const std::size_t headRoom = 1024 + 96 * columns;
    buffer.clear();
    // about the markup of a numeric cell, and of a header cell
    buffer.room(headRoom + 48 * sheet.cellCount() + 80 * columns + 4096);
    buffer.commit(headRoom);

    std::vector<std::size_t> widths(columns, 0);
    buffer += "<sheetData><row r=\"1\">";
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        widths[c] = shownWidth(sheet.columns[c].header);
        appendTextCell(buffer, cellStarts[c], "1", sheet.columns[c].header, XlsxStyle::kHeader);
    }
    buffer += "</row>";
    CellText cell;
    for (std::size_t r = 0; r < sheet.rowCount(); ++r) {
        const std::string row = std::to_string(r + 2);
        buffer += "<row r=\"";
        buffer += row;
        buffer += "\">";
        for (std::size_t c = 0; c < sheet.rowSize(r); ++c) {
            sheet.cell(r, c, cell);
            if (cell.kind == ExportCell::Kind::Empty) continue;
            widths[c] = std::max(widths[c], shownWidth(cell));
            if (cell.numeric()) {
                const std::string_view start = cellStarts[c];
                const std::string_view style = numberStarts[static_cast<std::size_t>(cell.decimals + 1)];
                const std::string_view text = cell.text();
                char* p = buffer.room(start.size() + row.size() + style.size() + text.size() + 8);
                char* const begin = p;
                put(p, start);
                put(p, row);
                put(p, style);
                put(p, text);
                put(p, "</v></c>");
                buffer.commit(static_cast<std::size_t>(p - begin));
            } else if (!cell.text().empty()) { // an empty text is an empty cell
                appendTextCell(buffer, cellStarts[c], row, cell.text(), cell.decimals >= 0 ? XlsxStyle::kNotFinite : 0);
            }
        }
        buffer += "</row>";
    }

    std::size_t total = 0;
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        widths[c] = std::min(widths[c], kWidest) + 2;
        total += widths[c];
    }
    const bool fitsAcross = total <= 260; // printed one page wide, at half size or more
    buffer += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
              "footer=\"0.3\"/><pageSetup paperSize=\"9\" ";
    if (fitsAcross) buffer += "fitToHeight=\"0\" ";
    buffer += "orientation=\"landscape\"/></worksheet>";

    std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    if (fitsAcross) head += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    head += "<dimension ref=\"A1";
    if (columns > 1 || sheet.rowCount() > 0) {
        head += ':' + (names.empty() ? std::string("A") : names.back()) + std::to_string(sheet.rowCount() + 1);
    }
    head += "\"/><sheetViews><sheetView ";
    if (selected) head += "tabSelected=\"1\" ";
    head += "workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
            "<selection pane=\"bottomLeft\"/></sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    if (!sheet.columns.empty()) {
        head += "<cols>";
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            const std::string n = std::to_string(c + 1);
            head += "<col min=\"" + n + "\" max=\"" + n + "\" width=\"" + columnWidth(widths[c]) + "\" customWidth=\"1\"/>";
        }
        head += "</cols>";
    }
    // 96 bytes bound one column's element, 1024 the rest
    if (head.size() > headRoom) throw std::logic_error("worksheet head larger than its room");
    char* const start = buffer.data() + (headRoom - head.size());
    std::memcpy(start, head.data(), head.size());
    return {start, buffer.size() - (headRoom - head.size())};
}

} // namespace kamkes
