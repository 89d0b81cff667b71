// The per-reading quantities of the result tables, in the order the tables show them, with the
// unit each is printed in and the rule for readings at which the report leaves the field blank.
#pragma once

#include <string_view>
#include <vector>

#include "record/record.h"

namespace kamkes {

// When a reading's value is shown by at least one table variant of the report.
enum class ShownWhen {
    Always,
    GaugeReading,    // PGRDG not zero ("ÇİZELGE 2")
    LateralLoad,     // QRDG greater than zero ("ÇİZELGE 3")
    LateralAndAngle, // QRDG greater than zero and GRADQ not zero ("ÇİZELGE 3")
    AnyLateralLoad,  // QRDG not zero (the summary table; "ÇİZELGE 3" when positive)
};

struct ReadingColumn {
    std::string_view name; // as in the table headers
    std::string_view unit; // UTF-8; empty for a pure number
    RArr RecordCore::*real = nullptr;
    IArr RecordCore::*count = nullptr; // set instead of `real` for the integer columns
    ShownWhen shown = ShownWhen::Always;
};

// Every quantity of "ÇİZELGE 1" to "ÇİZELGE 3" and the summary table, each once.
const std::vector<ReadingColumn>& readingColumns();

// Position of a quantity in readingColumns(); -1 when there is none of that name.
int readingColumnIndex(std::string_view name);

// The value of a column at reading i, as the tables print it.
float readingValue(const ReadingColumn& c, const RecordCore& r, int i);

// True when the report shows the column at reading i.
bool readingShown(const ReadingColumn& c, const RecordCore& r, int i);

} // namespace kamkes
