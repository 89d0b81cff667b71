/*
 * Reads a data file as text lines through one reused block buffer and turns each line into a
 * record's field texts and numbers. The constructor opens the file and rejects a directory. fill
 * loads the next block, and nextLine takes bytes from it up to each line feed, keeping at most
 * kKept of them. next then cuts that line into fields by the record's columns. line_ counts the
 * lines read, so the error builders name either the last line read or the one after it.
 */
#include "input/data_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#include "input/input_error.h"
#include "input/number.h"
#include "report/messages.h"

namespace kamkes {

DataFile::DataFile(const std::string& path) : RecordSource(path) {
    fp_ = std::fopen(path.c_str(), "rb");
    if (fp_ == nullptr) {
        throw InputError(msg::cannotOpenDataFile(path, msg::systemError(errno)));
    }
    struct stat st {};
    // fopen can succeed on a directory, so fstat checks the mode. The stream is closed here
    // because a constructor that throws never runs the destructor.
    if (fstat(fileno(fp_), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(fp_);
        fp_ = nullptr;
        throw InputError(msg::dataFileIsADirectory(path));
    }
}

DataFile::DataFile(std::FILE* fp, std::string name, std::shared_ptr<const std::string> bytes)
    : RecordSource(std::move(name)), fp_(fp), bytes_(std::move(bytes)) {}

DataFile::~DataFile() {
    if (fp_ != nullptr) std::fclose(fp_);
}

bool DataFile::fill(bool inLine) {
    if (!buf_) buf_ = std::make_unique_for_overwrite<char[]>(kBlock);
    const std::size_t n = std::fread(buf_.get(), 1, kBlock, fp_);
    // errno is saved right after fread, before ferror or the message building can change it.
    const int err = errno;
    size_ = n;
    pos_ = 0;
    // A read counts as failed only when no bytes came and the stream's error flag is set. inLine
    // puts the error in the line being read (line_ + 1) or after the last complete line.
    if (n == 0 && std::ferror(fp_)) {
        throw InputError(inLine ? msg::readErrorInLine(name(), line_ + 1, msg::systemError(err))
                                : msg::readErrorAfterLine(name(), line_, msg::systemError(err)));
    }
    return n > 0;
}

bool DataFile::nextLine(std::string& line) {
    line.clear();
    std::size_t length = 0; // bytes of the line so far, without its line end
    bool any = false;
    bool crLast = false;
    for (;;) {
        // any is true once this line has bytes, so a failing fill reports the error inside the
        // line.
        if (pos_ == size_ && !fill(any)) break;
        any = true;
        const std::string_view rest(buf_.get() + pos_, size_ - pos_);
        const std::size_t end = rest.find('\n');
        const std::string_view part = rest.substr(0, end);
        // Up to kKept + 1 bytes are kept, one more than needed, so the check below can tell
        // whether the kept text is the whole line. With kKept at 320, a 500-byte line keeps 321
        // bytes.
        if (line.size() <= kKept) line.append(part.substr(0, kKept + 1 - line.size()));
        // An empty part (a line feed at the start of a block) leaves crLast as the previous block
        // set it, so a "\r" and "\n" split across blocks is still seen.
        if (!part.empty()) crLast = part.back() == '\r';
        length += part.size();
        // The bound is checked once per block, so a file without line feeds fails after reading
        // about kLongest bytes instead of all of it.
        if (length > kLongest) {
            throw InputError(name(), line_ + 1, 0, msg::lineTooLong(kLongest));
        }
        pos_ += part.size();
        if (end != std::string_view::npos) {
            ++pos_;
            break;
        }
    }
    // A last line without a line feed is still returned; only a call that finds no bytes at all
    // reports the end.
    if (!any) return false;
    // The carriage return is dropped only when the whole line was kept, since otherwise the kept
    // text does not end at it.
    if (crLast && length == line.size()) line.pop_back();
    if (line.size() > kKept) line.resize(kKept);
    ++line_;
    return true;
}

const RecordValues* DataFile::next(const RecordSpec& rec, RecordPlace) {
    if (!nextLine(text_)) return nullptr;
    values_.line = line_;
    values_.text = text_;
    // text_ and values_ are overwritten on every call, so the returned pointer holds only until
    // the next record is read.
    values_.fields.resize(rec.fields.size());
    const bool isTitle = rec.id == RecordId::Title;
    for (std::size_t i = 0; i < rec.fields.size(); ++i) {
        FieldValue& v = values_.fields[i];
        if (isTitle) {
            v.text = text_; // whole: the reader keeps its first characters
            v.value.reset();
        } else {
            v.text = fieldText(text_, rec.fields[i]);
            v.value = parseNumber(v.text);
        }
    }
    return &values_;
}

std::string DataFile::fieldPlace(const RecordSpec& rec, RecordPlace at, const FieldSpec& f) const {
    return msg::fieldPlace(at.test, rec, at.reading, f.name, f.first, f.last);
}

std::string DataFile::recordPlace(const RecordSpec& rec, RecordPlace at) const {
    return msg::recordPlace(at.test, rec, at.reading);
}

InputError DataFile::errorAt(RecordId id, const FieldSpec* f, const std::string& text) const {
    return InputError(name(), recordLine(id), f != nullptr ? f->first : 0, text);
}

InputError DataFile::endAt(const RecordSpec& rec, RecordPlace at, const RecordCore& r) const {
    // The line after the last one read is where the missing record would have been.
    return InputError(name(), line_ + 1, 0,
                      rec.id == RecordId::Readings ? msg::endOfFileInReadings(at.test, at.reading, r.RNRDG)
                                                   : msg::endOfFileAt(at.test, rec, at.reading));
}

} // namespace kamkes
