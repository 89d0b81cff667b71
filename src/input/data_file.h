// The data file, read line by line. Only the first columns of a line carry data (72 for the
// records, 80 characters for a title line, up to 4 bytes each in UTF-8), so a line is kept up to
// a fixed length and the rest is skipped: memory stays small whatever the file holds.
#pragma once

#include <cstdio>
#include <string>

namespace kamkes {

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
    // dropped). Returns false at the end of the file.
    bool next(std::string& line);

    // Number of the line last read (1-based).
    long line() const { return line_; }
    // The descriptor of the file; -1 for a stream without one.
    int fd() const { return fileno(fp_); }
    // The name the file was opened with.
    const std::string& name() const { return name_; }

    // Bytes of a line that are kept; columns beyond this are never read.
    static constexpr std::size_t kKept = 4 * 80;

private:
    std::FILE* fp_ = nullptr;
    std::string name_;
    long line_ = 0;
};

} // namespace kamkes
