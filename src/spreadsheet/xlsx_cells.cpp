// The cells of an Office Open XML workbook (.xlsx): the package's relationships lead from the
// workbook to its sheets, shared strings and cell formats; a number whose format shows a date is
// a date.
#include "spreadsheet/spreadsheet_file.h"

#include <charconv>
#include <map>

#include "export/export_text.h"
#include "spreadsheet/sheet_builder.h"
#include "spreadsheet/xml_reader.h"

namespace kamkes {
namespace {

// A hexadecimal digit's value in either case; -1, which escapeAt takes as no escape, for any other
// character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The UTF-16 unit of an escape `_xHHHH_` at `at`, or -1 when there is none.
long escapeAt(std::string_view s, std::size_t at) {
    // Needs at ≤ s.size(). The size test comes first, so the indexed reads stay in range. Exactly
    // four hex digits are required, so "_x41_" is no escape.
    if (s.size() - at < 7 || s[at] != '_' || s[at + 1] != 'x' || s[at + 6] != '_') return -1;
    long unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0) return -1;
        unit = unit * 16 + d;
    }
    return unit;
}

// A string as the workbook stores it, with the characters XML cannot hold (control characters,
// a lone `_x` sequence) escaped as `_xHHHH_` (UTF-16 units, `_x005F_` for the `_` of a text that
// looks like an escape): the string itself. A surrogate without its pair stays as it is written.
std::string unescaped(std::string_view s) {
    // Without "_x" no escape can occur, and the string is returned as read.
    if (s.find("_x") == std::string_view::npos) return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        long unit = escapeAt(s, i);
        std::size_t length = 7;
        // A high surrogate counts only when a low-surrogate escape follows at once:
        // "_xD83D__xDE00_" becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, consuming 14
        // characters.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const long low = i + 7 < s.size() ? escapeAt(s, i + 7) : -1;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                length = 14;
            } else {
                // A lone surrogate is not decoded; only its first byte is copied, so the escape's
                // text stays literal.
                unit = -1;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            unit = -1;
        }
        // Bytes outside escapes, UTF-8 included, are copied one at a time unchanged.
        if (unit < 0) {
            out += s[i++];
        } else {
            appendCodePoint(out, static_cast<char32_t>(unit));
            i += length;
        }
    }
    return out;
}

// Only "1" and "true" count; an absent attribute is false.
bool truthy(const char* v) {
    return v != nullptr && (std::string_view(v) == "1" || std::string_view(v) == "true");
}

// A part's path from a relationship's target, relative to the folder of the part that names it.
std::string resolve(const std::string& from, std::string_view target) {
    std::string path;
    if (!target.empty() && target.front() == '/') {
        target.remove_prefix(1);
    } else {
        const auto slash = from.rfind('/');
        if (slash != std::string::npos) path = from.substr(0, slash + 1);
    }
    while (!target.empty()) {
        const auto slash = target.find('/');
        const std::string_view piece = target.substr(0, slash);
        if (piece == "..") {
            // ".." drops the trailing slash and the last folder; at the root the path stays empty.
            if (!path.empty()) path.pop_back();
            const auto up = path.rfind('/');
            path.erase(up == std::string::npos ? 0 : up + 1);
        } else if (piece != "." && !piece.empty()) {
            path.append(piece);
            if (slash != std::string_view::npos) path += '/';
        }
        if (slash == std::string_view::npos) break;
        target.remove_prefix(slash + 1);
    }
    return path;
}

