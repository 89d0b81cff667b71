/*
 * Builds the bytes of the input workbook as a ZIP of SpreadsheetML parts. Each worksheet is
 * gathered by a SheetMarkup (rows first, then part() to wrap them), and the tests, readings,
 * project and help sheets become sheet1 to sheet4, in the order of the names and parts vectors.
 * The help sheet is built before the forms because it yields the cell range of sample-type codes
 * that the sample-type validation list points to. The Style enum's numbers are positions in
 * styles()'s cellXfs, and the two differential formats named by formMarkup are appended there.
 */
#include "convert/input_book.h"

#include <algorithm>

#include "convert/book_form.h"
#include "export/sample_types.h"
#include "spreadsheet/book_layout.h"
#include "spreadsheet/cells.h"
#include "workbook/xlsx_sheet.h"
#include "zip/zip_archive.h"

namespace kamkes {
namespace {

constexpr std::string_view kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelations =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Cell formats of styles.xml.
enum Style { Plain = 0, Header = 1, Meaning = 2, Group = 3, TextCell = 4, DateCell = 5 };

// Characters of a UTF-8 text (its bytes less the continuation bytes).
std::size_t utf8Length(std::string_view s) {
    // Counts each byte that is not of the form 10xxxxxx, so "ğ" (two bytes) counts as 1, giving
    // column widths in characters.
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return n;
}

std::string escaped(std::string_view s) {
    std::string out;
    appendXmlText(out, s);
    return out;
}

// The cellXfs are in Style order: plain; bold on the light fill; small grey italic, wrapped and
// top-aligned; bold; number format 49 (text); and format 164 (date). Fill 1, gray125, is the
// second fill the spreadsheet format reserves.
std::string styles() {
    std::string x(kXmlHead);
    x += "<styleSheet xmlns=\"";
    x += kMain;
    x += "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/></numFmts>"
         "<fonts count=\"3\"><font><sz val=\"10\"/><name val=\"Arial\"/></font>"
         "<font><b/><sz val=\"10\"/><name val=\"Arial\"/></font>"
         "<font><i/><sz val=\"9\"/><color rgb=\"FF555555\"/><name val=\"Arial\"/></font></fonts>"
         "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill>"
         "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFDDE7F0\"/></patternFill></fill></fills>"
         "<borders count=\"1\"><border/></borders>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
         "<cellXfs count=\"6\">"
         "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
         "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\"/>"
         "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyAlignment=\"1\">"
         "<alignment vertical=\"top\" wrapText=\"1\"/></xf>"
         "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
         "<xf numFmtId=\"49\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
         "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
         "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    // The differential formats come after cellStyles, as the stylesheet schema orders them, and
    // formMarkup's formats 0 and 1 index into them.
    x += formDifferentialFormats();
    x += "</styleSheet>";
    return x;
}

// One sheet's markup, row by row.
class SheetMarkup {
public:
    // Closes any open row first, so rows must be started in increasing order and each cell goes
    // into the last row begun.
    void row(int r, int height = 0) {
        closeRow();
        x_ += "<row r=\"" + std::to_string(r) + "\"";
        if (height > 0) x_ += " ht=\"" + std::to_string(height) + "\" customHeight=\"1\"";
        x_ += ">";
        row_ = r;
        open_ = true;
    }
    void text(int column, std::string_view s, int style = Plain) {
        x_ += "<c r=\"" + cellName(row_, column) + "\"";
        if (style != Plain) x_ += " s=\"" + std::to_string(style) + "\"";
        // The preserve attribute keeps leading and trailing spaces, such as the single-space blank
        // title.
        x_ += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        appendXmlText(x_, s);
        x_ += "</t></is></c>";
        widen(column, utf8Length(s));
    }
    // Writes the text unquoted as the cell's value, so it must already be a number as the format
    // writes one.
    void number(int column, std::string_view s) {
        x_ += "<c r=\"" + cellName(row_, column) + "\"><v>";
        x_ += s;
        x_ += "</v></c>";
        widen(column, s.size());
    }
    // Grows the column's width to fit at most 40 characters; it never shrinks a width already set.
    void widen(int column, std::size_t chars) {
        if (widths_.size() < static_cast<std::size_t>(column)) widths_.resize(static_cast<std::size_t>(column), 0);
        auto& w = widths_[static_cast<std::size_t>(column - 1)];
        w = std::max(w, std::min<std::size_t>(chars, 40));
    }
    // Replaces the width without the 40 cap, but later text() or number() calls can still widen
    // it.
    void setWidth(int column, std::size_t chars) {
        if (widths_.size() < static_cast<std::size_t>(column)) widths_.resize(static_cast<std::size_t>(column), 0);
        widths_[static_cast<std::size_t>(column - 1)] = chars;
    }

