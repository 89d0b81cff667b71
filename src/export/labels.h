// Every text of the exports of a run — the HTML page, the plots, the CSV headers, the workbook —
// in Turkish and in English, each under a stable key. The report has its own fixed Turkish texts
// and takes none from here.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "report/lang.h"

namespace kamkes {

// The text of a key in a language (UTF-8). A key missing from the table gives the key itself, so
// that a slip shows on the page instead of ending the run; a test holds every key used.
std::string_view label(std::string_view key, Lang lang);

// The text of a key with its placeholders {1}, {2}, ... replaced by the arguments in order; the
// languages put them where their word order needs them.
std::string label(std::string_view key, Lang lang, std::initializer_list<std::string_view> args);

// The unit of a quantity as the exports show it ("dak" -> "min" in English); units that are the
// same in both languages (mm, kPa, N, %) come back as they are.
std::string_view unitLabel(std::string_view unit, Lang lang);

// A quantity with its unit in parentheses, as column headers show it: "T (dak)", "T (min)".
std::string withUnit(std::string_view name, std::string_view unit, Lang lang);

struct LabelEntry {
    std::string_view key;
    std::string_view tr;
    std::string_view en;
};

// The whole table, for the tests.
const LabelEntry* labelTable(std::size_t& count);

} // namespace kamkes
