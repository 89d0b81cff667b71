// The cells of an OpenDocument spreadsheet (.ods): every table of content.xml, rows and cells
// with their repeat counts, the value of a cell from its value type, the text of a text cell from
// its paragraphs (comments left out).
#include "spreadsheet/spreadsheet_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "spreadsheet/sheet_builder.h"
#include "spreadsheet/xml_reader.h"

namespace kamkes {
namespace {

// A repeat count, clamped to the longest sheet: no repeat reaches past the sheet's bounds, so no
// count adds up past what a long holds.
long repeat(const char* v) {
    if (v == nullptr) return 1;
    const long n = std::strtol(v, nullptr, 10);
    return n < 1 ? 1 : n > kMostRows ? kMostRows : n;
}

class ContentHandler : public XmlHandler {
public:
    ContentHandler(Spreadsheet& book, const SheetWanted& wanted) : book_(book), wanted_(wanted) {}

    void start(std::string_view local, const XmlAttributes& a) override {
        if (local == "table") {
            if (++tableDepth_ > 1) return; // a table inside a cell is not a sheet
            const char* name = a.get("name");
            skipped_ = wanted_ && !wanted_(name != nullptr ? name : "");
            if (skipped_) return;
            book_.sheets.emplace_back();
            book_.sheets.back().name = name != nullptr ? name : "";
            builder_.emplace(book_.sheets.back(), held_);
            row_ = 0;
        } else if (tableDepth_ != 1 || skipped_) {
            return;
        } else if (local == "table-row") {
            rowRepeat_ = repeat(a.get("number-rows-repeated"));
            const char* vis = a.get("visibility");
            rowHidden_ = vis != nullptr && std::string_view(vis) != "visible";
            column_ = 0;
            rowCells_.clear();
            held_.giveBack(rowHeld_);
            rowHeld_ = 0;
        } else if (local == "table-cell" || local == "covered-table-cell") {
            cellRepeat_ = repeat(a.get("number-columns-repeated"));
            cell_ = Cell{};
            text_.clear();
            paragraphs_ = 0;
            const char* type = a.get("value-type");
            // A formula's error result: LibreOffice marks it with a value type "error" in an
            // attribute of its own namespace, beside a value type of float.
            if (a.has("value-type", "error")) {
                cell_.kind = Cell::Kind::Error;
            } else if (type == nullptr) {
                cell_.kind = a.get("formula") != nullptr ? Cell::Kind::NoValue : Cell::Kind::Text;
            } else {
                const std::string_view t = type;
                if (t == "float" || t == "percentage" || t == "currency") {
                    cell_.kind = Cell::Kind::Number;
                    const char* v = a.get("value");
                    if (v == nullptr || *v == '\0') cell_.kind = Cell::Kind::NoValue;
                    else cell_.text = v;
                } else if (t == "date") {
                    cell_.kind = Cell::Kind::Date;
                    const char* v = a.get("date-value");
                    cell_.text = v != nullptr ? std::string(v).substr(0, 10) : "";
                } else if (t == "time") {
                    cell_.kind = Cell::Kind::Date;
                    const char* v = a.get("time-value");
                    cell_.text = v != nullptr ? v : "";
                } else if (t == "boolean") {
                    cell_.kind = Cell::Kind::Boolean;
                    const char* v = a.get("boolean-value");
                    cell_.text = v != nullptr && std::string_view(v) == "true" ? "TRUE" : "FALSE";
                } else {
                    cell_.kind = Cell::Kind::Text;
                }
            }
        } else if (local == "annotation") {
            ++annotation_;
        } else if (annotation_ > 0) {
            return;
        } else if (local == "p") {
            if (paragraphs_++ > 0) addText(1, '\n');
            inParagraph_ = true;
        } else if (local == "s" && inParagraph_) {
            const long n = repeat(a.get("c"));
            addText(static_cast<std::size_t>(n > 1000 ? 1000 : n), ' ');
        } else if (local == "tab" && inParagraph_) {
            addText(1, '\t');
        } else if (local == "line-break" && inParagraph_) {
            addText(1, '\n');
        }
    }