    // The whole part: frozen rows above `frozenRows` + 1, column formats (`columnStyles`, by
    // column from 1; 0 none), the data, then the validations.
    std::string part(int frozenRows, const std::vector<int>& columnStyles, const std::string& validations,
                     bool selected) {
        closeRow();
        std::string p(kXmlHead);
        p += "<worksheet xmlns=\"";
        p += kMain;
        p += "\" xmlns:r=\"";
        p += kRelations;
        p += "\"><sheetViews><sheetView workbookViewId=\"0\"";
        if (selected) p += " tabSelected=\"1\"";
        // With frozenRows 3, rows 1 to 3 stay fixed and the view starts at A4.
        if (frozenRows > 0) {
            std::string top = "A";
            top += std::to_string(frozenRows + 1);
            p += "><pane ySplit=\"" + std::to_string(frozenRows) + "\" topLeftCell=\"" + top +
                 "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\" activeCell=\"" +
                 top + "\" sqref=\"" + top + "\"/></sheetView>";
        } else {
            p += "/>";
        }
        p += "</sheetViews><sheetFormatPr defaultRowHeight=\"12.8\"/>";
        const std::size_t n = std::max(widths_.size(), columnStyles.size());
        if (n > 0) {
            p += "<cols>";
            for (std::size_t c = 0; c < n; ++c) {
                const std::size_t w = c < widths_.size() ? widths_[c] : 0;
                const int style = c < columnStyles.size() ? columnStyles[c] : 0;
                // Each width is at least 6 characters plus 2 of margin, so an unused column is 8
                // wide and a 40-character column is 42 wide. A column style formats the column's
                // empty cells too.
                p += "<col min=\"" + std::to_string(c + 1) + "\" max=\"" + std::to_string(c + 1) +
                     "\" width=\"" + std::to_string(std::max<std::size_t>(w, 6) + 2) + "\" customWidth=\"1\"";
                if (style != 0) p += " style=\"" + std::to_string(style) + "\"";
                p += "/>";
            }
            p += "</cols>";
        }
        p += "<sheetData>";
        p += x_;
        p += "</sheetData>";
        // The validations go between sheetData and pageMargins, where the worksheet schema places
        // conditional formatting and data validation. paperSize 9 is A4.
        p += validations;
        p += "<pageMargins left=\"0.5\" right=\"0.5\" top=\"0.6\" bottom=\"0.6\" header=\"0.3\" footer=\"0.3\"/>"
             "<pageSetup paperSize=\"9\" orientation=\"landscape\" scale=\"80\"/></worksheet>";
        return p;
    }

private:
    void closeRow() {
        if (open_) x_ += "</row>";
        open_ = false;
    }
    std::string x_;
    int row_ = 0;
    bool open_ = false;
    std::vector<std::size_t> widths_;
};

// The three header rows of a sheet of columns.
void headerRows(SheetMarkup& s, const std::vector<BookColumn>& columns, Lang lang) {
    // A group label is written only where it differs from the previous column's, so groups A, A, B
    // fill columns 1 and 3 only.
    s.row(kGroupRow);
    std::string last;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string group = groupLabel(columns[i], lang);
        if (group != last) s.text(static_cast<int>(i) + 1, group, Group);
        last = group;
    }
    s.row(kNameRow);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        s.text(static_cast<int>(i) + 1, columns[i].header(lang), Header);
    }
    s.row(kMeaningRow, 48); // four lines of the meaning's small type
    for (std::size_t i = 0; i < columns.size(); ++i) {
        s.text(static_cast<int>(i) + 1, columns[i].meaning(lang), Meaning);
        // the bold header's characters, a little wider than the default font's
        const std::size_t chars = utf8Length(columns[i].header(lang));
        // Set after the meaning text is written, so long meanings wrap instead of widening the
        // column. For example, a 20-character header gives 25, and an 8-character header gives the
        // minimum of 12.
        s.setWidth(static_cast<int>(i) + 1, std::max<std::size_t>(chars + chars / 4, 12));
    }
}

