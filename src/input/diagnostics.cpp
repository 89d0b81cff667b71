/*
 * Collects the problems a check finds, counting errors and warnings as they are added. It writes
 * them one per line, sorted by line and then column.
 */
#include "input/diagnostics.h"

#include <algorithm>
#include <utility>

#include "report/messages.h"

namespace kamkes {

std::string diagnosticLine(const std::string& file, const Diagnostic& d) {
    // A workbook diagnostic shows its sheet and cell instead of a number pair, giving
    // "data.txt:12:9: ..." or "book.xlsx:tests!K4: ...".
    const std::string at =
        d.where.empty() ? std::to_string(d.line) + ':' + std::to_string(d.column) : d.where;
    return file + ':' + at + ": " + msg::severityWord(d.severity == Severity::Error) + ": " + d.text;
}

void Diagnostics::add(Diagnostic d) {
    (d.severity == Severity::Error ? errors_ : warnings_) += 1;
    found_.push_back(std::move(d));
}

void Diagnostics::error(long line, int column, std::string text) {
    add({line, column, Severity::Error, std::move(text), {}});
}

void Diagnostics::warning(long line, int column, std::string text, std::string where) {
    add({line, column, Severity::Warning, std::move(text), std::move(where)});
}

std::vector<Diagnostic> Diagnostics::inFileOrder() const {
    std::vector<Diagnostic> sorted = found_;
    // The copy leaves found_ untouched. stable_sort keeps diagnostics at the same line and column
    // in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return sorted;
}

std::string Diagnostics::lines(const std::string& file) const {
    std::string all;
    for (const Diagnostic& d : inFileOrder()) all += diagnosticLine(file, d) + '\n';
    return all;
}

} // namespace kamkes
