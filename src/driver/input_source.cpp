/*
 * openInput picks the reader by content. isWorkbookFile reads up to four bytes of a regular file
 * and lets ZipReader judge them; any other file, unreadable paths included, goes to DataFile by
 * its path. A workbook is read whole into memory, up to ZipReader::kMostArchive bytes, and wrapped
 * in a WorkbookSource. inputOfBytes makes the same choice for bytes already in memory.
 */
#include "driver/input_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "input/data_file.h"
#include "report/messages.h"
#include "spreadsheet/book_source.h"
#include "zip/zip_reader.h"

namespace kamkes {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

bool isWorkbookFile(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return false;
    struct stat st {};
    // A directory or pipe is not a regular file, so it is never taken for a workbook.
    if (fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    char head[4] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f.get());
    return ZipReader::looksLikeZip(std::string_view(head, n));
}

std::unique_ptr<RecordSource> openInput(const std::string& path) {
    if (!isWorkbookFile(path)) return std::make_unique<DataFile>(path);
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) throw InputError(msg::cannotOpenDataFile(path, std::strerror(errno)));
    std::string bytes;
    char buf[65536];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
        bytes.append(buf, n);
        // Checked after each append, so at most one 64 KiB chunk is read past the limit; the limit
        // is shifted by 20 to name it in MiB.
        if (bytes.size() > ZipReader::kMostArchive) {
            throw InputError(msg::unreadableWorkbook(path, msg::workbookFileTooLarge(ZipReader::kMostArchive >> 20)));
        }
        // A short read means end of file or an error; ferror below tells them apart.
        if (n < sizeof buf) break;
    }
    if (std::ferror(f.get())) throw InputError(msg::cannotOpenDataFile(path, std::strerror(errno)));
    return std::make_unique<WorkbookSource>(path, std::move(bytes));
}

std::unique_ptr<RecordSource> inputOfBytes(const std::string& name, std::string bytes) {
    if (ZipReader::looksLikeZip(bytes)) return std::make_unique<WorkbookSource>(name, std::move(bytes));
    // A stream over the bytes that the data file owns; an empty input is a stream at its end
    // (fmemopen takes no empty buffer).
    auto owned = std::make_shared<std::string>(std::move(bytes));
    const bool empty = owned->empty();
    if (empty) owned->push_back('\n');
    std::FILE* fp = fmemopen(owned->data(), owned->size(), "rb");
    if (fp == nullptr) throw InputError(msg::cannotOpenDataFile(name, std::strerror(errno)));
    if (empty) std::fseek(fp, 0, SEEK_END);
    return std::make_unique<DataFile>(fp, name, std::move(owned));
}

} // namespace kamkes
