// The input workbook as a form a technician fills in alone: for each column its data validation
// (a list of codes, a range of numbers, a date, a length of text) with an input prompt giving the
// meaning, the unit and what may be entered, in the workbook's language; the shading of the
// cells a test does not read and of unusual values; and the words of each column's rule for the
// how-to sheet. Everything comes from the rules of entry (record/entry_rules.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "export/labels.h"
#include "record/entry_rules.h"
#include "spreadsheet/book_layout.h"

namespace kamkes {

// The sheets that carry a form.
enum class FormSheet { Tests, Readings };

// Rows the validations and the shading cover: far more than 40 tests of 40 readings.
inline constexpr int kFormRows = 2000;

// The list of a column of the kind List, as a validation's formula: a range of cells
// ("'sheet'!$H$2:$H$23") or the values themselves ("\"evet,hayır\""); empty for none.
using ListOf = std::function<std::string(std::string_view key)>;

// The conditional formatting and the data validations of a sheet of `columns`, in the order a
// worksheet holds them. The differential formats it names: 0 a cell the test does not read, 1 an
// unusual value.
std::string formMarkup(FormSheet sheet, const std::vector<BookColumn>& columns, Lang lang,
                       const ListOf& listOf);

// The differential formats (`<dxfs>`) formMarkup() refers to, for styles.xml.
std::string formDifferentialFormats();

// A column's rule in words: what may be entered ("0 = ...; 1 = ..." or "0 to 90"), the usual
// range ("" when none), and the value of a blank cell ("" when none).
struct RuleWords {
    std::string allowed;
    std::string usual;
    std::string blank;
};
RuleWords ruleWords(const BookColumn& column, Lang lang);

// The prompt shown when a cell of the column is selected: title and text.
struct Prompt {
    std::string title;
    std::string text;
};
Prompt promptOf(const BookColumn& column, Lang lang);

// A number as the workbook's language writes it (a decimal comma in Turkish).
std::string formNumber(double value, Lang lang);

} // namespace kamkes
