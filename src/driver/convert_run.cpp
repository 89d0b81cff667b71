/*
 * Three converters share one path: convertFile first makes sure the output does not exist yet,
 * opens the input as a run does, and records the input among the kept files. It then lets the
 * converter turn the source into bytes and writes those bytes as a new file. An input fault is
 * reported in --check's form and an export fault as a console line; either gives status 1. The
 * template skips the input step, and workbook outputs carry a time that runTime derives from
 * SOURCE_DATE_EPOCH and the clock.
 */
#include "driver/convert_run.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "convert/converters.h"
#include "convert/template_book.h"
#include "driver/check_run.h"
#include "driver/input_source.h"
#include "driver/run.h"
#include "driver/run_time.h"
#include "export/export_folder.h"
#include "export/output_file.h"
#include "export/pending_files.h"
#include "report/messages.h"

namespace kamkes {
namespace {

// A converter's file is written as a run's exports are: a signal removes its temporary file, and
// a file size limit is a failure to write.
void writeConverted(const std::string& output, const std::string& bytes, const KeptFiles& kept) {
    pending::removeOnSignals();
    // Ignoring SIGXFSZ makes a write past the file size limit fail with an error instead of ending
    // the process.
    std::signal(SIGXFSZ, SIG_IGN);
    writeOutputFile(output, bytes, OutputMode::Create, kept);
    // Reached only when writeOutputFile returned without throwing.
    pending::keepCreated();
}

std::int64_t stamp(std::ostream& err, Encoding enc) {
    std::string problem;
    const std::time_t when = runTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr), problem);
    // A problem with the time is a warning line only; the returned time is still used.
    if (!problem.empty()) err << msg::consoleLine(problem, enc);
    return static_cast<std::int64_t>(when);
}

// Reads `input` with `convert` and writes what it gives as the new file `output`.
template <class Convert>
int convertFile(const std::string& input, const std::string& output, std::ostream& err,
                OutputEncodings enc, Convert&& convert) {
    try {
        // Checked before the input is opened, so an existing output ends the run without reading
        // anything.
        checkNewFile(output);
    } catch (const ExportError& e) {
        err << msg::consoleLine(e.what(), enc.console);
        return kExitFailure;
    }
    std::string bytes;
    KeptFiles kept;
    try {
        const std::unique_ptr<RecordSource> source = openInput(input);
        // A source with no descriptor of its own (a workbook read whole into memory) gets the file
        // opened again just for kept.add; that extra descriptor is closed right after, while one
        // the source owns stays open.
        const int fd = source->fd() >= 0 ? source->fd() : ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
        kept.add("data file", input, fd, input);
        if (fd >= 0 && fd != source->fd()) ::close(fd);
        // Converting happens inside the same try, so a fault found while converting is reported
        // like a read fault.
        bytes = convert(*source);
    } catch (const InputError& e) {
        err << inputErrorLine(e, enc.console);
        return kExitFailure;
    }
    try {
        writeConverted(output, bytes, kept);
    } catch (const ExportError& e) {
        err << msg::consoleLine(e.what(), enc.console);
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

int runToWorkbook(const std::string& dataFile, const std::string& book, std::ostream& err,
                  OutputEncodings enc, Lang lang) {
    return convertFile(dataFile, book, err, enc, [&](RecordSource& source) {
        return inputBookXlsx(bookOfSource(source), lang, stamp(err, enc.console));
    });
}

// Here the workbook is the input and the data file the output.
int runToDat(const std::string& book, const std::string& dataFile, std::ostream& err,
             OutputEncodings enc) {
    return convertFile(book, dataFile, err, enc,
                       [&](RecordSource& source) { return dataFileOfSource(source); });
}

int runTemplate(const std::string& book, std::ostream& err, Lang lang, OutputEncodings enc) {
    try {
        checkNewFile(book);
        // No input is read, so nothing is kept.
        writeConverted(book, inputBookXlsx(templateBook(lang), lang, stamp(err, enc.console)), KeptFiles{});
    } catch (const ExportError& e) {
        err << msg::consoleLine(e.what(), enc.console);
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace kamkes
