// Building CSV text (RFC 4180): comma-separated fields, CR LF line ends, a field quoted when it
// holds a comma, a quote or a line break, with its quotes doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/export_table.h"

namespace kamkes {

// A float in the shortest form that reads back to the same value, with a decimal point and
// no thousands separator; not-finite values as the report shows them: NaN, Inf, -Inf.
std::string csvNumber(float v);

// One field, quoted when it has to be.
std::string csvField(std::string_view text);

// Fields already formatted (numbers) or text, joined into one record with its line end.
class CsvRecord {
public:
    CsvRecord& text(std::string_view t);
    CsvRecord& number(float v);
    CsvRecord& integer(long long v);
    CsvRecord& empty();
    CsvRecord& raw(std::string_view field); // taken as it is: a number already formatted
    std::string line() const;

private:
    std::vector<std::string> fields_;
};

// A table as CSV text: its header record, then a record per row; a number as its shortest decimal
// (not a display format), an empty cell as an empty field.
std::string csvText(const ExportTable& table);

} // namespace kamkes