    void end(std::string_view local) override {
        if (local == "table") {
            if (tableDepth_-- == 1) builder_.reset();
            return;
        }
        if (tableDepth_ != 1 || skipped_) return;
        if (local == "annotation") {
            --annotation_;
        } else if (local == "p") {
            inParagraph_ = false;
        } else if (local == "table-cell" || local == "covered-table-cell") {
            endCell();
        } else if (local == "table-row") {
            endRow();
        }
    }

    void text(std::string_view s) override {
        if (inParagraph_ && annotation_ == 0 && tableDepth_ == 1 && !skipped_) {
            HeldBytes::checkText(text_.size(), s.size());
            text_.append(s);
        }
    }

private:
    // A cell's text grows within its bound, its spaces too (written as counts).
    void addText(std::size_t count, char c) {
        HeldBytes::checkText(text_.size(), count);
        text_.append(count, c);
    }

    // The cells of a row are kept once, then copied for each row it repeats for; each copy is
    // counted before it is made, so that a repeated cell past the bounds ends at once.
    void endCell() {
        const long n = cellRepeat_;
        Cell cell = std::move(cell_);
        if (cell.kind == Cell::Kind::Text || cell.kind == Cell::Kind::Error) cell.text = text_;
        if (cell.kind == Cell::Kind::Text && cell.text.empty()) {
            column_ = std::min(column_ + n, static_cast<long>(kMostColumns) + 1);
            return;
        }
        if (n > kMostColumns - column_) throw SpreadsheetError("a row wider than XFD columns");
        const std::size_t cost = HeldBytes::of(cell);
        held_.take(cost * static_cast<std::size_t>(n));
        rowHeld_ += cost * static_cast<std::size_t>(n);
        for (long i = 0; i < n; ++i) {
            ++column_;
            Cell c = cell;
            c.column = static_cast<int>(column_);
            rowCells_.push_back(std::move(c));
        }
    }

    void endRow() {
        const long n = rowRepeat_;
        if (rowCells_.empty()) {
            row_ = std::min(row_ + n, static_cast<long>(kMostRows) + 1);
            return;
        }
        if (n > kMostRows - row_) throw SpreadsheetError("a sheet longer than 1048576 rows");
        for (long i = 0; i < n; ++i) {
            ++row_;
            builder_->startRow(static_cast<int>(row_), rowHidden_);
            for (const Cell& c : rowCells_) builder_->add(c);
            builder_->endRow();
        }
        held_.giveBack(rowHeld_);
        rowHeld_ = 0;
    }

    Spreadsheet& book_;
    const SheetWanted& wanted_;
    bool skipped_ = false; // the current table is not wanted
    HeldBytes held_;
    std::size_t rowHeld_ = 0; // of held_: the current row's cells
    std::optional<SheetBuilder> builder_;
    int tableDepth_ = 0;
    long row_ = 0;
    long column_ = 0;
    long rowRepeat_ = 1;
    bool rowHidden_ = false;
    long cellRepeat_ = 1;
    std::vector<Cell> rowCells_;
    Cell cell_;
    std::string text_;
    int paragraphs_ = 0;
    bool inParagraph_ = false;
    int annotation_ = 0;
};

} // namespace

Spreadsheet readOds(ZipReader& zip, const SheetWanted& wanted) {
    Spreadsheet book;
    book.format = Spreadsheet::Format::Ods;
    if (!zip.has("content.xml")) throw SpreadsheetError("no content.xml", "content.xml");
    const std::string bytes = zip.read("content.xml");
    ContentHandler h(book, wanted);
    try {
        parseXml(bytes, h);
    } catch (const XmlError& e) {
        throw SpreadsheetError(e.what(), "content.xml", e.line());
    } catch (const SpreadsheetError& e) {
        if (!e.part().empty()) throw;
        throw SpreadsheetError(e.what(), "content.xml", 0);
    }
    return book;
}

} // namespace kamkes
