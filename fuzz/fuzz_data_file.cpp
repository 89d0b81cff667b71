// Fuzz target: the whole program after the dialogue (reading, set-up, evaluation, tables,
// envelope) on arbitrary bytes as the data file, with the report and the console in memory,
// once in each output encoding, and every export file of the run (plots and spreadsheet files, in
// Turkish with the first run and in English with the second; the workbook and the page, which
// cost as much as the rest of a run, once each; the AGS4 file with the identity empty as a data
// file leaves it) built in memory and checked for its form: every plot, the page and every part of
// the workbook well-formed XML in UTF-8, every CSV file records of the header's width, the AGS4
// file printable ASCII in groups of quoted fields, the workbook's ZIP container whole. The run is the program's run in memory
// (driver/memory_run.h), which the page in a browser makes too. The first bytes of the input also
// name the data file, so that file names of any bytes reach the exports. A run must end with the
// report or with an InputError; anything else (a crash, a sanitizer report, a hang, a runaway
// allocation, an export that is not well-formed) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "export_form.h"
#include "driver/memory_run.h"
#include "report/text_encoding.h"

namespace {

void runOnce(const std::uint8_t* bytes, std::size_t size, kamkes::Encoding enc, kamkes::Lang lang, bool workbook,
             bool page) {
    kamkes::MemoryRunRequest q;
    q.dataName = std::string(reinterpret_cast<const char*>(bytes), size < 6 ? size : 6) + ".DAT";
    q.dataBytes.assign(reinterpret_cast<const char*>(bytes), size);
    q.reportName = "FUZZ.OUT";
    q.enc = {enc, enc};
    q.lang = lang;
    q.runSeconds = 1767225600; // 2026-01-01T00:00:00Z
    const kamkes::MemoryRunResult result = kamkes::runInMemory(q);
    // A clear input error is one of the two proper ends of a run; the exports then hold the tests
    // evaluated before it. run.csv and the CSV headers are always there: every run has exports
    // to check.
    if (!result.run) return; // the input could not be opened: a message, no report
    if (const std::string f = kamkes::form::exportsFault(*result.run, lang, page, workbook); !f.empty()) {
        std::fprintf(stderr, "an export is not well-formed: %s\n", f.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    runOnce(bytes, size, kamkes::Encoding::Cp857, kamkes::Lang::Tr, true, false);
    runOnce(bytes, size, kamkes::Encoding::Utf8, kamkes::Lang::En, false, true);
    return 0;
}
