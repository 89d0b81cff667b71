// Fuzz target: the whole program after the dialogue (reading, set-up, evaluation, tables,
// envelope) on arbitrary bytes as the data file, with the report and the console in memory,
// once in each output encoding, and every export file of the run (plots and spreadsheet files, in
// Turkish with the first run and in English with the second; the workbook, which costs as much as
// the rest of a run, with the first only; the AGS4 file with the second, the identity empty as a
// data file leaves it) built in memory. A run must end
// with the report or with an InputError; anything else (a crash, a sanitizer report, a hang, a
// runaway allocation) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "ags/ags_export.h"
#include "csv/csv_export.h"
#include "driver/report_run.h"
#include "export/run_export.h"
#include "input/data_file.h"
#include "input/input_error.h"
#include "plot/plot_files.h"
#include "record/record.h"
#include "report/report.h"
#include "report/text_encoding.h"
#include "workbook/run_workbook.h"
#include "workbook/xlsx_file.h"

namespace {

void runOnce(const std::uint8_t* bytes, std::size_t size, kamkes::Encoding enc, kamkes::Lang lang, bool workbook) {
    // fmemopen refuses an empty buffer; an empty data file reads the same as /dev/null.
    std::FILE* fp = size > 0 ? fmemopen(const_cast<std::uint8_t*>(bytes), size, "rb")
                             : std::fopen("/dev/null", "rb");
    if (fp == nullptr) std::abort();

    auto r = std::make_unique<kamkes::TestRecord>();
    r->DATFIL = "FUZZ.DAT    ";
    r->OUTFIL = "FUZZ.OUT    ";
    kamkes::DataFile data(fp, "FUZZ.DAT");
    std::ostringstream file;
    std::ostringstream console;
    kamkes::Report out(file, console, enc);
    kamkes::ExportCollector collector;
    collector.setProvenance({"FUZZ.DAT", "FUZZ.OUT", "fuzz", "2026-01-01T00:00:00Z"});
    try {
        kamkes::runReport(*r, data, out, &collector);
    } catch (const kamkes::InputError& e) {
        // A clear input error is one of the two proper ends of a run; the exports then hold the
        // tests evaluated before it.
        collector.inputError(e.what());
    }
    std::size_t bytesOut = 0;
    for (const auto& files : {kamkes::plotFiles(collector.result(), lang),
                              kamkes::csvFiles(collector.result(), lang)}) {
        for (const auto& [name, text] : files) bytesOut += name.size() + text.size();
    }
    if (bytesOut == 0) std::abort(); // run.csv and the CSV headers are always there
    if (!workbook && kamkes::agsText(collector.result(), lang).rfind("\"GROUP\",\"PROJ\"\r\n", 0) != 0) {
        std::abort();
    }
    if (workbook && kamkes::xlsxPackage(kamkes::runWorkbook(collector.result(), lang)).substr(0, 2) != "PK") {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    runOnce(bytes, size, kamkes::Encoding::Cp857, kamkes::Lang::Tr, true);
    runOnce(bytes, size, kamkes::Encoding::Utf8, kamkes::Lang::En, false);
    return 0;
}
