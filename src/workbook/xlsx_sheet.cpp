#include "workbook/xlsx_sheet.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "report/text_encoding.h"

namespace kamkes {
namespace {

// A text longer than this many characters wraps in its column rather than widen it.
constexpr std::size_t kWidest = 45;

// Screen pixels of the default font (11-point Calibri): a digit is 7 wide, a column of n
// characters n·7 + 5; a line of text is 20 high (15 pt).
constexpr int kDigitPx = 7, kLinePx = 20;
constexpr int kCellPaddingPx = 6;  // left and right of a cell's text
constexpr int kFilterButtonPx = 17; // the filter button at the bottom right of a header cell

// The width of an A4 page less margins of a quarter inch left and right, in pixels at 96 to the
// inch: 11.69 and 8.27 inches across, landscape and portrait.
constexpr int kLandscapePx = 1074, kPortraitPx = 746;
// A sheet too wide for a page is printed one page wide when that keeps its print at half its size
// or more (an 11-point font at 5.5 points); a wider one is spread over as few pages as keep it at
// this share of its size or more (at about 7 points).
constexpr double kOnePageScale = 0.5, kSmallestScale = 0.6;

// A sheet of charts: each chart spans this many columns of kChartColumnChars characters, with a
// column between neighbours, and a block of kChartBlockRows rows less one above and one below
// (no chart touches the edge of a page); two blocks of rows to a page.
constexpr int kChartColumns = 8, kChartColumnChars = 9, kChartBlockRows = 18;
constexpr int kChartRowsPerPage = 2;

int columnPx(std::size_t characters) { return static_cast<int>(characters) * kDigitPx + 5; }

// Characters of a column at least `px` pixels wide.
std::size_t charactersFor(int px) { return static_cast<std::size_t>(std::max(0, px - 5 + kDigitPx - 1) / kDigitPx); }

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

// _xHHHH_ of a character, read back by every spreadsheet program as the character itself.
template <typename Out> void appendEscapeOf(Out& out, char32_t cp) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "_x";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
    out += '_';
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// True when the text at i reads as an escape _xHHHH_: its underscore must then be escaped itself.
bool startsEscape(std::string_view text, std::size_t i) {
    if (text.size() - i < 7 || text[i + 1] != 'x' || text[i + 6] != '_') return false;
    return isHex(text[i + 2]) && isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5]);
}

template <typename Out> void appendEscaped(Out& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char ch = text[i];
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x20 && u < 0x7F) {
            switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '_':
                if (startsEscape(text, i)) appendEscapeOf(out, U'_');
                else out += ch;
                break;
            default: out += ch;
            }
            ++i;
            continue;
        }
        // Tab and line feed stay; the other control characters (a carriage return too, which an
        // XML reader turns into a line feed) and the noncharacters U+FFFE and U+FFFF, which XML
        // cannot carry, in the escape; a byte that is not UTF-8 as U+FFFD.
        const CodePoint c = codePointAt(text, i);
        const char32_t v = c.value;
        if (v == U'\t' || v == U'\n') {
            out += ch;
        } else if (v < 0x20 || v == 0xFFFE || v == 0xFFFF) {
            appendEscapeOf(out, v);
        } else if (v == 0xFFFD && c.length == 1) {
            out += "\xEF\xBF\xBD";
        } else {
            out += text.substr(i, c.length);
        }
        i += c.length;
    }
}

