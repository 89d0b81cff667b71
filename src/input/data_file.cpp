#include "input/data_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#include "input/input_error.h"
#include "report/messages.h"

namespace kamkes {

DataFile::DataFile(const std::string& path) : name_(path) {
    fp_ = std::fopen(path.c_str(), "rb");
    if (fp_ == nullptr) {
        throw InputError(msg::cannotOpenDataFile(path, msg::systemError(errno)));
    }
    struct stat st {};
    if (fstat(fileno(fp_), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(fp_);
        fp_ = nullptr;
        throw InputError(msg::dataFileIsADirectory(path));
    }
}

DataFile::DataFile(std::FILE* fp, std::string name) : fp_(fp), name_(std::move(name)) {}

DataFile::~DataFile() {
    if (fp_ != nullptr) std::fclose(fp_);
}

bool DataFile::fill(bool inLine) {
    if (!buf_) buf_ = std::make_unique_for_overwrite<char[]>(kBlock);
    const std::size_t n = std::fread(buf_.get(), 1, kBlock, fp_);
    const int err = errno;
    size_ = n;
    pos_ = 0;
    if (n == 0 && std::ferror(fp_)) {
        throw InputError(inLine ? msg::readErrorInLine(name_, line_ + 1, msg::systemError(err))
                                : msg::readErrorAfterLine(name_, line_, msg::systemError(err)));
    }
    return n > 0;
}

bool DataFile::next(std::string& line) {
    line.clear();
    std::size_t length = 0; // bytes of the line so far, without its line end
    bool any = false;
    bool crLast = false;
    for (;;) {
        if (pos_ == size_ && !fill(any)) break;
        any = true;
        const std::string_view rest(buf_.get() + pos_, size_ - pos_);
        const std::size_t end = rest.find('\n');
        const std::string_view part = rest.substr(0, end);
        if (line.size() <= kKept) line.append(part.substr(0, kKept + 1 - line.size()));
        if (!part.empty()) crLast = part.back() == '\r';
        length += part.size();
        if (length > kLongest) {
            throw InputError(name_, line_ + 1, 0, msg::lineTooLong(kLongest));
        }
        pos_ += part.size();
        if (end != std::string_view::npos) {
            ++pos_;
            break;
        }
    }
    if (!any) return false;
    if (crLast && length == line.size()) line.pop_back();
    if (line.size() > kKept) line.resize(kKept);
    ++line_;
    return true;
}

} // namespace kamkes
