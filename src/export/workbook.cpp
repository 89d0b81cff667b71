/*
 * Turns a Workbook into the line-based text wire described below and reads it back, workbookWire
 * writing and parseWorkbookWire reading. Sheet names, column headers and cell texts are escaped,
 * so a tab or line feed inside them cannot break the split into lines and fields. Any malformed
 * input makes the parser throw WorkbookWireError with a short reason.
 */
#include "export/workbook.h"

#include <charconv>

namespace kamkes {

// The wire: one record per line, fields separated by tabs; a text field escapes backslash, tab,
// line feed and carriage return as \\, \t, \n, \r.
//   kamkes-workbook 1
//   created <seconds>
//   sheet <name>
//   column <width> <header>
//   row <cell>...        a cell: "" empty, "n<decimals>:<number>", "t<decimals>:<text>"
namespace {

constexpr std::string_view kMagic = "kamkes-workbook 1";

// Appends to `out` in place, so the writer builds the whole wire in one string.
void escaped(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

// Every escape shrinks two characters to one, so the input size is an upper bound for the output.
std::string unescaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A backslash as the last character has nothing to escape and is rejected.
        if (++i == s.size()) throw WorkbookWireError("a text ends in a backslash");
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: throw WorkbookWireError("unknown escape in a text");
        }
    }
    return out;
}

// Splits at every tab. Adjacent tabs give empty fields, so "row\t\tn2:1.5" yields {"row", "",
// "n2:1.5"}, and an empty line still yields one field, so f[0] always exists.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> f;
    for (;;) {
        const auto tab = line.find('\t');
        f.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return f;
        line.remove_prefix(tab + 1);
    }
}

template <typename T> T numberField(std::string_view s) {
    T v{};
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole field must be consumed, so "12x" and an empty field are both rejected.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
        throw WorkbookWireError("not a number: '" + std::string(s) + "'");
    }
    return v;
}

} // namespace

std::string workbookWire(const Workbook& wb) {
    std::string out(kMagic);
    out += "\ncreated\t" + std::to_string(wb.created) + '\n';
    for (const auto& sheet : wb.sheets) {
        out += "sheet\t";
        escaped(out, sheet.name);
        out += '\n';
        for (const auto& c : sheet.columns) {
            char width[32];
            // std::to_chars writes the shortest form of the double that reads back to the same
            // value.
            const auto res = std::to_chars(width, width + sizeof width, c.width);
            out += "column\t" + std::string(width, res.ptr) + '\t';
            escaped(out, c.header);
            out += '\n';
        }
        for (const auto& row : sheet.rows) {
            out += "row";
            for (const auto& cell : row) {
                out += '\t';
                // An empty cell writes only its tab; the parser reads the empty field back as an
                // empty cell, trailing ones included.
                if (cell.kind == ExportCell::Kind::Empty) continue;
                // A number cell carries its value as text, as in "n3:" followed by "0.125".
                out += cell.kind == ExportCell::Kind::Number ? 'n' : 't';
                out += std::to_string(cell.decimals) + ':';
                escaped(out, cell.text);
            }
            out += '\n';
        }
    }
    return out;
}

Workbook parseWorkbookWire(std::string_view text) {
    Workbook wb;
    bool first = true;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        // Each line, the last included, must end in a line feed, as workbookWire writes it.
        if (nl == std::string_view::npos) throw WorkbookWireError("the last line has no end");
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        if (first) {
            // The first line must match the magic exactly, version included.
            if (line != kMagic) throw WorkbookWireError("not a workbook description");
            first = false;
            continue;
        }
        const auto f = fieldsOf(line);
        const std::string_view tag = f[0];
        // Each tag needs its exact field count; a line with any other count falls through to the
        // unknown-line error.
        if (tag == "created" && f.size() == 2) {
            wb.created = numberField<std::int64_t>(f[1]);
        } else if (tag == "sheet" && f.size() == 2) {
            wb.sheets.push_back({unescaped(f[1]), {}, {}});
        } else if (tag == "column" && f.size() == 3 && !wb.sheets.empty()) {
            wb.sheets.back().columns.push_back({unescaped(f[2]), numberField<double>(f[1])});
        } else if (tag == "row" && !wb.sheets.empty()) {
            std::vector<ExportCell> row;
            for (std::size_t k = 1; k < f.size(); ++k) {
                const std::string_view c = f[k];
                if (c.empty()) {
                    row.push_back(ExportCell::empty());
                    continue;
                }
                const auto colon = c.find(':');
                // Decimals sit between the kind letter and the first colon, so a colon inside the
                // text is kept: "t0:a:b" gives the text "a:b".
                if ((c[0] != 'n' && c[0] != 't') || colon == std::string_view::npos) {
                    throw WorkbookWireError("unknown cell '" + std::string(c.substr(0, 40)) + "'");
                }
                const auto kind = c[0] == 'n' ? ExportCell::Kind::Number : ExportCell::Kind::Text;
                row.push_back({kind, unescaped(c.substr(colon + 1)), numberField<int>(c.substr(1, colon - 1))});
            }
            wb.sheets.back().rows.push_back(std::move(row));
        } else {
            throw WorkbookWireError("unknown line '" + std::string(line.substr(0, 40)) + "'");
        }
    }
    // Input without even the magic line is rejected as empty.
    if (first) throw WorkbookWireError("empty workbook description");
    return wb;
}

} // namespace kamkes
