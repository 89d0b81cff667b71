/*
 * Writes a run's spreadsheet and plot files into a folder, making the folder first when it is
 * missing. Each file's bytes are built by the CSV and plot functions and written whole. Any
 * failure is raised as an ExportError naming the path and the system's reason.
 */
#include "export/export_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "export/csv_export.h"
#include "export/envelope_plot.h"
#include "export/test_plot.h"

namespace kamkes {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    const auto fail = [&](int err) {
        throw ExportError("cannot write '" + path.string() + "': " + std::strerror(err));
    };
    std::FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) fail(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    // errno is saved right after the write, before fclose can change it. The file is closed even
    // when the write failed, and a write failure is reported in preference to a close failure.
    const int writeErr = errno;
    const bool closed = std::fclose(fp) == 0;
    if (!written) fail(writeErr);
    if (!closed) fail(errno);
}

} // namespace

void prepareExportDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return;
    if (std::filesystem::exists(dir, ec)) {
        throw ExportError("cannot use '" + dir.string() + "' as a folder: it is a file");
    }
    if (!std::filesystem::create_directory(dir, ec) || ec) {
        throw ExportError("cannot create folder '" + dir.string() + "': " + ec.message());
    }
}

void writeCsvFiles(const std::filesystem::path& dir, const RunExport& run, Lang lang) {
    prepareExportDir(dir);
    writeFile(dir / "readings.csv", readingsCsv(run, lang));
    writeFile(dir / "tests.csv", testsCsv(run, lang));
    writeFile(dir / "envelope.csv", envelopeCsv(run, lang));
}

void writePlotFiles(const std::filesystem::path& dir, const RunExport& run, Lang lang) {
    prepareExportDir(dir);
    for (const auto& t : run.tests) writeFile(dir / testPlotName(t.number), testPlotSvg(t, lang));
    if (run.envelope) writeFile(dir / "envelope.svg", envelopePlotSvg(*run.envelope, lang));
}

} // namespace kamkes
