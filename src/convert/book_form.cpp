/*
 * Builds the input aids of a spreadsheet entry form from the entry rule found for each column's
 * key. ruleWords turns a rule into words for the allowed values, the usual range and the value a
 * blank stands for. promptOf joins these with the column's meaning into an input prompt cut to
 * Excel's limits. formMarkup emits conditionalFormatting elements, then one dataValidation for
 * each column that has a rule. The conditional formatting greys the records a test row does not
 * read and marks values outside the usual range with the two styles of formDifferentialFormats.
 * Numbers inside formulas are always written with a point; numbers in words use the language's
 * separator.
 */
#include "convert/book_form.h"

#include <charconv>

#include "record/field_notes.h"
#include "spreadsheet/cells.h"
#include "workbook/xlsx_sheet.h"

namespace kamkes {
namespace {

using K = EntryRule::Kind;

// Excel keeps at most 32 characters of a prompt's title and 255 of its text.
constexpr std::size_t kMostTitle = 32;
constexpr std::size_t kMostPrompt = 255;

// The first `most` characters of a UTF-8 text.
std::string cut(std::string s, std::size_t most) {
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx) and erases at the lead
    // byte of character most+1, so a multi-byte character is never split: "çay" with most 1 keeps
    // both bytes of "ç".
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0u) == 0x80u) continue;
        if (chars++ == most) {
            s.erase(i);
            break;
        }
    }
    return s;
}

// Any double quote left after appendXmlText becomes &quot;, because the text goes inside a
// double-quoted attribute.
std::string attribute(std::string_view s) {
    std::string out;
    appendXmlText(out, s);
    std::string quoted;
    for (char c : out) quoted += c == '"' ? std::string("&quot;") : std::string(1, c);
    return quoted;
}

// A formula goes in element text, not in an attribute, so appendXmlText's escaping alone is
// applied.
std::string formulaText(std::string_view s) {
    std::string out;
    appendXmlText(out, s);
    return out;
}

// Where the rows of a column lie: "K4:K2000".
std::string span(int column) {
    // Covers the column from kFirstDataRow down to kFormRows.
    const std::string letters = columnLetters(column);
    return letters + std::to_string(kFirstDataRow) + ':' + letters + std::to_string(kFormRows);
}

// Column letters of a field on the tests sheet, fixed ("$AK").
std::string fixedColumn(const std::vector<BookColumn>& columns, std::string_view field) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Sheet columns are 1-based, so entry i is column i+1. An empty string comes back when the
        // field is not on the sheet.
        if (columns[i].key == field) return '$' + columnLetters(static_cast<int>(i) + 1);
    }
    return {};
}

std::string codesInWords(const EntryRule& rule, Lang lang) {
    std::string words;
    for (const CodeValue& c : rule.codes) {
        if (!words.empty()) words += "; ";
        words += c.value;
        words += " = ";
        // Gives "value = meaning" pairs joined by "; ", with the Turkish meaning for Lang::Tr and
        // the English one otherwise.
        words += lang == Lang::Tr ? c.meaningTr : c.meaningEn;
    }
    return words;
}

// The values joined by commas, with no blanks; formMarkup puts this list in quotes as an explicit
// list for Excel.
std::string codeList(const EntryRule& rule) {
    std::string list;
    for (const CodeValue& c : rule.codes) {
        if (!list.empty()) list += ',';
        list += c.value;
    }
    return list;
}

} // namespace

std::string formNumber(double value, Lang lang) {
    char buf[64];
    // Fixed format without a precision gives the shortest text that reads back to the same value:
    // 0.5 gives "0.5" and 2000 gives "2000".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    // Turkish uses a comma as the decimal separator; formMarkup passes Lang::En for every number
    // it puts in a formula.
    if (lang == Lang::Tr) {
        for (char& ch : s) {
            if (ch == '.') ch = ',';
        }
    }
    return s;
}

RuleWords ruleWords(const BookColumn& column, Lang lang) {
    RuleWords w;
    const EntryRule* rule = entryRule(column.key);
    // A column without a rule gets empty words, and promptOf then uses the meaning alone.
    if (rule == nullptr) return w;
    switch (rule->kind) {
    case K::Codes: w.allowed = codesInWords(*rule, lang); break;
    case K::Number:
        w.allowed = label("xlsx.input.rule.range", lang, {formNumber(rule->least, lang), formNumber(rule->most, lang)});
        break;
    case K::Whole:
        w.allowed = label("xlsx.input.rule.whole", lang, {formNumber(rule->least, lang), formNumber(rule->most, lang)});
        break;
    case K::Date: w.allowed = std::string(label("xlsx.input.rule.date", lang)); break;
    case K::Text:
        if (rule->most > 0) w.allowed = label("xlsx.input.rule.textLength", lang, {formNumber(rule->most, lang)});
        else w.allowed = std::string(label("xlsx.input.rule.text", lang));
        break;
    case K::List: w.allowed = std::string(label("xlsx.input.rule.list", lang)); break;
    }
    if (rule->hasUsualRange()) {
        w.usual = label("xlsx.input.rule.usual", lang,
                        {formNumber(rule->usualLeast, lang), formNumber(rule->usualMost, lang)});
    }
    // A non-empty fallback is parsed with std::stod, which throws std::invalid_argument on text
    // that does not start with a number.
    if (*rule->fallback != '\0') {
        w.blank = formNumber(std::stod(rule->fallback), lang);
    }
    return w;
}

