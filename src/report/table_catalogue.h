// The result tables of the report, column by column: for every table the ordered columns with
// the quantity each shows, its unit, its field in the report (width, decimals) and the rule that
// leaves a cell blank. The report rows are written from here, the spreadsheet export takes its
// columns from here, and the tests match the two through it: adding a column is one line.
//
// Each column has a stable key, "<table key>.<quantity>" ("table1.T", "table4.SS.peak"), for the
// labels of other languages. Units are the report's Turkish abbreviations (UTF-8).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/envelope_data.h"
#include "record/record.h"
#include "setup/screening.h"

namespace kamkes {

// When a cell of a reading holds its value; at the other readings the report leaves it blank.
enum class Shown {
    Always,
    GaugeReading,    // PGRDG not zero
    LateralLoad,     // QRDG greater than zero
    LateralAndAngle, // QRDG greater than zero and GRADQ not zero
    AnyLateralLoad,  // QRDG not zero
};
inline bool shownAt(Shown rule, const RecordCore& r, int i) {
    switch (rule) {
    case Shown::Always: return true;
    case Shown::GaugeReading: return r.PGRDG[i] != 0.0f;
    case Shown::LateralLoad: return r.QRDG[i] > 0.0f;
    case Shown::LateralAndAngle: return r.QRDG[i] > 0.0f && r.GRADQ[i] != 0.0f;
    case Shown::AnyLateralLoad: return r.QRDG[i] != 0.0f;
    }
    return true;
}

// A field of a row: `lead` blanks, then the value right-aligned in `width` columns with
// `decimals` decimals (a whole-number quantity has none).
struct CellFormat {
    int lead = 0;
    int width = 0;
    int decimals = 0;
    int span() const { return lead + width; }
};

using ReadingMember = std::variant<RArr RecordCore::*, IArr RecordCore::*>;

// A column of a table with one row per reading.
struct TableColumn {
    const char* quantity; // the record's name of the quantity
    const char* unit;     // "" for none
    ReadingMember member;
    CellFormat format;
    Shown shown = Shown::Always;
    // At a reading without lateral load (QRDG not above 0) in a table that lays such rows out
    // apart ("ÇİZELGE 3"): this format instead, when it has a width.
    CellFormat withoutLateral{};
};

enum class TableId { Table1, Table2, Table3, Summary };

struct ReadingTable {
    TableId id;
    const char* key;   // "table1", "table2", "table3", "summary"
    const char* title; // as the report heads it
    std::span<const TableColumn> columns;
};

// The four tables with one row per reading, in the order "ÇİZELGE 1", 2, 3, "ÖZET ÇİZELGE".
std::span<const ReadingTable> readingTables();
const ReadingTable& readingTable(TableId id);

// The format of a column at reading i (the variant of a row without lateral load included).
CellFormat formatAt(const TableColumn& c, const RecordCore& r, int i);
// The value of a column at reading i, as the tables print it.
float valueAt(const ReadingMember& m, const RecordCore& r, int i);

// --- "ÇİZELGE 4": stresses at the peak and at the end of the test, one row per test ----------------

enum class AtReading { Peak, End }; // IMAXP, IENDTS

struct TestColumn {
    const char* quantity;
    const char* unit;
    RArr RecordCore::*member;
    AtReading at;
    CellFormat format;
};
std::span<const TestColumn> table4Columns();
int readingIndex(AtReading at, const RecordCore& r); // IMAXP or IENDTS

// --- The quantities of a reading over all tables (the spreadsheet's readings file) ---------------

// Every quantity of the four reading tables once, in the order it first appears; shown at a
// reading when at least one table shows it there.
struct ReadingColumn {
    std::string_view name;
    std::string_view unit;
    ReadingMember member;
    std::vector<Shown> shownIn; // its rule in every table that has it
    int decimals = 0;           // the most decimals any table prints it with
};
const std::vector<ReadingColumn>& readingColumns();
// Position of a quantity in readingColumns(); -1 when there is none of that name.
int readingColumnIndex(std::string_view name);
float readingValue(const ReadingColumn& c, const RecordCore& r, int i);
bool readingShown(const ReadingColumn& c, const RecordCore& r, int i);

// The stable key of a column: "table1.T", "table4.SS.peak".
std::string columnKey(const ReadingTable& t, const TableColumn& c);
std::string columnKey(const TestColumn& c);

// --- The envelope analysis ----------------------------------------------------------------------

// A column of the table of the collected values, one row per collected test: a value of the
// test, or its stress of one of the six stress definitions (element [row][stress]).
struct CollectedColumn {
    const char* quantity; // with the reading it was taken at: "FI(IMAXP)", "SS(IENDTS)"
    const char* unit;
    EnvTest EnvelopeData::*value; // or
    EnvTable EnvelopeData::*stress;
    int stressColumn; // 1..6 with `stress`
    CellFormat format;
};
std::span<const CollectedColumn> collectedColumns();
float collectedValue(const CollectedColumn& c, const EnvelopeData& e, int row);

// A result line of the envelope fits: one value per stress definition 1..6, the first in its
// own field, each further one in `next`.
struct FitLine {
    const char* key; // "origin.PHI", "linear.COHESN", "power.ACONST"
    const char* quantity;
    const char* unit;
    EnvCol EnvelopeData::*member;
    CellFormat first;
    CellFormat next;
};
const FitLine& fitLine(std::string_view key);
std::span<const FitLine> fitLines();

// The triaxial-equivalence table: mean principal stress and confining pressure of each collected
// test, by the envelope through the origin, then by the envelope with cohesion. A pair the run
// did not fit leaves its columns blank.
struct TriaxialColumn {
    const char* quantity;
    const char* unit;
    EnvTest EnvelopeData::*member;
    bool cohesion; // of the envelope with cohesion
    CellFormat format;
};
std::span<const TriaxialColumn> triaxialColumns();
const TriaxialColumn& triaxialColumn(std::string_view quantity);

// --- Single values outside the tables -----------------------------------------------------------

// A value written in a line of text: the iteration line under "ÇİZELGE 4" ("iteration.ITGRDQ")
// and the strength line of the power law ("strength.SIGVAL"). Where a line holds a run of
// values, each further one comes after `gap` blanks.
struct ValueField {
    const char* key;
    const char* quantity;
    const char* unit;
    CellFormat format;
    int gap = 0;
};
const ValueField& valueField(std::string_view key);
std::span<const ValueField> valueFields();

// --- The data check -----------------------------------------------------------------------------

// A column of the table of the readings the screening flagged.
struct ScreenColumn {
    const char* quantity;
    const char* unit;
    float ScreenRow::*member;
    CellFormat format;
};
std::span<const ScreenColumn> screeningColumns();

// The unit of a quantity of the result tables and the envelope analysis ("" when it has none).
std::string_view quantityUnit(std::string_view quantity);
// The decimals the report prints a quantity of the result tables with (the most, when tables
// differ; 0 when it is unknown).
int quantityDecimals(std::string_view quantity);

} // namespace kamkes
