/*
 * Builds a ZIP archive in memory, one deflate-compressed member at a time, and returns its bytes.
 * Each add call compresses a member into space reserved right after its 30-byte local header, then
 * fills in that header once the compressed size is known, and records the member's name, CRC,
 * sizes and offset. finish then appends a central directory entry for each recorded member,
 * followed by the end record that points back to that directory. Every member shares the one
 * timestamp converted in the constructor and the one compressor.
 */
#include "export/zip_archive.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <libdeflate.h>
#include <limits>
#include <new>
#include <stdexcept>

namespace kamkes {
namespace {

constexpr std::uint16_t kVersion = 20; // 2.0: deflate
constexpr std::uint16_t kDeflate = 8;
constexpr std::uint16_t kUtf8Names = 1u << 11;

// Writes the low byte first and returns the position just past the written bytes, so writes can be
// chained.
char* le16(char* p, std::uint32_t v) {
    *p++ = static_cast<char>(v & 0xFFu);
    *p++ = static_cast<char>((v >> 8) & 0xFFu);
    return p;
}

// Writes the low 16-bit half first, then the high half.
char* le32(char* p, std::uint32_t v) { return le16(le16(p, v & 0xFFFFu), v >> 16); }

// Buffer overloads encode into a small stack array, then append those bytes to the buffer.
void le16(ByteBuffer& out, std::uint32_t v) {
    char b[2];
    out.append({b, static_cast<std::size_t>(le16(b, v) - b)});
}

void le32(ByteBuffer& out, std::uint32_t v) {
    char b[4];
    out.append({b, static_cast<std::size_t>(le32(b, v) - b)});
}

// Every ZIP size and offset field is 32 bits wide; n equal to the maximum is rejected as well.
std::uint32_t bounded(std::size_t n) {
    if (n >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("workbook too large for a ZIP archive");
    return static_cast<std::uint32_t>(n);
}

} // namespace

// One compressor for every member: it holds large tables that are costly to set up.
struct ZipArchive::Compressor {
    libdeflate_compressor* c = libdeflate_alloc_compressor(1);
    Compressor() {
        if (!c) throw std::bad_alloc();
    }
    ~Compressor() { libdeflate_free_compressor(c); }
};

ZipArchive::~ZipArchive() = default;

ZipArchive::ZipArchive(std::int64_t modified) : compressor_(std::make_unique<Compressor>()) {
    // 1980-01-01 00:00:00 to 2107-12-31 23:59:58, the span of the format's date and time fields
    const std::int64_t t = std::clamp<std::int64_t>(modified, 315532800, 4354819198);
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    ::gmtime_r(&tt, &tm);
    // Time is packed as hour (5 bits), minute (6 bits) and seconds halved; 13:45:31 gives
    // (13<<11)|(45<<5)|15 = 28079.
    time_ = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    // tm_year counts from 1900, so subtracting 80 gives years since 1980; tm_mon is 0-based.
    date_ = static_cast<std::uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

void ZipArchive::add(std::string_view name, std::string_view bytes) {
    // The compressed bytes go straight after their member's header, which is written last.
    constexpr std::size_t kHeader = 30;
    // The worst-case bound lets the space be reserved before the packed size is known.
    const std::size_t bound = libdeflate_deflate_compress_bound(compressor_->c, bytes.size());
    char* const header = out_.room(kHeader + name.size() + bound);
    char* const data = header + kHeader + name.size();
    const std::size_t packed = libdeflate_deflate_compress(compressor_->c, bytes.data(), bytes.size(), data, bound);

    // The offset is taken before commit, so it is where this member's header starts.
    Member m{std::string(name), libdeflate_crc32(0, bytes.data(), bytes.size()), bounded(bytes.size()),
             bounded(packed), bounded(out_.size())};
    char* p = le32(header, 0x04034b50);
    p = le16(p, kVersion);
    p = le16(p, kUtf8Names);
    p = le16(p, kDeflate);
    p = le16(p, time_);
    p = le16(p, date_);
    p = le32(p, m.crc);
    p = le32(p, m.packed);
    p = le32(p, m.size);
    p = le16(p, bounded(name.size()));
    p = le16(p, 0); // no extra field
    std::memcpy(p, name.data(), name.size());
    // Only the bytes actually written are committed, not the whole reserved bound.
    out_.commit(kHeader + name.size() + packed);
    // Checks that the next member's offset will still fit in 32 bits.
    bounded(out_.size());
    members_.push_back(std::move(m));
}

std::string_view ZipArchive::finish() {
    const std::uint32_t directory = bounded(out_.size());
    for (const Member& m : members_) {
        le32(out_, 0x02014b50);
        le16(out_, kVersion);
        le16(out_, kVersion);
        le16(out_, kUtf8Names);
        le16(out_, kDeflate);
        le16(out_, time_);
        le16(out_, date_);
        le32(out_, m.crc);
        le32(out_, m.packed);
        le32(out_, m.size);
        le16(out_, static_cast<std::uint32_t>(m.name.size()));
        le16(out_, 0); // extra field
        le16(out_, 0); // comment
        le16(out_, 0); // disk
        le16(out_, 0); // internal attributes
        le32(out_, 0); // external attributes
        le32(out_, m.offset);
        out_.append(m.name);
    }
    // The member count fields in the end record are 16 bits.
    if (members_.size() > 0xFFFFu) throw std::length_error("too many members for a ZIP archive");
    const std::uint32_t size = bounded(out_.size() - directory);
    le32(out_, 0x06054b50);
    // Both disk numbers are zero because the archive is a single disk.
    le16(out_, 0);
    le16(out_, 0);
    le16(out_, static_cast<std::uint32_t>(members_.size()));
    le16(out_, static_cast<std::uint32_t>(members_.size()));
    le32(out_, size);
    le32(out_, directory);
    le16(out_, 0); // comment
    return out_.view();
}

} // namespace kamkes
