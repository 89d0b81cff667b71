// Reading a ZIP archive held in memory: the container of an Office Open XML workbook (.xlsx) and
// of an OpenDocument spreadsheet (.ods). Members are stored or deflated (inflated with libdeflate),
// each checked against the size and CRC-32 its directory entry gives. Nothing in the archive is
// trusted: every offset and size is checked against the bytes there are, and a member that would
// inflate past a bound is refused before any memory is taken for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kamkes {

// An archive that cannot be read; `kind` says why, `member` names the member concerned (empty
// for the archive as a whole). The caller words the message.
class ZipError : public std::runtime_error {
public:
    enum class Kind {
        NotZip,       // no end-of-directory record: not a ZIP archive, or cut short
        Broken,       // a directory entry or local header outside the file or malformed
        Unsupported,  // encrypted, a compression other than stored/deflate, ZIP64, split archive
        TooLarge,     // a member that inflates past the bound
        BadData,      // data that do not inflate to the size the directory gives, or a wrong CRC-32
        Missing,      // no member of that name
    };
    ZipError(Kind kind, std::string member)
        : std::runtime_error("ZIP archive: " + member), kind_(kind), member_(std::move(member)) {}
    Kind kind() const { return kind_; }
    const std::string& member() const { return member_; }

private:
    Kind kind_;
    std::string member_;
};

class ZipReader {
public:
    // The bound on the inflated size of one member, and of all members read together: far above
    // any workbook of tests (one of the most tests and readings the program takes inflates to
    // half a megabyte), and low enough that a reading stays within tens of megabytes.
    static constexpr std::uint64_t kMostInflated = 16u << 20;
    // The bound on the archive's own bytes, held while it is read: room for sheets, pictures and
    // other parts the program does not read besides its own.
    static constexpr std::uint64_t kMostArchive = 32u << 20;

    // Reads the central directory of the archive in `bytes` (kept by the reader). Throws ZipError.
    explicit ZipReader(std::string bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // True when the bytes begin like a ZIP archive (a local header or an empty archive's record).
    static bool looksLikeZip(std::string_view head);

    bool has(std::string_view name) const;
    // The members' names, in the order of the directory.
    std::vector<std::string> names() const;
    // The member's bytes, inflated and checked. Throws ZipError.
    std::string read(std::string_view name);

private:
    struct Entry {
        std::string name;
        std::uint16_t flags;
        std::uint16_t method;
        std::uint32_t crc;
        std::uint32_t packed;
        std::uint32_t size;
        std::uint32_t offset;
    };
    const Entry* find(std::string_view name) const;

    std::string bytes_;
    std::vector<Entry> entries_;
    std::uint64_t inflated_ = 0; // bytes handed out so far
    struct Decompressor;
    std::unique_ptr<Decompressor> decompressor_;
};

} // namespace kamkes
