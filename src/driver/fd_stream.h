// An output stream on a file descriptor that remembers the first write error, so that a report
// that could not be written is never taken for a finished one. Written bytes start on their way to
// the disk at once (the report is made durable when the run ends).
#pragma once

#include <ostream>
#include <streambuf>
#include <sys/types.h>
#include <string>
#include <vector>

namespace kamkes {

class FdBuf : public std::streambuf {
public:
    explicit FdBuf(int fd);
    ~FdBuf() override;
    FdBuf(const FdBuf&) = delete;
    FdBuf& operator=(const FdBuf&) = delete;

    // Flushes and closes; false when any write (or the close) failed. errorText() says why.
    bool close();
    std::string errorText() const;

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool flushBuffer();

    int fd_;
    int errno_ = 0;
    off_t written_ = 0; // bytes written so far
    std::vector<char> buf_;
};

} // namespace kamkes
