/*
 * Builds and recognises the file names of an export. Numbered plot names are made with at least
 * two digits, and recognition accepts any such name under either plot head, so every name an
 * export could have written is matched.
 */
#include "export/export_names.h"

#include <algorithm>

namespace kamkes {
namespace {

// "HEAD" NN ".svg", NN at least two digits.
bool isNumberedPlotName(std::string_view name, std::string_view head) {
    constexpr std::string_view tail = ".svg";
    // The name needs at least the head, two digits and .svg. So test-7.svg is not matched, while
    // test-07.svg and test-123.svg are.
    if (name.size() < head.size() + 2 + tail.size()) return false;
    if (!name.starts_with(head) || !name.ends_with(tail)) return false;
    const std::string_view number = name.substr(head.size(), name.size() - head.size() - tail.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string numberedPlotName(std::string_view head, int number) {
    std::string n = std::to_string(number);
    if (n.size() < 2) n = "0" + n;
    return std::string(head) + n + ".svg";
}

} // namespace

std::string testPlotName(int test) { return numberedPlotName("test-", test); }
std::string setPlotName(int set) { return numberedPlotName("set-", set); }

bool isExportFileName(ExportKind kind, std::string_view name) {
    switch (kind) {
    case ExportKind::Plots:
        return name == kEnvelopePlotName || isNumberedPlotName(name, "test-") || isNumberedPlotName(name, "set-");
    case ExportKind::Csv:
        return name == kReadingsCsvName || name == kTestsCsvName || name == kEnvelopeCsvName ||
               name == kRunCsvName || name == kSetsCsvName;
    }
    return false;
}

} // namespace kamkes
