#include "driver/convert_run.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "convert/converters.h"
#include "driver/check_run.h"
#include "driver/input_source.h"
#include "driver/run.h"
#include "driver/run_time.h"
#include "export/export_folder.h"
#include "export/output_file.h"
#include "report/messages.h"

namespace kamkes {
namespace {

std::int64_t stamp(std::ostream& err) {
    std::string problem;
    const std::time_t when = runTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), problem);
    if (!problem.empty()) err << msg::line(problem);
    return static_cast<std::int64_t>(when);
}

// Reads `input` with `convert` and writes what it gives as the new file `output`.
template <class Convert>
int convertFile(const std::string& input, const std::string& output, std::ostream& err,
                OutputEncodings enc, Convert&& convert) {
    try {
        checkNewFile(output);
    } catch (const ExportError& e) {
        err << msg::line(e.what());
        return kExitFailure;
    }
    std::string bytes;
    KeptFiles kept;
    try {
        const std::unique_ptr<RecordSource> source = openInput(input);
        const int fd = source->fd() >= 0 ? source->fd() : ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
        kept.add("data file", input, fd, input);
        if (fd >= 0 && fd != source->fd()) ::close(fd);
        bytes = convert(*source);
    } catch (const InputError& e) {
        err << inputErrorLine(e, enc.console);
        return kExitFailure;
    }
    try {
        writeOutputFile(output, bytes, OutputMode::Create, kept);
    } catch (const ExportError& e) {
        err << msg::line(e.what());
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

int runToWorkbook(const std::string& dataFile, const std::string& book, std::ostream& err,
                  OutputEncodings enc, Lang lang) {
    return convertFile(dataFile, book, err, enc, [&](RecordSource& source) {
        return inputBookXlsx(bookOfSource(source), lang, stamp(err));
    });
}

int runToDat(const std::string& book, const std::string& dataFile, std::ostream& err,
             OutputEncodings enc) {
    return convertFile(book, dataFile, err, enc,
                       [&](RecordSource& source) { return dataFileOfSource(source); });
}

int runTemplate(const std::string& book, std::ostream& err, Lang lang) {
    try {
        checkNewFile(book);
        writeOutputFile(book, inputBookXlsx(InputBook{}, lang, stamp(err)), OutputMode::Create, KeptFiles{});
    } catch (const ExportError& e) {
        err << msg::line(e.what());
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace kamkes
