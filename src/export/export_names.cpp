#include "export/export_names.h"

#include <algorithm>

namespace kamkes {
namespace {

bool isTestPlotName(std::string_view name) {
    constexpr std::string_view head = "test-", tail = ".svg";
    if (name.size() < head.size() + 2 + tail.size()) return false;
    if (!name.starts_with(head) || !name.ends_with(tail)) return false;
    const std::string_view number = name.substr(head.size(), name.size() - head.size() - tail.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string testPlotName(int test) {
    std::string n = std::to_string(test);
    if (n.size() < 2) n = "0" + n;
    return "test-" + n + ".svg";
}

bool isExportFileName(ExportKind kind, std::string_view name) {
    switch (kind) {
    case ExportKind::Plots:
        return name == kEnvelopePlotName || isTestPlotName(name);
    case ExportKind::Csv:
        return name == kReadingsCsvName || name == kTestsCsvName || name == kEnvelopeCsvName ||
               name == kRunCsvName;
    }
    return false;
}

} // namespace kamkes
