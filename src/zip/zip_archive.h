// A ZIP archive built in memory, the container of an Office Open XML workbook: every member is
// compressed with deflate (libdeflate, at its fastest level: the readings of a large run are
// megabytes of markup that must not cost more than the run itself) and carries its CRC-32.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zip/byte_buffer.h"

namespace kamkes {

class ZipArchive {
public:
    // `modified` (seconds since 1970, UTC) stamps every member; the archive format keeps local
    // time to two seconds from 1980 to 2107, so a time outside that is taken at its bound.
    explicit ZipArchive(std::int64_t modified);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Appends a member. Throws std::length_error past the four-gigabyte bounds of the format
    // (no run comes near them).
    void add(std::string_view name, std::string_view bytes);

    // The whole archive: the members, then the central directory (called once, after the last
    // member). The bytes stay the archive's.
    std::string_view finish();

private:
    struct Member {
        std::string name;
        std::uint32_t crc;
        std::uint32_t size;
        std::uint32_t packed;
        std::uint32_t offset;
    };
    char* memberFields(char* p, const Member& m) const;

    struct Compressor;
    std::unique_ptr<Compressor> compressor_;
    std::uint16_t time_;
    std::uint16_t date_;
    ByteBuffer out_;
    std::vector<Member> members_;
};

} // namespace kamkes
