/*
 * Builds, once, the column lists of the tests and readings sheets from the sample fields, three
 * title lines and the record catalogue. It also gives the names, header keys and group labels that
 * the reader and writers use to match headers to columns. The tests list runs identity columns,
 * then TITLE(1) to TITLE(3), then the fields of each record except the title and readings records,
 * in catalogue order, so each record's fields stay contiguous. The readings list puts the test
 * number at index 0.
 */
#include "spreadsheet/book_layout.h"

#include "record/field_notes.h"

namespace kamkes {
namespace {

using T = BookColumn::Text;

std::vector<BookColumn> identityColumns() {
    std::vector<BookColumn> columns;
    for (const SampleField& f : sampleFields()) {
        BookColumn c{BookColumn::Kind::Identity};
        c.identity = f.member;
        c.key = f.key;
        c.tr = label(f.key, Lang::Tr);
        c.en = label(f.key, Lang::En);
        c.unit = f.unit;
        c.meaningTr = label(f.meaning, Lang::Tr);
        c.meaningEn = label(f.meaning, Lang::En);
        // The unit is tested first, so any field with a unit is checked as a depth; after that the
        // test date is checked as a date, the envelope field as a choice, and the rest as plain
        // text.
        c.text = *f.unit != '\0'                        ? T::Depth
                 : f.member == &SampleIdentity::testDate ? T::Date
                 : f.member == &SampleIdentity::inEnvelope ? T::Choice
                                                         : T::Plain;
        c.optional = isChoiceField(f);
        columns.push_back(c);
    }
    return columns;
}

BookColumn fieldColumn(RecordId record, const FieldSpec& f) {
    BookColumn c{BookColumn::Kind::Field};
    c.record = record;
    c.field = &f;
    // A field column is named by the field's own name in both languages; its unit and meanings
    // stay empty when the field has no note.
    c.key = c.tr = c.en = f.name;
    if (const FieldNote* n = fieldNote(f.name)) {
        c.unit = n->unit;
        c.meaningTr = n->meaningTr;
        c.meaningEn = n->meaningEn;
    }
    return c;
}

std::vector<BookColumn> makeTestColumns() {
    std::vector<BookColumn> columns = identityColumns();
    static const char* const kTitles[] = {"TITLE(1)", "TITLE(2)", "TITLE(3)"};
    const FieldNote* titleNote = fieldNote("TITLE");
    for (int i = 1; i <= 3; ++i) {
        BookColumn c{BookColumn::Kind::Title};
        c.title = i;
        c.key = "TITLE";
        c.tr = c.en = kTitles[i - 1];
        c.meaningTr = titleNote->meaningTr;
        c.meaningEn = titleNote->meaningEn;
        columns.push_back(c);
    }
    for (const RecordSpec& rec : recordCatalogue()) {
        // These two records are skipped because title lines have the three columns above and
        // readings have their own sheet.
        if (rec.id == RecordId::Title || rec.id == RecordId::Readings) continue;
        for (const FieldSpec& f : rec.fields) columns.push_back(fieldColumn(rec.id, f));
    }
    return columns;
}

std::vector<BookColumn> makeReadingColumns() {
    BookColumn test{BookColumn::Kind::TestNumber};
    test.key = "col.test";
    test.tr = label("col.test", Lang::Tr);
    test.en = label("col.test", Lang::En);
    test.meaningTr = label("xlsx.input.meaning.test", Lang::Tr);
    test.meaningEn = label("xlsx.input.meaning.test", Lang::En);
    // The test number must stay first: the reader takes index 0 as the test number and shifts the
    // readings fields by one.
    std::vector<BookColumn> columns{test};
    for (const FieldSpec& f : recordSpec(RecordId::Readings).fields) {
        columns.push_back(fieldColumn(RecordId::Readings, f));
    }
    return columns;
}

} // namespace

std::string_view bookSheetName(BookSheet sheet, Lang lang) {
    switch (sheet) {
    case BookSheet::Project: return label("xlsx.input.sheet.project", lang);
    case BookSheet::Tests: return label("xlsx.input.sheet.tests", lang);
    case BookSheet::Readings: return label("xlsx.input.sheet.readings", lang);
    case BookSheet::Help: return label("xlsx.input.sheet.help", lang);
    }
    return "";
}

const std::vector<BookColumn>& bookTestColumns() {
    // The list is built on the first call and kept; the reader turns a column's address into its
    // index, so the vector must not be rebuilt.
    static const std::vector<BookColumn> columns = makeTestColumns();
    return columns;
}

const std::vector<BookColumn>& bookReadingColumns() {
    static const std::vector<BookColumn> columns = makeReadingColumns();
    return columns;
}

std::string BookColumn::header(Lang lang) const {
    return withUnit(name(lang), unit, lang);
}

std::string_view headerKey(std::string_view header) {
    // Only the text before the first " (" counts: "DENSOL (g/cm3)" gives "DENSOL".
    const auto paren = header.find(" (");
    if (paren != std::string_view::npos) header = header.substr(0, paren);
    const auto first = header.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return header.substr(first, header.find_last_not_of(" \t\n") - first + 1);
}

const BookColumn* findColumn(const std::vector<BookColumn>& columns, std::string_view key) {
    for (const BookColumn& c : columns) {
        // The first exact match in either language wins, so case and inner spacing must agree.
        if (key == c.tr || key == c.en) return &c;
    }
    return nullptr;
}

std::string groupLabel(const BookColumn& column, Lang lang) {
    switch (column.kind) {
    case BookColumn::Kind::Identity: return std::string(label("xlsx.input.group.identity", lang));
    case BookColumn::Kind::Title: return std::string(label("xlsx.input.group.titles", lang));
    case BookColumn::Kind::TestNumber: return std::string(label("xlsx.input.group.test", lang));
    case BookColumn::Kind::Field: break;
    }
    // The readings record and records 1, 7 and 8 have labels of their own; every other record is
    // labelled by its number.
    switch (column.record) {
    case RecordId::Readings: return std::string(label("xlsx.input.group.readings", lang));
    case RecordId::General1: return std::string(label("xlsx.input.group.record1", lang));
    case RecordId::Test7: return std::string(label("xlsx.input.group.record7", lang));
    case RecordId::Test8: return std::string(label("xlsx.input.group.record8", lang));
    default: break;
    }
    // "record 4" -> its number
    return label("xlsx.input.group.record", lang, {std::string_view(recordSpec(column.record).name).substr(7)});
}

} // namespace kamkes
