/*
 * Builds the example input workbook with one test row and ten reading rows. The test row is filled
 * first from the entry rules' fallbacks, then from the example field values and identity text,
 * then given three localized titles. Every cell goes through put, which finds columns by key, so a
 * key with no column is dropped and a later value replaces an earlier one.
 */
#include "convert/template_book.h"

#include <string_view>
#include <utility>

#include "record/entry_rules.h"
#include "spreadsheet/book_layout.h"

namespace kamkes {
namespace {

// The example test: fields by name, as a technician writes them from the laboratory's sheet.
// A field left blank in the laboratory's data gets the program's default, written out.
constexpr std::pair<std::string_view, std::string_view> kExampleFields[] = {
    {"PDATCH", "0"},     {"PAROUT", "1"},     {"PARREG", "1"},    {"WQ", "0"},        {"TYPQDV", "0"},
    {"PPRISM", "1"},     {"TLP1MN", "3"},     {"WLP", "2.9"},     {"WBC", "5.77"},    {"FRCOEF", "0.005"},
    {"DBPI", "17.1"},    {"DENSOL", "1.79"},  {"APG", "0.5"},     {"DPG", "0"},       {"WHJ", "11.06"},
    {"CONDX", "0.002"},  {"HTQPRP", "0"},     {"PRCONQ", "0"},    {"ALFN", "32.6"},   {"THETA", "0"},
    {"L", "23.1"},       {"B", "14.9"},       {"A", "29"},        {"D", "2.178"},     {"HTLC", "18.9"},
    {"WLC", "8.82"},     {"WEXTRA", "19.5"},  {"DETMDM", "7.1"},  {"DELYPI", "2.55"}, {"VPTI", "4"},
    {"D1", "7.4"},       {"D2", "2.9"},       {"D3", "0.2"},      {"TO", "0"},        {"ZEROF", "34"},
    {"DH", "0"},         {"PARFPL", "1"},     {"NRDG", "10"},     {"PFIXDR", "0"},    {"XSBTPQ", "0"},
    {"YSBTPQ", "0"},     {"ANPQIN", "0"},     {"RODNUM", "0"},    {"SPRCON", "0"},    {"CONDES", "0"},
    {"HTIPWM", "4.8"},   {"AMLP1L", "0.96"},  {"WTSPEC", "12.451"}, {"WATCON", "0.257"}, {"GS", "2.62"},
    {"CLRNCE", "0.66"},  {"EXTASC", "1.89"},  {"WTFLOW", "0.032"}, {"PGT45D", "0"},
};

// Its identity (the sample type an AGS code).
constexpr std::pair<std::string_view, std::string_view> kExampleIdentity[] = {
    {"col.id.location", "SK-3"},     {"col.id.sampleRef", "B1"},   {"col.id.sampleType", "BLK"},
    {"col.id.sampleId", "SK3-B1"},   {"col.id.specimenRef", "1"},  {"col.id.testDate", "2026-11-06"},
    {"col.id.operator", "Ü. Öztürk"},
};

// Its readings: clock, the four dials, the load ring and the pressure gauge.
struct ExampleReading {
    const char* hours;
    const char* minutes;
    const char* dx;
    const char* dy;
    const char* dt;
    const char* dr;
    const char* load;
    const char* gauge;
};
// Ten readings three minutes apart, from 9:41 to 10:08; an empty hours or gauge entry is skipped
// by put, so that cell stays blank in the workbook.
constexpr ExampleReading kExampleReadings[] = {
    {"9", "41", "719", "98", "988", "429", "232", ""},  {"", "44", "706", "114", "971", "429", "368", "408"},
    {"", "47", "693", "130", "954", "429", "466", ""},  {"", "50", "680", "146", "937", "429", "535", "575"},
    {"", "53", "667", "162", "920", "429", "585", ""},  {"", "56", "654", "178", "903", "429", "621", "661"},
    {"", "59", "641", "194", "886", "429", "647", ""},  {"10", "2", "628", "210", "869", "429", "665", "705"},
    {"", "5", "615", "226", "852", "429", "679", ""},   {"", "8", "602", "242", "835", "429", "688", "728"},
};

// Writes value with the given kind into every column whose key matches. An empty value writes
// nothing, so the cell keeps whatever it held, and a key with no column changes nothing.
void put(std::vector<BookCell>& row, const std::vector<BookColumn>& columns, std::string_view key,
         std::string_view value, BookCell::Kind kind) {
    if (value.empty()) return;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].key == key) row[i] = {kind, std::string(value)};
    }
}

} // namespace

InputBook templateBook(Lang lang) {
    InputBook book;
    const auto& tests = bookTestColumns();
    // The single test row, one default cell per test column; every later put addresses it by
    // column position.
    std::vector<BookCell>& row = book.tests.emplace_back(tests.size());
    // The defaults first: the program's value for a blank cell, pre-filled where the test reads
    // the field.
    for (const EntryRule& rule : entryRules()) put(row, tests, rule.column, rule.fallback, BookCell::Kind::Number);
    // Written after the defaults, so an example value replaces the default of the same column.
    for (const auto& [key, value] : kExampleFields) put(row, tests, key, value, BookCell::Kind::Number);
    for (const auto& [key, value] : kExampleIdentity) put(row, tests, key, value, BookCell::Kind::Text);
    // Depths are numbers of metres.
    put(row, tests, "col.id.sampleTop", "2.5", BookCell::Kind::Number);
    put(row, tests, "col.id.specimenDepth", "2.6", BookCell::Kind::Number);
    static const char* const kTitles[] = {"xlsx.input.example.title1", "xlsx.input.example.title2",
                                          "xlsx.input.example.title3"};
    // Each title column gets the label of its title number, counted from 1: title 2 reads
    // kTitles[1], xlsx.input.example.title2, in the chosen language, so title numbers must lie in
    // 1 to 3.
    for (std::size_t i = 0; i < tests.size(); ++i) {
        if (tests[i].kind != BookColumn::Kind::Title) continue;
        row[i] = {BookCell::Kind::Text, std::string(label(kTitles[tests[i].title - 1], lang))};
    }
    const auto& readings = bookReadingColumns();
    for (const ExampleReading& r : kExampleReadings) {
        // One reading row per example reading, sized to the reading columns.
        std::vector<BookCell>& cells = book.readings.emplace_back(readings.size());
        // Ties every reading row to test 1, the only test row.
        put(cells, readings, "col.test", "1", BookCell::Kind::Number);
        // Maps each reading's strings onto the reading columns by field name.
        for (const auto& [key, value] : {std::pair<std::string_view, const char*>{"TIMHRS", r.hours},
                                         {"TIMMIN", r.minutes}, {"DXABS", r.dx}, {"DY1ABS", r.dy},
                                         {"DTMLP2", r.dt}, {"DRPB", r.dr}, {"PRDG", r.load},
                                         {"PGRDG", r.gauge}}) {
            put(cells, readings, key, value, BookCell::Kind::Number);
        }
    }
    return book;
}

} // namespace kamkes