Prompt promptOf(const BookColumn& column, Lang lang) {
    Prompt p;
    // Excel keeps at most 32 characters of a title, so the header is cut there.
    p.title = cut(column.header(lang), kMostTitle);
    const RuleWords w = ruleWords(column, lang);
    std::string text(column.meaning(lang));
    for (const std::string* part : {&w.allowed, &w.usual}) {
        if (part->empty()) continue;
        // Parts are joined by ". ", with no separator in front when the meaning is empty.
        text += text.empty() ? "" : ". ";
        text += *part;
    }
    if (!w.blank.empty()) text += ". " + label("xlsx.input.rule.blank", lang, {w.blank});
    p.text = cut(text, kMostPrompt);
    return p;
}

std::string formDifferentialFormats() {
    // Style 0 (grey text on a grey fill) shades the records a row does not read, and style 1 (a
    // fill only) marks values outside the usual range; formMarkup refers to them by these
    // positions as dxfId.
    return "<dxfs count=\"2\">"
           "<dxf><font><color rgb=\"FF808080\"/></font><fill><patternFill patternType=\"solid\">"
           "<bgColor rgb=\"FFD0D0D0\"/></patternFill></fill></dxf>"
           "<dxf><fill><patternFill patternType=\"solid\"><bgColor rgb=\"FFFFC878\"/></patternFill></fill></dxf>"
           "</dxfs>";
}

