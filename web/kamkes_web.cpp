// The program's entry in the page (kamkes.html): the run in memory, --check and the template,
// called from the page's script. Each call leaves its outputs as named byte buffers that the
// script reads (kamkes_output_*) until the next call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "driver/memory_run.h"
#include "report/cp857.h"
#include "zip/zip_archive.h"

namespace {

std::vector<std::pair<std::string, std::string>> outputs;

// What the script asks for, one bit each.
enum Flag : int {
    kEnglish = 1,    // --lang en
    kUtf8 = 2,       // --utf8: the report in UTF-8
    kPlots = 4,      // the plots and the CSV files, together in one ZIP archive
    kHtml = 8,       // the page
    kXlsx = 16,      // the results workbook
    kAgs = 32,       // the AGS4 file
};

kamkes::Lang langOf(int flags) { return (flags & kEnglish) != 0 ? kamkes::Lang::En : kamkes::Lang::Tr; }

} // namespace

extern "C" {

// Runs the program on the input; the console and the messages always in UTF-8 (the page shows
// them). Outputs: "report" (as its file would hold it), "report-text" (the same in UTF-8 to show),
// "console", "messages", and as asked "plots-csv.zip" (plots/ and csv/), "page.html",
// "results.xlsx", "results.ags". Returns the exit status.
EMSCRIPTEN_KEEPALIVE int kamkes_run(const char* name, const char* bytes, int size, const char* reportName,
                                    int flags, double runSeconds) {
    outputs.clear();
    kamkes::MemoryRunRequest q;
    q.dataName = name;
    q.dataBytes.assign(bytes, static_cast<std::size_t>(size));
    q.reportName = reportName;
    q.enc.report = (flags & kUtf8) != 0 ? kamkes::Encoding::Utf8 : kamkes::Encoding::Cp857;
    q.enc.console = kamkes::Encoding::Utf8;
    q.lang = langOf(flags);
    q.plots = q.csv = (flags & kPlots) != 0;
    q.html = (flags & kHtml) != 0;
    q.xlsx = (flags & kXlsx) != 0;
    q.ags = (flags & kAgs) != 0;
    q.runSeconds = static_cast<std::int64_t>(runSeconds);
    kamkes::MemoryRunResult r = kamkes::runInMemory(q);
    outputs.emplace_back("report-text", (flags & kUtf8) != 0 ? r.report : kamkes::cp857ToUtf8(r.report));
    outputs.emplace_back("report", std::move(r.report));
    outputs.emplace_back("console", std::move(r.console));
    outputs.emplace_back("messages", std::move(r.messages));
    if (r.run && q.plots) {
        kamkes::ZipArchive zip(q.runSeconds);
        for (const auto& [file, text] : r.plots) zip.add("plots/" + file, text);
        for (const auto& [file, text] : r.csv) zip.add("csv/" + file, text);
        outputs.emplace_back("plots-csv.zip", std::string(zip.finish()));
    }
    if (r.run && q.html) outputs.emplace_back("page.html", std::move(r.html));
    if (r.run && q.xlsx) outputs.emplace_back("results.xlsx", std::move(r.xlsx));
    if (r.run && q.ags) outputs.emplace_back("results.ags", std::move(r.ags));
    return r.status;
}

// --check: its lines and summary in "messages" (UTF-8). Returns the exit status.
EMSCRIPTEN_KEEPALIVE int kamkes_check(const char* name, const char* bytes, int size, int flags) {
    outputs.clear();
    const kamkes::MemoryCheckResult r = kamkes::checkInMemory(
        name, std::string(bytes, static_cast<std::size_t>(size)),
        {kamkes::Encoding::Cp857, kamkes::Encoding::Utf8}, langOf(flags));
    outputs.emplace_back("messages", r.messages);
    return r.status;
}

// An empty input workbook in "template.xlsx".
EMSCRIPTEN_KEEPALIVE int kamkes_template(int flags, double runSeconds) {
    outputs.clear();
    outputs.emplace_back("template.xlsx", kamkes::templateInMemory(langOf(flags), static_cast<std::int64_t>(runSeconds)));
    return 0;
}

EMSCRIPTEN_KEEPALIVE int kamkes_output_count() { return static_cast<int>(outputs.size()); }
EMSCRIPTEN_KEEPALIVE const char* kamkes_output_name(int i) { return outputs[static_cast<std::size_t>(i)].first.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* kamkes_output_data(int i) { return outputs[static_cast<std::size_t>(i)].second.data(); }
EMSCRIPTEN_KEEPALIVE int kamkes_output_size(int i) { return static_cast<int>(outputs[static_cast<std::size_t>(i)].second.size()); }

} // extern "C"