// Rows run from kFirstDataRow in vector order. Cell i goes in column i+1, and None cells are left
// out of the markup.
void dataRows(SheetMarkup& s, const std::vector<std::vector<BookCell>>& rows) {
    int r = kFirstDataRow;
    for (const auto& cells : rows) {
        s.row(r++);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const BookCell& c = cells[i];
            if (c.kind == BookCell::Kind::Number) s.number(static_cast<int>(i) + 1, c.text);
            if (c.kind == BookCell::Kind::Text) s.text(static_cast<int>(i) + 1, c.text);
        }
    }
}

// Identity and title columns hold text (a sample id "012" stays "012"); the date column a date.
std::vector<int> columnStyles(const std::vector<BookColumn>& columns) {
    std::vector<int> styles;
    for (const BookColumn& c : columns) {
        int style = 0;
        if (c.kind == BookColumn::Kind::Title) style = TextCell;
        if (c.kind == BookColumn::Kind::Identity) {
            // The depth column stays numeric, the date column gets the date format, and the other
            // identity columns get text.
            style = c.text == BookColumn::Text::Date ? DateCell
                    : c.text == BookColumn::Text::Depth ? 0 : TextCell;
        }
        styles.push_back(style);
    }
    return styles;
}

std::string projectSheet(const ProjectIdentity& project, Lang lang) {
    SheetMarkup s;
    s.row(1);
    s.text(1, label("xlsx.input.project.item", lang), Header);
    s.text(2, label("xlsx.input.project.value", lang), Header);
    int r = 2;
    for (const ProjectField& item : projectFields()) {
        s.row(r++);
        s.text(1, label(item.key, lang), Header);
        // item.member points to a string member of ProjectIdentity, and an empty value leaves
        // column B's cell absent. part freezes row 1 and formats column B as text.
        const std::string& value = project.*(item.member);
        if (!value.empty()) s.text(2, value);
    }
    s.setWidth(2, 50);
    return s.part(1, {0, TextCell}, {}, false);
}

// One line of the how-to sheet's table of columns.
void columnRow(SheetMarkup& s, const BookColumn& c, Lang lang) {
    const RuleWords w = ruleWords(c, lang);
    s.text(1, c.header(lang), Header);
    s.text(2, groupLabel(c, lang));
    s.text(3, c.meaning(lang));
    s.text(4, w.allowed);
    if (!w.usual.empty()) s.text(5, w.usual);
    if (!w.blank.empty()) s.text(6, w.blank);
}

// The how-to sheet; `codes` is set to the range of the sample types' codes it lists.
std::string helpSheet(Lang lang, std::string& codes) {
    SheetMarkup s;
    static const char* const kLines[] = {
        "xlsx.input.help.1",  "xlsx.input.help.2",  "xlsx.input.help.3",  "xlsx.input.help.4",
        "xlsx.input.help.5",  "xlsx.input.help.6",  "xlsx.input.help.7",  "xlsx.input.help.8",
        "xlsx.input.help.9",  "xlsx.input.help.11", "xlsx.input.help.12", "xlsx.input.help.10",
    };
    int r = 1;
    for (const char* key : kLines) {
        s.row(r);
        // Lines go out in the array's order, not in the order of the numbers in their keys, and
        // row 1 gets the group style.
        s.text(1, label(key, lang), r == 1 ? Group : Plain);
        ++r;
    }
    // Every column of the two sheets with what it takes: the prompts' words as a table.
    for (const auto& [sheet, columns] : {std::pair{BookSheet::Tests, &bookTestColumns()},
                                         std::pair{BookSheet::Readings, &bookReadingColumns()}}) {
        // The pre-increment leaves one empty row before each sheet's block, and the ++r after the
        // block leaves one before the next.
        s.row(++r);
        s.text(1, label("xlsx.input.columns.sheet", lang, {bookSheetName(sheet, lang)}), Group);
        s.row(++r);
        static const char* const kHeads[] = {"xlsx.input.columns.column", "xlsx.input.columns.group",
                                             "xlsx.input.columns.meaning", "xlsx.input.columns.allowed",
                                             "xlsx.input.columns.usual", "xlsx.input.columns.blank"};
        for (int k = 0; k < 6; ++k) s.text(k + 1, label(kHeads[k], lang), Header);
        for (const BookColumn& c : *columns) {
            s.row(++r);
            columnRow(s, c, lang);
        }
        ++r;
    }
    // The sample types' codes, which the sample type's list offers.
    s.row(++r);
    s.text(1, label("xlsx.input.columns.sampleTypes", lang), Group);
    // The first code's row: first through the final r is the range that the sample-type list of
    // the tests sheet offers.
    const int first = r + 1;
    for (const SampleType& t : sampleTypes()) {
        s.row(++r);
        s.text(1, t.code, Header);
        s.text(3, lang == Lang::Tr ? t.descriptionTr : t.descriptionEn);
    }
    // The sheet name is quoted, as a formula needs for a name that may contain spaces, and the
    // rows are absolute, giving for example a range from $A$40 to $A$52.
    std::string range(1, '\'');
    range += bookSheetName(BookSheet::Help, lang);
    range += "'!$A$" + std::to_string(first) + ":$A$" + std::to_string(r);
    codes.swap(range);
    s.setWidth(1, 24);
    s.setWidth(2, 24);
    s.setWidth(3, 60);
    s.setWidth(4, 60);
    s.setWidth(5, 24);
    s.setWidth(6, 14);
    return s.part(0, {}, {}, false);
}

} // namespace

