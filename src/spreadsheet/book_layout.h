// The layout of an input workbook, shared by its reader and its writers: the sheets (named in
// either language), the identity columns and rows, and the columns of the parameter and readings
// records, named as the record catalogue names the fields.
//
//   project   name/value rows: project id and name, client, laboratory, remarks
//   tests     one row per test in file order: identity, three title lines, records 1 to 8
//   readings  one row per reading: the test's number, then the fields of the readings record
//
// The tests and readings sheets have three header rows: the group of each column (its record),
// its name with the unit in parentheses, and its meaning; the data begin in row 4.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/identity_fields.h"
#include "export/labels.h"
#include "record/identity.h"
#include "record/record_catalogue.h"

namespace kamkes {

enum class BookSheet { Project, Tests, Readings, Help };

// A sheet's name in a language; both names are accepted when reading.
std::string_view bookSheetName(BookSheet sheet, Lang lang);

// The header rows of the tests and readings sheets, and the first row of data.
inline constexpr int kGroupRow = 1;
inline constexpr int kNameRow = 2;
inline constexpr int kMeaningRow = 3;
inline constexpr int kFirstDataRow = 4;

// The items of the project sheet are projectFields() (export/identity_fields.h), named by their
// labels.

// What a column of the tests or readings sheet holds.
struct BookColumn {
    enum class Kind { Identity, Title, Field, TestNumber };
    Kind kind;
    std::string SampleIdentity::*identity = nullptr; // Identity
    int title = 0;                                   // Title: 1 to 3
    RecordId record = RecordId::Title;               // Field: its record
    const FieldSpec* field = nullptr;                // Field
    std::string_view key{}; // the field's name, or the label key of the column's name: its
                            // rule of entry (record/entry_rules.h)
    std::string_view tr{}; // the column's name (the field's name for a field)
    std::string_view en{};
    std::string_view unit{}; // the unit as the exports name it (unitLabel gives it in a language)
    std::string_view meaningTr{};
    std::string_view meaningEn{};
    enum class Text { Plain, Depth, Date, Choice } text = Text::Plain; // Identity: what the text must be
    bool optional = false; // a workbook may leave the column out (the set and choice columns)

    // The header as written: "NAME (unit)" or "NAME".
    std::string header(Lang lang) const;
    std::string_view name(Lang lang) const { return lang == Lang::Tr ? tr : en; }
    std::string_view meaning(Lang lang) const { return lang == Lang::Tr ? meaningTr : meaningEn; }
};

// The columns of the tests sheet (identity, titles, records 1 to 8) and of the readings sheet
// (test number, readings record), in order.
const std::vector<BookColumn>& bookTestColumns();
const std::vector<BookColumn>& bookReadingColumns();

// The name of a header cell: its text before " (", without surrounding blanks.
std::string_view headerKey(std::string_view header);

// The column of this header name (in either language) among `columns`; nullptr when none.
const BookColumn* findColumn(const std::vector<BookColumn>& columns, std::string_view key);

// The group label of a record's columns in the first header row ("kayıt 4", "record 4").
std::string groupLabel(const BookColumn& column, Lang lang);

} // namespace kamkes