// `<c r="B7"` for every cell: the column's part once per column, the row's digits once per row.
template <typename Out>
void appendTextCell(Out& out, std::string_view cellStart, std::string_view row, std::string_view text, int style) {
    out += cellStart;
    if (!row.empty()) {
        out += row;
        out += '"';
    }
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

// The advance of a character of the bold font (11-point Calibri), in thousandths of its size;
// the plain font is about a twentieth narrower. Close enough to break a text into lines as the
// programs do, with a little to spare.
int boldThousandths(char32_t c) {
    static constexpr short kUpper[] = {606, 561, 529, 630, 488, 459, 637, 631, 267, 331, 547, 423, 874,
                                       659, 676, 532, 686, 563, 473, 495, 653, 591, 906, 551, 520, 478};
    static constexpr short kLower[] = {494, 537, 418, 537, 503, 316, 474, 537, 246, 255, 480, 246, 813,
                                       537, 538, 537, 537, 355, 399, 347, 537, 473, 745, 459, 474, 397};
    if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
    if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
    if (c >= '0' && c <= '9') return 507;
    switch (c) {
    case ' ': return 226;
    case '(': case ')': case '[': case ']': return 312;
    case '.': case ',': case ':': case ';': case '\'': case 0xB7 /* · */: return 267;
    case '-': return 306;
    case '/': return 397;
    case '%': return 729;
    case 0xB2 /* ² */: case 0xB0 /* ° */: return 347;
    case 0x130 /* İ */: return 267;
    case 0x15E /* Ş */: return 473;
    case 0x11E /* Ğ */: return 637;
    case 0xDC /* Ü */: return 653;
    case 0xD6 /* Ö */: return 676;
    case 0xC7 /* Ç */: return 529;
    case 0x131 /* ı */: return 246;
    case 0x15F /* ş */: return 399;
    case 0x11F /* ğ */: return 474;
    case 0xFC /* ü */: return 537;
    case 0xF6 /* ö */: return 538;
    case 0xE7 /* ç */: return 418;
    default: return 560;
    }
}

// The words of a text (split at blanks), each in pixels of the bold font or of the plain one.
std::vector<int> wordWidths(std::string_view text, bool bold) {
    std::vector<int> words;
    long long thousandths = 0; // of the font's 14.67 pixels
    const auto endWord = [&] {
        if (thousandths > 0) {
            words.push_back(static_cast<int>(std::min<long long>((thousandths * (bold ? 20 : 19) * 1467 / 20 + 99999) / 100000, 1 << 20)));
        }
        thousandths = 0;
    };
    for (std::size_t k = 0; k < text.size();) {
        const auto b = static_cast<unsigned char>(text[k]);
        char32_t c = b;
        std::size_t n = 1;
        if (b >= 0xC0 && b < 0xE0 && k + 1 < text.size()) {
            c = static_cast<char32_t>(((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[k + 1]) & 0x3Fu));
            n = 2;
        } else if (b >= 0xE0) {
            c = 0xFFFF; // a wider character: taken at the default
            n = b >= 0xF0 ? 4 : 3;
        }
        k += n;
        if (c == ' ') endWord();
        else thousandths += boldThousandths(c);
    }
    endWord();
    return words;
}

int widest(const std::vector<int>& words) { return words.empty() ? 0 : *std::max_element(words.begin(), words.end()); }

// Lines of a text's words wrapped into `px` pixels (a word longer than a line is broken across
// lines), with blanks of `blankPx` between words.
int wrappedLines(const std::vector<int>& words, int px, int blankPx = 4) {
    px = std::max(px, 1);
    int lines = words.empty() ? 1 : 0;
    int used = 0;
    for (const int w : words) {
        if (lines > 0 && used + blankPx + w <= px) {
            used += blankPx + w;
        } else {
            const int spans = std::max((w + px - 1) / px, 1);
            lines += spans;
            used = w - (spans - 1) * px;
        }
    }
    return lines;
}

std::string decimalText(double v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// The cell reference of 0-based column c and 1-based row r.
std::string cellName(std::size_t c, std::size_t r) { return columnLetters(c) + std::to_string(r); }

// What a pass over the cells finds out about each column.
struct ColumnSeen {
    std::size_t data = 0;    // characters of the widest cell as shown
    bool texts = false;      // a text that is not the mark of a number that is not finite
};

// The columns' widths, the header's height and turn, and the pages of a table.
struct Plan {
    std::vector<std::size_t> widths; // characters
    bool upright = false;            // the headers of the columns of numbers read upwards
    std::vector<bool> turned;        // [column] its header stands upright
    double headerPoints = 0.0;       // height of the header row; 0: one line
    bool portrait = false;
    int pagesAcross = 1;
};

Plan planColumns(const ExportTable& table, const std::vector<ColumnSeen>& seen, const SheetLayout& layout) {
    const std::size_t n = table.columns.size();
    const int button = layout.autoFilter ? kFilterButtonPx : 0;
    std::vector<std::vector<int>> words(n);
    std::vector<std::size_t> flat(n), upright(n);
    int tallest = 0; // the longest word of an upright header, in pixels
    for (std::size_t c = 0; c < n; ++c) {
        words[c] = wordWidths(table.columns[c].header, true);
        const int wordPx = widest(words[c]);
        flat[c] = std::max(seen[c].data + 2, charactersFor(wordPx + kCellPaddingPx));
        if (!seen[c].texts) tallest = std::max(tallest, wordPx);
    }
    // A header stands at the top of its cell and leaves the filter button the foot of it: a line
    // below a header that lies, the room of the button below one that stands upright. Upright, a
    // header wraps its words at the height of its longest word, its lines side by side.
    const int uprightPx = tallest + kCellPaddingPx + button + 4;
    int flatPx = 0, turnedPx = 0;
    for (std::size_t c = 0; c < n; ++c) {
        upright[c] = flat[c];
        if (!seen[c].texts) {
            const int lines = wrappedLines(words[c], tallest);
            upright[c] = std::max(seen[c].data + 2, charactersFor(lines * kLinePx + kCellPaddingPx));
        }
        flatPx += columnPx(flat[c]);
        turnedPx += columnPx(upright[c]);
    }

    Plan plan;
    // Upright headers only where the sheet is wider than a page and they take a quarter off it.
    plan.upright = flatPx > kLandscapePx && turnedPx * 4 <= flatPx * 3;
    plan.widths = plan.upright ? upright : flat;
    plan.turned.assign(n, false);
    int lines = 1;
    for (std::size_t c = 0; c < n; ++c) {
        plan.turned[c] = plan.upright && !seen[c].texts;
        if (!plan.turned[c]) {
            lines = std::max(lines, wrappedLines(words[c], columnPx(plan.widths[c]) - kCellPaddingPx));
        }
    }
    if (layout.autoFilter) ++lines;
    plan.headerPoints = lines > 1 ? 15.0 * lines : 0.0;
    if (plan.upright) plan.headerPoints = std::max(plan.headerPoints, uprightPx * 0.75);

    int totalPx = 0, keysPx = 0;
    for (std::size_t c = 0; c < n; ++c) {
        totalPx += columnPx(plan.widths[c]);
        if (static_cast<int>(c) < layout.titleColumns) keysPx += columnPx(plan.widths[c]);
    }
    plan.portrait = totalPx <= kPortraitPx;
    const int page = plan.portrait ? kPortraitPx : kLandscapePx;
    if (totalPx > page && page < kOnePageScale * totalPx) {
        const double room = page / kSmallestScale - keysPx; // of a page, beside the key columns
        plan.pagesAcross = static_cast<int>(std::ceil((totalPx - keysPx) / std::max(room, 1.0)));
    }
    return plan;
}

// The frozen panes of the view, as the spreadsheet programs write them.
std::string frozenPanes(int rows, int columns) {
    if (rows <= 0 && columns <= 0) return {};
    const std::string corner = cellName(static_cast<std::size_t>(std::max(columns, 0)),
                                        static_cast<std::size_t>(std::max(rows, 0)) + 1);
    if (columns <= 0) {
        return "<pane ySplit=\"" + std::to_string(rows) + "\" topLeftCell=\"" + corner +
               "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\"/>";
    }
    if (rows <= 0) {
        return "<pane xSplit=\"" + std::to_string(columns) + "\" topLeftCell=\"" + corner +
               "\" activePane=\"topRight\" state=\"frozen\"/><selection pane=\"topRight\"/>";
    }
    const std::string right = cellName(static_cast<std::size_t>(columns), 1);
    const std::string below = cellName(0, static_cast<std::size_t>(rows) + 1);
    return "<pane xSplit=\"" + std::to_string(columns) + "\" ySplit=\"" + std::to_string(rows) +
           "\" topLeftCell=\"" + corner + "\" activePane=\"bottomRight\" state=\"frozen\"/>"
           "<selection pane=\"topRight\" activeCell=\"" + right + "\" sqref=\"" + right + "\"/>"
           "<selection pane=\"bottomLeft\" activeCell=\"" + below + "\" sqref=\"" + below + "\"/>"
           "<selection pane=\"bottomRight\" activeCell=\"" + corner + "\" sqref=\"" + corner + "\"/>";
}

} // namespace

std::string columnLetters(std::size_t c) {
    std::string name;
    for (std::size_t n = c + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

ChartCells chartCells(const SheetLayout& layout, std::size_t k) {
    const auto across = static_cast<std::size_t>(std::max(layout.chartsAcross, 1));
    const int column = static_cast<int>(k % across) * (kChartColumns + 1);
    const int row = static_cast<int>(k / across) * kChartBlockRows;
    return {column, row + 1, column + kChartColumns, row + kChartBlockRows - 1};
}

void appendXmlText(std::string& out, std::string_view text) { appendEscaped(out, text); }
void appendXmlText(ByteBuffer& out, std::string_view text) { appendEscaped(out, text); }

std::string_view worksheetPart(ByteBuffer& buffer, const WorkbookSheet& ws, bool selected) {
    const ExportTable& sheet = ws.table;
    const SheetLayout& layout = ws.layout;
    std::size_t columns = sheet.columns.size();
    for (std::size_t r = 0; r < sheet.rowCount(); ++r) columns = std::max(columns, sheet.rowSize(r));
    std::vector<std::string> names, cellStarts;
    for (std::size_t c = 0; c < columns; ++c) {
        names.push_back(columnLetters(c));
        cellStarts.push_back("<c r=\"" + names.back());
    }
    // What follows a numeric cell's reference, by its decimals (-1: no display format).
    std::vector<std::string> numberStarts;
    for (int d = -1; d <= std::max(sheet.mostDecimals(), 0); ++d) {
        numberStarts.push_back(d < 0 ? "><v>" : " s=\"" + std::to_string(XlsxStyle::kFirstNumber + d) + "\"><v>");
    }
    // A cell right after the one before it in its row needs no reference: the programs place it
    // in the next column, as the format allows. Only a cell after a gap names its place, which
    // leaves a quarter of the readings' markup out, and as much of the time to compress it.
    constexpr std::string_view kNextCell = "<c";

    // The sheet's rows are written first, after room for the part's head: the column widths and
    // the header row there are known only once every cell has been seen.
    std::size_t headRoom = 2048 + 96 * columns;
    for (const auto& c : sheet.columns) headRoom += 100 + 7 * c.header.size();
    buffer.clear();
    // about the markup of a numeric cell
    buffer.room(headRoom + 48 * sheet.cellCount() + 4096);
    buffer.commit(headRoom);

    std::vector<ColumnSeen> seen(columns);
    CellText cell;
    const int wrappedPx = columnPx(kWidest + 2) - kCellPaddingPx;
    for (std::size_t r = 0; r < sheet.rowCount(); ++r) {
        const std::string row = std::to_string(r + 2);
        buffer += "<row r=\"";
        buffer += row;
        buffer += '"';
        // A row with a text wrapped in its cell is as high as its lines: the programs keep a row's
        // height as the file gives it.
        int lines = 1;
        for (std::size_t c = 0; c < sheet.rowSize(r); ++c) {
            if (sheet.kind(r, c) != ExportCell::Kind::Text) continue;
            sheet.cell(r, c, cell);
            if (cell.decimals < 0 && shownWidth(cell.text()) > kWidest) {
                lines = std::max(lines, wrappedLines(wordWidths(cell.text(), false), wrappedPx));
            }
        }
        if (lines > 1) {
            buffer += " ht=\"";
            buffer += std::to_string(15 * lines);
            buffer += "\" customHeight=\"1\"";
        }
        buffer += '>';
        std::size_t next = 0; // the column a cell without a reference lands in
        for (std::size_t c = 0; c < sheet.rowSize(r); ++c) {
            sheet.cell(r, c, cell);
            if (cell.kind == ExportCell::Kind::Empty) continue;
            const std::size_t shown = shownWidth(cell);
            seen[c].data = std::max(seen[c].data, std::min(shown, kWidest));
            const bool placed = c == next;
            const std::string_view start = placed ? kNextCell : std::string_view(cellStarts[c]);
            const std::string_view place = placed ? std::string_view() : std::string_view(row);
            if (cell.numeric()) {
                next = c + 1;
                const std::string_view style = numberStarts[static_cast<std::size_t>(cell.decimals + 1)];
                const std::string_view text = cell.text();
                char* p = buffer.room(start.size() + place.size() + style.size() + text.size() + 9);
                char* const begin = p;
                put(p, start);
                if (!placed) {
                    put(p, place);
                    *p++ = '"';
                }
                put(p, style);
                put(p, text);
                put(p, "</v></c>");
                buffer.commit(static_cast<std::size_t>(p - begin));
            } else if (!cell.text().empty()) { // an empty text is an empty cell
                const bool mark = cell.decimals >= 0; // of a number that is not finite
                seen[c].texts = seen[c].texts || !mark;
                const int style = mark ? XlsxStyle::kNotFinite : shown > kWidest ? XlsxStyle::kWrapped : 0;
                appendTextCell(buffer, start, place, cell.text(), style);
                next = c + 1;
            }
        }
        buffer += "</row>";
    }

    const Plan plan = planColumns(sheet, seen, layout);
    const bool charts = !ws.charts.empty();
    const std::string lastCell = (names.empty() ? std::string("A") : names.back()) + std::to_string(sheet.rowCount() + 1);
    buffer += "</sheetData>";
    if (layout.autoFilter && !sheet.columns.empty()) {
        buffer += "<autoFilter ref=\"A1:";
        buffer += cellName(sheet.columns.size() - 1, sheet.rowCount() + 1);
        buffer += "\"/>";
    }
    buffer += "<pageMargins left=\"0.25\" right=\"0.25\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
              "<pageSetup paperSize=\"9\" fitToWidth=\"";
    buffer += std::to_string(plan.pagesAcross);
    buffer += "\" fitToHeight=\"0\" ";
    if (plan.pagesAcross > 1) buffer += "pageOrder=\"overThenDown\" ";
    buffer += plan.portrait && !charts ? "orientation=\"portrait\"/>" : "orientation=\"landscape\"/>";
    if (!layout.header.empty() || !layout.footer.empty()) {
        buffer += "<headerFooter>";
        if (!layout.header.empty()) {
            buffer += "<oddHeader>";
            appendEscaped(buffer, layout.header);
            buffer += "</oddHeader>";
        }
        if (!layout.footer.empty()) {
            buffer += "<oddFooter>";
            appendEscaped(buffer, layout.footer);
            buffer += "</oddFooter>";
        }
        buffer += "</headerFooter>";
    }
    if (charts) {
        // Two rows of charts to a page, never one cut across a page.
        const auto across = static_cast<std::size_t>(std::max(layout.chartsAcross, 1));
        const std::size_t chartRows = (ws.charts.size() + across - 1) / across;
        const std::size_t pages = (chartRows + kChartRowsPerPage - 1) / kChartRowsPerPage;
        if (pages > 1) {
            const std::string count = std::to_string(pages - 1);
            buffer += "<rowBreaks count=\"" + count + "\" manualBreakCount=\"" + count + "\">";
            for (std::size_t p = 1; p < pages; ++p) {
                buffer += "<brk id=\"" + std::to_string(p * kChartRowsPerPage * kChartBlockRows) +
                          "\" max=\"16383\" man=\"1\"/>";
            }
            buffer += "</rowBreaks>";
        }
        buffer += "<drawing r:id=\"rId1\"/>";
    }
    buffer += "</worksheet>";

    std::string head(kXmlDeclaration);
    head += "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"";
    head += kRelationshipsNs;
    head += "\"><sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr><dimension ref=\"A1";
    if (columns > 1 || sheet.rowCount() > 0) head += ':' + lastCell;
    head += "\"/><sheetViews><sheetView ";
    if (selected) head += "tabSelected=\"1\" ";
    head += "workbookViewId=\"0\">";
    if (!charts) {
        head += frozenPanes(layout.frozenRows, std::min<int>(layout.frozenColumns, static_cast<int>(sheet.columns.size())));
    }
    head += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    if (charts) {
        const int width = std::max(layout.chartsAcross, 1) * (kChartColumns + 1);
        head += "<cols><col min=\"1\" max=\"" + std::to_string(width) + "\" width=\"" +
                columnWidth(kChartColumnChars) + "\" customWidth=\"1\"/></cols>";
    } else if (!sheet.columns.empty()) {
        head += "<cols>";
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            const std::string n = std::to_string(c + 1);
            head += "<col min=\"" + n + "\" max=\"" + n + "\" width=\"" + columnWidth(plan.widths[c]) + "\" customWidth=\"1\"/>";
        }
        head += "</cols>";
    }
    head += "<sheetData>";
    if (!sheet.columns.empty()) {
        head += "<row r=\"1\"";
        if (plan.headerPoints > 0.0) head += " ht=\"" + decimalText(plan.headerPoints) + "\" customHeight=\"1\"";
        head += '>';
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            appendTextCell(head, kNextCell, "", sheet.columns[c].header,
                           plan.turned[c] ? XlsxStyle::kHeaderUpright : XlsxStyle::kHeader);
        }
        head += "</row>";
    }
    if (head.size() > headRoom) throw std::logic_error("worksheet head larger than its room");
    char* const start = buffer.data() + (headRoom - head.size());
    std::memcpy(start, head.data(), head.size());
    return {start, buffer.size() - (headRoom - head.size())};
}

} // namespace kamkes
