// The data file, read line by line in large blocks. Only the first columns of a line carry data
// (72 for the records, 80 characters for a title line, up to 4 bytes each in UTF-8), so a line is
// kept up to a fixed length; a line far longer than any line of a data file (a file that is not
// data, /dev/zero) is an input error found as soon as the bound is passed. Memory stays small
// and time short whatever the file holds.
#pragma once

#include <cstdio>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "record/record_catalogue.h"

namespace kamkes {

class ReadWatch;

class DataFile {
public:
    // Opens an existing file for reading; throws InputError when it cannot be read.
    explicit DataFile(const std::string& path);
    // Reads from a stream that is already open (a pipe, a buffer in memory); takes it over and
    // closes it. `name` is the name shown in messages.
    DataFile(std::FILE* fp, std::string name);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Reads the next line (without its line end; a carriage return right before the end is
    // dropped). Returns false at the end of the file. Throws InputError on a read error or a line
    // longer than kLongest bytes.
    bool next(std::string& line);

    // Number of the line last read (1-based).
    long line() const { return line_; }
    // The descriptor of the file; -1 for a stream without one.
    int fd() const { return fileno(fp_); }
    // The name the file was opened with.
    const std::string& name() const { return name_; }

    // The line where a record of the catalogue was last read (0: not yet); for the title lines,
    // the first of the three, where a test begins.
    long recordLine(RecordId id) const { return recordLines_[static_cast<std::size_t>(id)]; }
    void noteRecord(RecordId id) { recordLines_[static_cast<std::size_t>(id)] = line_; }

    // Who watches the reader go through the file (input/fields.h); none in a run.
    ReadWatch* watch() const { return watch_; }
    void setWatch(ReadWatch* watch) { watch_ = watch; }

    // Bytes of a line that are kept; columns beyond this are never read.
    static constexpr std::size_t kKept = 4 * 80;
    // The longest line read; no data file of the program comes near it.
    static constexpr std::size_t kLongest = 64 * 1024;
    // Bytes read at a time: large enough that a long line costs few reads, small enough to come
    // from the heap rather than a mapping of its own, whose unmapping at the end of the run costs
    // more than reading the whole benchmark file.
    static constexpr std::size_t kBlock = 64 * 1024;

private:
    // Reads the next block into the buffer; false at the end of the file.
    bool fill(bool inLine);

    std::FILE* fp_ = nullptr;
    std::unique_ptr<char[]> buf_; // kBlock bytes, allocated at the first read
    std::size_t size_ = 0;        // bytes in buf_
    std::size_t pos_ = 0;         // next unread byte of buf_
    std::string name_;
    long line_ = 0;
    std::array<long, kRecordCount> recordLines_{};
    ReadWatch* watch_ = nullptr;
};

} // namespace kamkes