// The relationships file of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
std::string relsOf(const std::string& part) {
    const auto slash = part.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

struct Relationship {
    std::string type;   // the last piece of the type's URI: "worksheet", "sharedStrings", ...
    std::string target; // the part's path
};

// Fills a map from relationship Id to type and resolved target; an Id seen twice keeps the last.
class RelsHandler : public XmlHandler {
public:
    RelsHandler(const std::string& from, std::map<std::string, Relationship>& out)
        : from_(from), out_(out) {}
    void start(std::string_view local, const XmlAttributes& a) override {
        if (local != "Relationship") return;
        const char* id = a.get("Id");
        const char* type = a.get("Type");
        const char* target = a.get("Target");
        const char* mode = a.get("TargetMode");
        if (id == nullptr || type == nullptr || target == nullptr) return;
        if (mode != nullptr && std::string_view(mode) == "External") return;
        std::string_view t = type;
        // With no '/' in the type, rfind gives npos, and npos + 1 wraps to 0, keeping the whole
        // type.
        t = t.substr(t.rfind('/') + 1);
        // Targets resolve against the part that owns these relationships; an empty from_ resolves
        // from the root.
        out_[id] = {std::string(t), resolve(from_, target)};
    }
    void end(std::string_view) override {}

private:
    const std::string& from_;
    std::map<std::string, Relationship>& out_;
};

struct SheetEntry {
    std::string name;
    std::string rid;
};

// Keeps the workbook's sheet entries in order and whether serials count from 1904; an entry
// lacking a name or an id is skipped.
class WorkbookHandler : public XmlHandler {
public:
    std::vector<SheetEntry> sheets;
    bool from1904 = false;
    void start(std::string_view local, const XmlAttributes& a) override {
        if (local == "sheet") {
            const char* name = a.get("name");
            const char* rid = a.get("id");
            // Names can carry _xHHHH_ escapes, so they are decoded before the wanted filter sees
            // them.
            if (name != nullptr && rid != nullptr) sheets.push_back({unescaped(name), rid});
        } else if (local == "workbookPr") {
            from1904 = truthy(a.get("date1904"));
        }
    }
    void end(std::string_view) override {}
};

// Shared strings: the text of each <si>, its runs put together, phonetic hints left out, escapes
// decoded; each counted as it is kept.
class StringsHandler : public XmlHandler {
public:
    explicit StringsHandler(HeldBytes& held) : held_(held) {}
    std::vector<std::string> strings;
    void start(std::string_view local, const XmlAttributes&) override {
        // One entry per <si>, even an empty one, so a cell's index matches the item's position.
        if (local == "si") {
            strings.emplace_back();
            inItem_ = true;
        } else if (local == "rPh") {
            ++phonetic_;
        } else if (local == "t") {
            inText_ = true;
        }
    }
    void end(std::string_view local) override {
        if (local == "si") {
            inItem_ = false;
            // Decoding after the runs are joined also decodes an escape split across two runs.
            strings.back() = unescaped(strings.back());
            held_.take(HeldBytes::of(strings.back()));
        }
        else if (local == "rPh") --phonetic_;
        else if (local == "t") inText_ = false;
    }
    void text(std::string_view s) override {
        // Only text in a <t> of an item counts, and none inside <rPh>, whose own <t> would
        // otherwise be added.
        if (inItem_ && inText_ && phonetic_ == 0) {
            HeldBytes::checkText(strings.back().size(), s.size());
            strings.back().append(s);
        }
    }

private:
    HeldBytes& held_;
    bool inItem_ = false;
    bool inText_ = false;
    int phonetic_ = 0;
};

// A number format that shows a date or a time: one of the built-in ones, or a format code with
// a day, month, year, hour or second outside quoted text, escapes and brackets.
bool isDateFormatId(long id) {
    // A fixed set of built-in ids; any other id shows no date unless a numFmt defines it.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58) || (id >= 71 && id <= 81);
}

// "yyyy-mm-dd" and "mm:ss" are dates at their first letter. "General" has no such letter. "[Red]0"
// skips its bracket.
bool isDateFormatCode(std::string_view code) {
    bool quoted = false;
    int bracket = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            if (c == '"') quoted = false;
            continue;
        }
        // Quoted text, an escaped or padded character, and bracketed parts are skipped; a stray
        // ']' never drives the depth below zero.
        if (c == '"') quoted = true;
        else if (c == '\\' || c == '_' || c == '*') ++i; // the next character is literal
        else if (c == '[') ++bracket;
        else if (c == ']') bracket = bracket > 0 ? bracket - 1 : 0;
        else if (bracket == 0 && std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) return true;
    }
    return false;
}

// Maps each cell format, by its position in cellXfs, to whether it shows a date. Custom codes are
// looked up as each xf starts, so only numFmt elements read before cellXfs count.
class StylesHandler : public XmlHandler {
public:
    std::vector<bool> dateStyle; // by cell format (the s of a cell)
    void start(std::string_view local, const XmlAttributes& a) override {
        if (local == "numFmt") {
            const char* id = a.get("numFmtId");
            const char* code = a.get("formatCode");
            // A custom code overrides a built-in id of the same number; atol of a non-number gives
            // 0.
            if (id != nullptr && code != nullptr) custom_[std::atol(id)] = isDateFormatCode(code);
        } else if (local == "cellXfs") {
            inXfs_ = true;
        } else if (local == "xf" && inXfs_) {
            const char* id = a.get("numFmtId");
            // An xf without numFmtId uses id 0, which is outside the built-in date set.
            const long n = id != nullptr ? std::atol(id) : 0;
            const auto it = custom_.find(n);
            dateStyle.push_back(it != custom_.end() ? it->second : isDateFormatId(n));
        }
    }
    void end(std::string_view local) override {
        if (local == "cellXfs") inXfs_ = false;
    }

private:
    std::map<long, bool> custom_;
    bool inXfs_ = false;
};

