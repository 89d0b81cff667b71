/*
 * Reads a ZIP archive from a string the reader keeps. The constructor finds the end-of-directory
 * record near the end of the bytes and copies each central-directory entry's name, flags, method,
 * CRC-32, sizes and local-header offset into entries_. read() looks a member up by name, finds its
 * data through the local header at that offset, and either copies stored bytes or inflates
 * deflated ones into a string of the size the directory gives, then checks the CRC-32. Successful
 * reads add up against one bound for the reader's whole life, and one decompressor serves every
 * deflated member.
 */
#include "zip/zip_reader.h"

#include <algorithm>
#include <libdeflate.h>
#include <memory>
#include <new>

namespace kamkes {
namespace {

// Signatures and fixed sizes of the end record, a central-directory entry and a local header, each
// size counted without the name, extra field and comment that follow it.
constexpr std::uint32_t kLocalSig = 0x04034b50;
constexpr std::uint32_t kCentralSig = 0x02014b50;
constexpr std::uint32_t kEndSig = 0x06054b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflate = 8;
constexpr std::uint16_t kEncrypted = 1u << 0;

// Little-endian reads at `at`; each caller checks the range first, since string_view's operator[]
// does not.
std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(le16(b, at)) | static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}

} // namespace

// Made only in read(), so an archive whose deflated members are never read allocates none.
struct ZipReader::Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    Decompressor() {
        if (!d) throw std::bad_alloc();
    }
    ~Decompressor() { libdeflate_free_decompressor(d); }
};

ZipReader::~ZipReader() = default;

// "PK" 3 4 starts a local header; "PK" 5 6 is the end record, which comes first only in an archive
// with no members.
bool ZipReader::looksLikeZip(std::string_view head) {
    return head.size() >= 4 && head[0] == 'P' && head[1] == 'K' &&
           ((head[2] == 3 && head[3] == 4) || (head[2] == 5 && head[3] == 6));
}

// The bytes are kept because read() slices members out of them later.
ZipReader::ZipReader(std::string bytes) : bytes_(std::move(bytes)) {
    const std::string_view b = bytes_;
    // Fewer bytes than one end record cannot be an archive; the member name is empty because the
    // error concerns the whole archive.
    if (b.size() < kEndSize) throw ZipError(ZipError::Kind::NotZip, {});
    // The end-of-directory record: in the final 64 kB and 22 bytes (a comment may follow it). The
    // one whose comment ends the file, since a comment may hold the record's signature itself;
    // else the last one found.
    const std::size_t lowest = b.size() > kEndSize + 0xFFFF ? b.size() - kEndSize - 0xFFFF : 0;
    // The scan goes backwards from the last place a 22-byte record fits down to `lowest`, as far
    // as a 65535-byte comment can push it: for 100 bytes the first position checked is 78.
    std::size_t end = b.size() - kEndSize + 1;
    // `last` stays at the file's size until a signature is met, then keeps the first one met, the
    // one nearest the end.
    std::size_t last = b.size();
    do {
        --end;
        if (le32(b, end) != kEndSig) continue;
        if (last == b.size()) last = end;
        // A record whose comment length (at +20) makes it end exactly at the file's end is taken
        // at once: at 78 in 100 bytes, 78 + 22 + 0 = 100.
        if (end + kEndSize + le16(b, end + 20) == b.size()) break;
    } while (end > lowest);
    // Without such a record the one nearest the end is used; with no signature at all `last` is
    // still the size and the archive is refused.
    if (le32(b, end) != kEndSig || end + kEndSize + le16(b, end + 20) != b.size()) end = last;
    if (end == b.size()) throw ZipError(ZipError::Kind::NotZip, {});
    const std::uint16_t disk = le16(b, end + 4);
    const std::uint16_t dirDisk = le16(b, end + 6);
    const std::uint16_t here = le16(b, end + 8);
    const std::uint16_t count = le16(b, end + 10);
    const std::uint32_t dirSize = le32(b, end + 12);
    const std::uint32_t dirOffset = le32(b, end + 16);
    // Split archives, a count on this disk that differs from the total, and the all-ones values
    // that stand for ZIP64 records are refused.
    if (disk != 0 || dirDisk != 0 || here != count || count == 0xFFFF || dirOffset == 0xFFFFFFFFu) {
        throw ZipError(ZipError::Kind::Unsupported, {});
    }
    // The directory must lie wholly before the end record; subtracting rather than adding keeps
    // dirOffset + dirSize from overflowing.
    if (dirOffset > end || dirSize > end - dirOffset) throw ZipError(ZipError::Kind::Broken, {});

    std::size_t p = dirOffset;
    const std::size_t dirEnd = static_cast<std::size_t>(dirOffset) + dirSize;
    entries_.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // Each entry needs its 46 fixed bytes inside the directory and the central signature; `p`
        // never passes dirEnd, so the unsigned difference cannot wrap.
        if (dirEnd - p < kCentralSize || le32(b, p) != kCentralSig) {
            throw ZipError(ZipError::Kind::Broken, {});
        }
        Entry e;
        e.flags = le16(b, p + 8);
        e.method = le16(b, p + 10);
        e.crc = le32(b, p + 16);
        e.packed = le32(b, p + 20);
        e.size = le32(b, p + 24);
        const std::size_t nameLen = le16(b, p + 28);
        const std::size_t extraLen = le16(b, p + 30);
        const std::size_t commentLen = le16(b, p + 32);
        e.offset = le32(b, p + 42);
        p += kCentralSize;
        // The name, extra field and comment must fit in what is left of the directory; only the
        // name is kept.
        if (dirEnd - p < nameLen + extraLen + commentLen) throw ZipError(ZipError::Kind::Broken, {});
        e.name.assign(b.substr(p, nameLen));
        p += nameLen + extraLen + commentLen;
        entries_.push_back(std::move(e));
    }
}

