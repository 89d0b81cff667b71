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

#include "input/record_source.h"
#include "record/record_catalogue.h"

namespace kamkes {

// The text of a field in a line: its columns, shorter or empty where the line ends before them.
inline std::string_view fieldText(std::string_view line, const FieldSpec& f) {
    const auto start = static_cast<std::size_t>(f.first - 1);
    if (start >= line.size()) return {};
    return line.substr(start, static_cast<std::size_t>(f.width()));
}

class DataFile : public RecordSource {
public:
    // Opens an existing file for reading; throws InputError when it cannot be read.
    explicit DataFile(const std::string& path);
    // Reads from a stream that is already open (a pipe, a buffer in memory); takes it over and
    // closes it. `name` is the name shown in messages; `bytes`, the buffer a stream in memory
    // reads, is kept as long as the stream.
    DataFile(std::FILE* fp, std::string name, std::shared_ptr<const std::string> bytes = {});
    ~DataFile() override;

    // The next line as the record `rec`: its fields' columns and numbers (a title line whole).
    const RecordValues* next(const RecordSpec& rec, RecordPlace at) override;
    std::string fieldPlace(const RecordSpec& rec, RecordPlace at, const FieldSpec& f) const override;
    std::string recordPlace(const RecordSpec& rec, RecordPlace at) const override;
    InputError errorAt(RecordId id, const FieldSpec* f, const std::string& text) const override;
    InputError endAt(const RecordSpec& rec, RecordPlace at, const RecordCore& r) const override;
    long position() const override { return line_; }

    // Reads the next line (without its line end; a carriage return right before the end is
    // dropped). Returns false at the end of the file. Throws InputError on a read error or a line
    // longer than kLongest bytes.
    bool nextLine(std::string& line);

    // Number of the line last read (1-based).
    long line() const { return line_; }
    // The descriptor of the file; -1 for a stream without one.
    int fd() const override { return fileno(fp_); }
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
    std::shared_ptr<const std::string> bytes_;
    std::unique_ptr<char[]> buf_; // kBlock bytes, allocated at the first read
    std::size_t size_ = 0;        // bytes in buf_
    std::size_t pos_ = 0;         // next unread byte of buf_
    long line_ = 0;
    std::string text_;     // the line last read as a record
    RecordValues values_;  // its fields
};

} // namespace kamkes