// Turns one worksheet's sheetData into builder calls. Each <row> opens a row; each <c> gathers its
// type, style, value and formula flags, and its end builds the Cell. Shared strings, date styles
// and the 1904 flag come from parts read earlier and are held by reference.
class WorksheetHandler : public XmlHandler {
public:
    WorksheetHandler(SheetBuilder& out, const std::vector<std::string>& strings,
                     const std::vector<bool>& dateStyle, bool from1904)
        : out_(out), strings_(strings), dateStyle_(dateStyle), from1904_(from1904) {}

    void start(std::string_view local, const XmlAttributes& a) override {
        if (local == "sheetData") {
            inData_ = true;
        } else if (!inData_) {
            return;
        } else if (local == "row") {
            const char* r = a.get("r");
            // A row without r follows the last one; a non-numeric r gives 0, which startRow
            // rejects.
            row_ = r != nullptr ? std::atoi(r) : row_ + 1;
            out_.startRow(row_, truthy(a.get("hidden")));
            column_ = 0;
        } else if (local == "c") {
            const char* r = a.get("r");
            int row = row_;
            // A cell without r takes the column after the previous cell.
            int column = column_ + 1;
            if (r != nullptr && !parseCellName(r, row, column)) {
                throw SpreadsheetError(std::string("a cell named '") + r + "'");
            }
            column_ = column;
            const char* t = a.get("t");
            type_ = t != nullptr ? t : "n";
            const char* s = a.get("s");
            const long style = s != nullptr ? std::atol(s) : 0;
            // A negative or out-of-range style index reads as no date.
            date_ = style >= 0 && static_cast<std::size_t>(style) < dateStyle_.size() &&
                    dateStyle_[static_cast<std::size_t>(style)];
            value_.clear();
            inline_.clear();
            // All per-cell state is reset, since a cell may lack any of v, f or is.
            hasValue_ = hasFormula_ = false;
        } else if (local == "v") {
            hasValue_ = true;
            collect_ = &value_;
        } else if (local == "f") {
            hasFormula_ = true;
        } else if (local == "rPh") {
            ++phonetic_;
        } else if (local == "t" && type_ == "inlineStr") {
            hasValue_ = true;
            collect_ = &inline_;
        }
    }

    void end(std::string_view local) override {
        if (local == "sheetData") {
            // The end of sheetData files a row still open; endRow ignores a second call.
            out_.endRow();
            inData_ = false;
        } else if (local == "row") {
            out_.endRow();
        } else if (local == "v" || local == "t") {
            collect_ = nullptr;
        } else if (local == "rPh") {
            --phonetic_;
        } else if (local == "c" && inData_) {
            addCell();
        }
    }

    void text(std::string_view s) override {
        if (collect_ != nullptr && phonetic_ == 0) {
            HeldBytes::checkText(collect_->size(), s.size());
            collect_->append(s);
        }
    }

private:
    void addCell() {
        Cell cell;
        cell.column = column_;
        // The index must be all decimal digits and name an existing item: "3" with three strings
        // throws.
        if (type_ == "s") {
            if (!hasValue_) return;
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(value_.data(), value_.data() + value_.size(), index);
            if (ec != std::errc() || end != value_.data() + value_.size() || index >= strings_.size()) {
                throw SpreadsheetError("a cell " + cellName(row_, column_) +
                                       " that refers to a shared string the file lacks");
            }
            cell.kind = Cell::Kind::Text;
            cell.text = strings_[index];
        } else if (type_ == "inlineStr" || type_ == "str") {
            if (!hasValue_) {
                if (!hasFormula_) return;
                cell.kind = Cell::Kind::NoValue;
            } else {
                cell.kind = Cell::Kind::Text;
                cell.text = unescaped(type_ == "str" ? value_ : inline_);
            }
        } else if (!hasValue_ || value_.empty()) {
            // A formula whose result was never stored: some libraries write an empty value.
            if (!hasFormula_) return; // a cell with a format only
            cell.kind = Cell::Kind::NoValue;
        } else if (type_ == "b") {
            cell.kind = Cell::Kind::Boolean;
            // Any stored value but "1" reads as FALSE.
            cell.text = value_ == "1" ? "TRUE" : "FALSE";
        } else if (type_ == "e") {
            cell.kind = Cell::Kind::Error;
            cell.text = value_;
        } else if (type_ == "d") {
            cell.kind = Cell::Kind::Date;
            // An ISO 8601 value keeps its first ten characters, the yyyy-mm-dd part.
            cell.text = value_.substr(0, 10);
        } else if (date_) {
            cell.kind = Cell::Kind::Date;
            // A value strtod cannot read gives 0.0, which is still converted as a date.
            cell.text = dateFromSerial(std::strtod(value_.c_str(), nullptr), from1904_);
        } else {
            cell.kind = Cell::Kind::Number;
            cell.text = value_;
        }
        if (cell.kind == Cell::Kind::Text && cell.text.empty()) return;
        out_.add(std::move(cell));
    }