std::string formMarkup(FormSheet sheet, const std::vector<BookColumn>& columns, Lang lang,
                       const ListOf& listOf) {
    std::string shading;
    int priority = 0;
    // Each rule gets the next priority, from 1, in the order shade is called: record shading
    // first, then the usual-range shading column by column.
    auto shade = [&](const std::string& range, int dxf, const std::string& formula) {
        shading += "<conditionalFormatting sqref=\"" + range + "\"><cfRule type=\"expression\" dxfId=\"" +
                   std::to_string(dxf) + "\" priority=\"" + std::to_string(++priority) +
                   "\"><formula>" + formulaText(formula) + "</formula></cfRule></conditionalFormatting>";
    };
    // The records a test does not read, from the choices on its row and the row above: records 1
    // to 3 after the first test unless the test before had PFIXDR 1 or 3; record 7 unless PFIXDR
    // is 2 or 3; record 8 unless PPRISM, as last read with a record 1, is 1.
    if (sheet == FormSheet::Tests) {
        const std::string pfixdr = fixedColumn(columns, "PFIXDR");
        const std::string pprism = fixedColumn(columns, "PPRISM");
        const std::string first = std::to_string(kFirstDataRow);
        const std::string above = std::to_string(kFirstDataRow - 1);
        // The column is fixed with $ but the row is not, so Excel moves these references down with
        // each row of the range. A row is greyed when it is not the first row and the PFIXDR of
        // the row above is neither 1 nor 3.
        const std::string general = "AND(ROW()>" + first + "," + pfixdr + above + "<>1," + pfixdr + above + "<>3)";
        const std::string record7 = "AND(" + pfixdr + first + "<>2," + pfixdr + first + "<>3)";
        // The PPRISM of the last row that read records 1 to 3: the first row, and each row after
        // a PFIXDR of 1 or 3.
        const std::string readsGeneral = "(ROW(" + pprism + "$" + first + ":" + pprism + first + ")=" + first +
                                         ")+(" + pfixdr + "$" + above + ":" + pfixdr + above + "=1)+(" + pfixdr +
                                         "$" + above + ":" + pfixdr + above + "=3)";
        // LOOKUP(2,1/cond,range) returns the value at the last position where cond is nonzero,
        // since 1/0 gives errors that LOOKUP skips and 2 exceeds every 1. The result is the PPRISM
        // of the last row that read record 1.
        const std::string record8 = "LOOKUP(2,1/(" + readsGeneral + ")," + pprism + "$" + first + ":" + pprism +
                                    first + ")<>1";
        for (const auto& [id, formula] : {std::pair{RecordId::General1, general},
                                          std::pair{RecordId::General2, general},
                                          std::pair{RecordId::General3, general},
                                          std::pair{RecordId::Test7, record7},
                                          std::pair{RecordId::Test8, record8}}) {
            int from = 0;
            int to = 0;
            // The range spans from the first to the last field column of the record, including any
            // columns that lie between them.
            for (std::size_t i = 0; i < columns.size(); ++i) {
                if (columns[i].kind != BookColumn::Kind::Field || columns[i].record != id) continue;
                if (from == 0) from = static_cast<int>(i) + 1;
                to = static_cast<int>(i) + 1;
            }
            // A record with no field column on this sheet gets no shading.
            if (from == 0) continue;
            const std::string range = columnLetters(from) + first + ':' + columnLetters(to) + std::to_string(kFormRows);
            shade(range, 0, formula);
        }
    }

    std::string checks;
    int count = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const BookColumn& column = columns[i];
        const EntryRule* rule = entryRule(column.key);
        if (rule == nullptr) continue;
        const int at = static_cast<int>(i) + 1;
        const std::string cell = columnLetters(at) + std::to_string(kFirstDataRow);
        const Prompt prompt = promptOf(column, lang);
        std::string type;
        std::string formulas;
        // When type and style stay empty (a Text rule without a length limit, or a List with no
        // list), only the input prompt is emitted.
        std::string style; // stop, the default: what cannot be
        std::string error;
        const std::string name(column.name(lang));
        switch (rule->kind) {
        case K::Codes:
            type = "list";
            formulas = "<formula1>\"" + codeList(*rule) + "\"</formula1>";
            error = label("xlsx.input.error.codes", lang, {name, codesInWords(*rule, lang)});
            break;
        case K::Number:
        case K::Whole: {
            type = rule->kind == K::Whole ? "whole" : "decimal";
            // The bounds in the formula use Lang::En so they keep a point, while the error words
            // use the sheet's language.
            formulas = "<formula1>" + formNumber(rule->least, Lang::En) + "</formula1><formula2>" +
                       formNumber(rule->most, Lang::En) + "</formula2>";
            error = label("xlsx.input.error.range", lang,
                          {name, formNumber(rule->least, lang), formNumber(rule->most, lang)});
            if (rule->hasUsualRange()) {
                // The formula names the column's top cell without $, so Excel tests each cell of
                // the span against its own value; a blank or text cell is never marked.
                shade(span(at), 1,
                      "AND(ISNUMBER(" + cell + "),OR(" + cell + "<" + formNumber(rule->usualLeast, Lang::En) +
                          "," + cell + ">" + formNumber(rule->usualMost, Lang::En) + "))");
            }
            break;
        }
        case K::Date:
            // 1900-01-01 to 2099-12-31 as serial days
            type = "date";
            formulas = "<formula1>1</formula1><formula2>73050</formula2>";
            error = label("xlsx.input.error.date", lang, {name});
            break;
        case K::Text:
            if (rule->most > 0) {
                type = "textLength";
                formulas = "<formula1>0</formula1><formula2>" + formNumber(rule->most, Lang::En) + "</formula2>";
                // With "warning", Excel lets the user keep an entry after the message, where the
                // default "stop" refuses it.
                style = "warning";
                error = label("xlsx.input.error.textLength", lang, {name, formNumber(rule->most, lang)});
            }
            break;
        case K::List:
            // Only a column for which listOf gives a non-empty source gets a list check.
            if (const std::string list = listOf(column.key); !list.empty()) {
                type = "list";
                formulas = "<formula1>" + formulaText(list) + "</formula1>";
                style = "warning";
                error = label("xlsx.input.error.list", lang, {name});
            }
            break;
        }
        checks += "<dataValidation";
        if (!type.empty()) checks += " type=\"" + type + "\"";
        if (!style.empty()) checks += " errorStyle=\"" + style + "\"";
        // Every check lets a cell stay blank and shows the prompt when the cell is selected.
        checks += " allowBlank=\"1\" showInputMessage=\"1\"";
        if (!error.empty()) {
            checks += " showErrorMessage=\"1\" errorTitle=\"" + attribute(prompt.title) + "\" error=\"" +
                      attribute(cut(error, kMostPrompt)) + "\"";
        }
        checks += " promptTitle=\"" + attribute(prompt.title) + "\" prompt=\"" + attribute(prompt.text) +
                  "\" sqref=\"" + span(at) + "\">" + formulas + "</dataValidation>";
        ++count;
    }
    // The wrapper is written only when there is at least one validation, and count equals the
    // number of columns that have a rule.
    if (count > 0) {
        checks = "<dataValidations count=\"" + std::to_string(count) + "\">" + checks + "</dataValidations>";
    }
    // The conditional formatting comes before the validations, as the worksheet schema orders
    // these elements.
    return shading + checks;
}

} // namespace kamkes
