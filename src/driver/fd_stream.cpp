/*
 * FdBuf collects output in a 64 KiB buffer and hands it to write() when the buffer fills, on sync
 * and on close. The errno of the first failed write is kept in errno_; after it no byte is written
 * again, though the buffer is still reset so that streaming goes on, and close() returns false.
 */
#include "driver/fd_stream.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "report/messages.h"

namespace kamkes {

FdBuf::FdBuf(int fd) : fd_(fd), buf_(1 << 16) {
    setp(buf_.data(), buf_.data() + buf_.size());
}

FdBuf::~FdBuf() { close(); }

bool FdBuf::flushBuffer() {
    const char* p = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    // Once errno_ is set, the loop writes nothing more.
    while (left > 0 && errno_ == 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            // A write interrupted by a signal is retried with the same bytes.
            if (errno == EINTR) continue;
            errno_ = errno;
            break;
        }
        // The disk starts on these bytes now, while the run goes on: the fsync at the end then
        // has little left to wait for.
        ::sync_file_range(fd_, written_, n, SYNC_FILE_RANGE_WRITE);
        // written_ is the file offset of the next chunk, the start of the next sync_file_range.
        written_ += n;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Reset after a failure too: bytes left unwritten are dropped.
    setp(buf_.data(), buf_.data() + buf_.size());
    return errno_ == 0;
}

FdBuf::int_type FdBuf::overflow(int_type ch) {
    if (!flushBuffer()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

std::streamsize FdBuf::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        std::streamsize room = epptr() - pptr();
        if (room == 0) {
            // A failed flush returns the short count, which the stream takes as an error.
            if (!flushBuffer()) return done;
            room = epptr() - pptr();
        }
        const std::streamsize chunk = std::min(room, n - done);
        std::memcpy(pptr(), s + done, static_cast<std::size_t>(chunk));
        pbump(static_cast<int>(chunk));
        done += chunk;
    }
    return done;
}

int FdBuf::sync() { return flushBuffer() ? 0 : -1; }

bool FdBuf::close() {
    // A second close returns the result remembered from the first.
    if (fd_ < 0) return errno_ == 0;
    flushBuffer();
    if (::close(fd_) != 0 && errno_ == 0) errno_ = errno;
    fd_ = -1;
    return errno_ == 0;
}

std::string FdBuf::errorText() const { return msg::systemError(errno_); }

} // namespace kamkes
