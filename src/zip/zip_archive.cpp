#include "zip/zip_archive.h"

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

char* le16(char* p, std::uint32_t v) {
    *p++ = static_cast<char>(v & 0xFFu);
    *p++ = static_cast<char>((v >> 8) & 0xFFu);
    return p;
}

char* le32(char* p, std::uint32_t v) { return le16(le16(p, v & 0xFFFFu), v >> 16); }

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

// The fields a member's local header and its directory entry share, from the version needed to
// the length of the name.
char* ZipArchive::memberFields(char* p, const Member& m) const {
    p = le16(p, kVersion);
    p = le16(p, kUtf8Names);
    p = le16(p, kDeflate);
    p = le16(p, time_);
    p = le16(p, date_);
    p = le32(p, m.crc);
    p = le32(p, m.packed);
    p = le32(p, m.size);
    return le16(p, bounded(m.name.size()));
}

ZipArchive::ZipArchive(std::int64_t modified) : compressor_(std::make_unique<Compressor>()) {
    // 1980-01-01 00:00:00 to 2107-12-31 23:59:58, the span of the format's date and time fields
    const std::int64_t t = std::clamp<std::int64_t>(modified, 315532800, 4354819198);
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    ::gmtime_r(&tt, &tm);
    time_ = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    date_ = static_cast<std::uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

void ZipArchive::add(std::string_view name, std::string_view bytes) {
    // The compressed bytes go straight after their member's header, which is written last.
    constexpr std::size_t kHeader = 30;
    const std::size_t bound = libdeflate_deflate_compress_bound(compressor_->c, bytes.size());
    char* const header = out_.room(kHeader + name.size() + bound);
    char* const data = header + kHeader + name.size();
    const std::size_t packed = libdeflate_deflate_compress(compressor_->c, bytes.data(), bytes.size(), data, bound);

    Member m{std::string(name), libdeflate_crc32(0, bytes.data(), bytes.size()), bounded(bytes.size()),
             bounded(packed), bounded(out_.size())};
    char* p = memberFields(le32(header, 0x04034b50), m);
    p = le16(p, 0); // no extra field
    std::memcpy(p, name.data(), name.size());
    out_.commit(kHeader + name.size() + packed);
    bounded(out_.size());
    members_.push_back(std::move(m));
}

std::string_view ZipArchive::finish() {
    const std::uint32_t directory = bounded(out_.size());
    constexpr std::size_t kEntry = 46;
    for (const Member& m : members_) {
        char* const entry = out_.room(kEntry + m.name.size());
        char* p = le16(le32(entry, 0x02014b50), kVersion); // made by
        p = memberFields(p, m);
        p = le16(p, 0); // extra field
        p = le16(p, 0); // comment
        p = le16(p, 0); // disk
        p = le16(p, 0); // internal attributes
        p = le32(p, 0); // external attributes
        p = le32(p, m.offset);
        std::memcpy(p, m.name.data(), m.name.size());
        out_.commit(kEntry + m.name.size());
    }
    if (members_.size() > 0xFFFFu) throw std::length_error("too many members for a ZIP archive");
    const auto count = static_cast<std::uint32_t>(members_.size());
    constexpr std::size_t kEnd = 22;
    char* const end = out_.room(kEnd);
    char* p = le32(end, 0x06054b50);
    p = le16(p, 0); // this disk
    p = le16(p, 0); // the directory's disk
    p = le16(p, count);
    p = le16(p, count);
    p = le32(p, bounded(out_.size() - directory));
    p = le32(p, directory);
    le16(p, 0); // comment
    out_.commit(kEnd);
    return out_.view();
}

} // namespace kamkes
