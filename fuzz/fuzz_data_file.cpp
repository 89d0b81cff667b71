// Fuzz target: the whole program after the dialogue (reading, set-up, evaluation, tables,
// envelope) on arbitrary bytes as the data file, with the report and the console in memory,
// once in each output encoding. A run must end with the report or with an InputError; anything
// else (a crash, a sanitizer report, a hang, a runaway allocation) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "driver/report_run.h"
#include "input/data_file.h"
#include "input/input_error.h"
#include "record/record.h"
#include "report/report.h"
#include "report/text_encoding.h"

namespace {

void runOnce(const std::uint8_t* bytes, std::size_t size, kamkes::Encoding enc) {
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
    try {
        kamkes::runReport(*r, data, out);
    } catch (const kamkes::InputError&) {
        // A clear input error is one of the two proper ends of a run.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    runOnce(bytes, size, kamkes::Encoding::Cp857);
    runOnce(bytes, size, kamkes::Encoding::Utf8);
    return 0;
}