// Linear search in directory order, so when two entries share a name the first one wins.
const ZipReader::Entry* ZipReader::find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

bool ZipReader::has(std::string_view name) const { return find(name) != nullptr; }

std::vector<std::string> ZipReader::names() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.name);
    return out;
}

std::string ZipReader::read(std::string_view name) {
    const Entry* e = find(name);
    const std::string member(name);
    if (e == nullptr) throw ZipError(ZipError::Kind::Missing, member);
    // Encrypted members, methods other than stored and deflate, and the all-ones sizes of ZIP64
    // are refused before any data is looked at.
    if ((e->flags & kEncrypted) != 0 || (e->method != kStored && e->method != kDeflate) ||
        e->size == 0xFFFFFFFFu || e->packed == 0xFFFFFFFFu) {
        throw ZipError(ZipError::Kind::Unsupported, member);
    }
    // The member alone and the running total with it must both stay within kMostInflated, checked
    // before the output string is sized.
    if (e->size > kMostInflated || inflated_ + e->size > kMostInflated) {
        throw ZipError(ZipError::Kind::TooLarge, member);
    }
    const std::string_view b = bytes_;
    // The local header says where the data begin; its own sizes may be zero (they then follow
    // the data), so the directory's are used.
    if (e->offset > b.size() || b.size() - e->offset < kLocalSize || le32(b, e->offset) != kLocalSig) {
        throw ZipError(ZipError::Kind::Broken, member);
    }
    // The data start after the 30 fixed bytes and the local header's own name and extra lengths
    // (at +26 and +28), which may differ from the directory's.
    const std::size_t start =
        static_cast<std::size_t>(e->offset) + kLocalSize + le16(b, e->offset + 26) + le16(b, e->offset + 28);
    // All the compressed bytes the directory counts must lie inside the archive.
    if (start > b.size() || b.size() - start < e->packed) throw ZipError(ZipError::Kind::Broken, member);
    const std::string_view packed = b.substr(start, e->packed);

    std::string out;
    if (e->method == kStored) {
        // A stored member is copied as it stands, so its compressed and inflated sizes must agree.
        if (e->packed != e->size) throw ZipError(ZipError::Kind::BadData, member);
        out.assign(packed);
    } else {
        out.resize(e->size);
        if (!decompressor_) decompressor_ = std::make_unique<Decompressor>();
        std::size_t got = 0;
        const libdeflate_result result = libdeflate_deflate_decompress(
            decompressor_->d, packed.data(), packed.size(), out.data(), out.size(), &got);
        // `got` reports how much libdeflate wrote into the buffer sized from the directory; a
        // shorter result is refused too, so the member must inflate to exactly e->size.
        if (result != LIBDEFLATE_SUCCESS || got != out.size()) {
            throw ZipError(ZipError::Kind::BadData, member);
        }
    }
    // The CRC-32 is checked over the bytes handed back, for stored and deflated members alike.
    if (libdeflate_crc32(0, out.data(), out.size()) != e->crc) {
        throw ZipError(ZipError::Kind::BadData, member);
    }
    // Only successful reads count toward the bound; a member read twice counts twice.
    inflated_ += out.size();
    return out;
}

} // namespace kamkes