    SheetBuilder& out_;
    const std::vector<std::string>& strings_;
    const std::vector<bool>& dateStyle_;
    bool from1904_;
    bool inData_ = false;
    int row_ = 0;
    int column_ = 0;
    std::string type_;
    bool date_ = false;
    bool hasValue_ = false;
    bool hasFormula_ = false;
    int phonetic_ = 0;
    std::string value_;
    std::string inline_;
    std::string* collect_ = nullptr;
};

void parsePart(ZipReader& zip, const std::string& part, XmlHandler& handler) {
    const std::string bytes = zip.read(part);
    try {
        parseXml(bytes, handler);
    } catch (const XmlError& e) {
        throw SpreadsheetError(e.what(), part, e.line());
    } catch (const SpreadsheetError& e) {
        if (!e.part().empty()) throw;
        throw SpreadsheetError(e.what(), part, 0);
    }
}

} // namespace

// Reads in a fixed order: package relationships name the workbook, and its relationships name
// sheets, shared strings and styles. Strings and styles are read before any sheet, since each
// WorksheetHandler uses their results by reference.
Spreadsheet readXlsx(ZipReader& zip, const SheetWanted& wanted) {
    Spreadsheet book;
    book.format = Spreadsheet::Format::Xlsx;

    std::map<std::string, Relationship> packageRels;
    // The package relationships belong to the root, so an empty folder resolves their targets.
    const std::string root;
    if (zip.has("_rels/.rels")) {
        RelsHandler h(root, packageRels);
        parsePart(zip, "_rels/.rels", h);
    }
    std::string workbookPart = "xl/workbook.xml";
    // The map iterates by Id, so among several officeDocument relationships the last Id wins.
    for (const auto& [id, rel] : packageRels) {
        if (rel.type == "officeDocument") workbookPart = rel.target;
    }
    if (!zip.has(workbookPart)) throw SpreadsheetError("no workbook part", workbookPart);

    std::map<std::string, Relationship> rels;
    const std::string relsPart = relsOf(workbookPart);
    // Without workbook relationships no sheet entry finds its part, and the book comes back empty.
    if (zip.has(relsPart)) {
        RelsHandler h(workbookPart, rels);
        parsePart(zip, relsPart, h);
    }
    WorkbookHandler wb;
    parsePart(zip, workbookPart, wb);

    // One budget covers the strings and every sheet, so kMostHeld bounds the whole reading.
    HeldBytes held;
    StringsHandler strings(held);
    StylesHandler styles;
    for (const auto& [id, rel] : rels) {
        // Several shared-string parts would all append to the one list.
        if (rel.type == "sharedStrings" && zip.has(rel.target)) parsePart(zip, rel.target, strings);
        if (rel.type == "styles" && zip.has(rel.target)) parsePart(zip, rel.target, styles);
    }

    for (const SheetEntry& s : wb.sheets) {
        const auto rel = rels.find(s.rid);
        if (rel == rels.end() || rel->second.type != "worksheet") continue; // a chart sheet
        if (wanted && !wanted(s.name)) continue;
        Sheet sheet;
        sheet.name = s.name;
        SheetBuilder builder(sheet, held);
        WorksheetHandler h(builder, strings.strings, styles.dateStyle, wb.from1904);
        parsePart(zip, rel->second.target, h);
        book.sheets.push_back(std::move(sheet));
    }
    return book;
}

} // namespace kamkes
