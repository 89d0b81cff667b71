/*
 * Turns the logo file named on the project sheet into a data URI for the page's head. readLogo
 * resolves the name against the input file's folder and opens it without blocking. It reads the
 * bytes only when fstat shows a regular file no larger than kLargestLogo. imageType then picks the
 * MIME type from the content, and base64 encodes the bytes into the URI. Each failure returns a
 * Logo with an empty uri and its reason, in words, in problem.
 */
#include "html/html_logo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace kamkes {
namespace {

// Base64 with '=' padding, four digits for every three bytes: four bytes give eight characters,
// matching the reserve of (4 + 2) / 3 * 4 = 8.
std::string base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += kDigits[(v >> k) & 63];
    }
    // A tail of one byte gives two digits and "==", a tail of two bytes three digits and "=".
    if (const std::size_t left = bytes.size() - i; left > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (left == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += left == 2 ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The type of an image by its first bytes; empty when it is none of those a page shows.
std::string_view imageType(std::string_view b) {
    if (b.substr(0, 8) == "\x89PNG\r\n\x1a\n") return "image/png";
    if (b.substr(0, 3) == "\xff\xd8\xff") return "image/jpeg";
    if (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a") return "image/gif";
    // SVG: XML whose first element is <svg (an image shown through <img> runs no script).
    std::string_view head = b.substr(0, 4096);
    // A UTF-8 byte order mark is skipped, so the first non-blank character checked is the markup's
    // own.
    if (head.substr(0, 3) == "\xef\xbb\xbf") head.remove_prefix(3);
    const auto svg = head.find("<svg");
    if (svg != std::string_view::npos && head.find_first_not_of(" \t\r\n") != std::string_view::npos &&
        head[head.find_first_not_of(" \t\r\n")] == '<') {
        return "image/svg+xml";
    }
    return {};
}

} // namespace

Logo readLogo(const std::string& named, const std::filesystem::path& input, Lang lang) {
    Logo logo;
    if (named.empty()) return logo;
    std::filesystem::path path(named);
    if (path.is_relative()) path = input.parent_path() / path;
    // Sets problem from the label for key with the name and reason filled in, and returns a copy
    // of logo, whose uri is still empty.
    const auto fail = [&](std::string_view key, std::string_view why = {}) {
        logo.problem = label(key, lang, {named, why});
        return logo;
    };
    // Only a regular file, opened without waiting on a pipe or a device.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("html.logo.unreadable", std::strerror(errno));
    struct stat st {};
    std::string bytes;
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // An oversized file is not read at all; the size check after the close reports it.
    if (regular && static_cast<std::size_t>(st.st_size) <= kLargestLogo) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        // Retries a read interrupted by a signal and stops at end of file or on an error. The
        // resize then keeps only the bytes actually read.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    // Checked after the close, so the descriptor is closed on every path; a failed fstat also
    // lands here.
    if (!regular) return fail("html.logo.notAFile");
    if (static_cast<std::size_t>(st.st_size) > kLargestLogo) return fail("html.logo.tooLarge");
    const std::string_view type = imageType(bytes);
    if (type.empty()) return fail("html.logo.notAnImage");
    logo.uri = "data:" + std::string(type) + ";base64," + base64(bytes);
    return logo;
}

} // namespace kamkes