std::string inputBookXlsx(const InputBook& book, Lang lang, std::int64_t modified) {
    const std::vector<std::string> names = {
        std::string(bookSheetName(BookSheet::Tests, lang)),
        std::string(bookSheetName(BookSheet::Readings, lang)),
        std::string(bookSheetName(BookSheet::Project, lang)),
        std::string(bookSheetName(BookSheet::Help, lang)),
    };

    SheetMarkup tests;
    headerRows(tests, bookTestColumns(), lang);
    dataRows(tests, book.tests);
    SheetMarkup readings;
    headerRows(readings, bookReadingColumns(), lang);
    dataRows(readings, book.readings);

    std::string codes;
    const std::string help = helpSheet(lang, codes);
    // Captures codes by reference, so it must be filled by helpSheet before formMarkup calls this.
    // The envelope column gets its choices as a literal list, and any other key gets no list.
    const ListOf listOf = [&](std::string_view key) -> std::string {
        if (key == "col.id.sampleType") return codes;
        if (key == "col.id.inEnvelope") return std::string(label("xlsx.input.choice.list", lang));
        return {};
    };
    const std::vector<std::string> parts = {
        tests.part(kMeaningRow, columnStyles(bookTestColumns()),
                   formMarkup(FormSheet::Tests, bookTestColumns(), lang, listOf), true),
        readings.part(kMeaningRow, {}, formMarkup(FormSheet::Readings, bookReadingColumns(), lang, listOf), false),
        projectSheet(book.project, lang),
        help,
    };

    std::string types(kXmlHead);
    types += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    std::string rels(kXmlHead);
    rels += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::string workbook(kXmlHead);
    workbook += "<workbook xmlns=\"";
    workbook += kMain;
    workbook += "\" xmlns:r=\"";
    workbook += kRelations;
    workbook += "\"><bookViews><workbookView/></bookViews><sheets>";
    // Sheet k is stored as sheet(k+1).xml, with relationship rId(k+1) and a content-type override,
    // so names, parts and these three lists stay aligned by index.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + std::string(kRelations) +
                "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        workbook += "<sheet name=\"" + escaped(names[k]) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    }
    types += "</Types>";
    // The styles relationship uses its own id, which cannot clash with the numbered sheet ids.
    rels += "<Relationship Id=\"rIdStyles\" Type=\"" + std::string(kRelations) +
            "/styles\" Target=\"styles.xml\"/></Relationships>";
    workbook += "</sheets></workbook>";
    std::string packageRels(kXmlHead);
    packageRels += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Type=\"" + std::string(kRelations) +
                   "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";

    // Every member is stamped with the same modified time, and finish() returns the whole archive,
    // which becomes the workbook's bytes.
    ZipArchive zip(modified);
    zip.add("[Content_Types].xml", types);
    zip.add("_rels/.rels", packageRels);
    zip.add("xl/workbook.xml", workbook);
    zip.add("xl/_rels/workbook.xml.rels", rels);
    zip.add("xl/styles.xml", styles());
    for (std::size_t k = 0; k < parts.size(); ++k) {
        zip.add("xl/worksheets/sheet" + std::to_string(k + 1) + ".xml", parts[k]);
    }
    return std::string(zip.finish());
}

} // namespace kamkes
