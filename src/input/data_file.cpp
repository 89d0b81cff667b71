#include "input/data_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#include "input/input_error.h"

namespace kamkes {

DataFile::DataFile(const std::string& path) : name_(path) {
    fp_ = std::fopen(path.c_str(), "rb");
    if (fp_ == nullptr) {
        throw InputError("cannot open data file '" + path + "': " + std::strerror(errno));
    }
    struct stat st {};
    if (fstat(fileno(fp_), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(fp_);
        fp_ = nullptr;
        throw InputError("cannot read data file '" + path + "': it is a directory");
    }
}

DataFile::DataFile(std::FILE* fp, std::string name) : fp_(fp), name_(std::move(name)) {}

DataFile::~DataFile() {
    if (fp_ != nullptr) std::fclose(fp_);
}

bool DataFile::next(std::string& line) {
    line.clear();
    int c = getc_unlocked(fp_);
    if (c == EOF) {
        if (std::ferror(fp_)) {
            throw InputError("data file '" + name_ + "': read error after line " +
                             std::to_string(line_) + ": " + std::strerror(errno));
        }
        return false;
    }
    std::size_t length = 0;
    bool crLast = false;
    while (c != EOF && c != '\n') {
        if (length < kKept + 1) line += static_cast<char>(c);
        crLast = (c == '\r');
        ++length;
        c = getc_unlocked(fp_);
    }
    if (c == EOF && std::ferror(fp_)) {
        throw InputError("data file '" + name_ + "': read error in line " +
                         std::to_string(line_ + 1) + ": " + std::strerror(errno));
    }
    if (crLast && length == line.size()) line.pop_back();
    if (line.size() > kKept) line.resize(kKept);
    ++line_;
    return true;
}

} // namespace kamkes
