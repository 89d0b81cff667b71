// The ZIP reader of the input workbook, on archives made here byte by byte: every member read back
// as written (also past a local header's extra field, which Info-ZIP writes and the directory
// does not repeat), and each damage or form it does not read refused with its kind: a wrong
// CRC-32, a directory entry running past the directory, a split or encrypted archive, and members
// that inflate together past the bound.
#include <gtest/gtest.h>

#include <libdeflate.h>
#include <string>
#include <vector>

#include "zip/zip_archive.h"
#include "zip/zip_reader.h"

namespace kamkes::test {
namespace {

void put(std::string& b, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b += static_cast<char>((v >> (8 * k)) & 0xFFu);
}

void patch(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFFu);
}

struct Stored {
    std::string name;
    std::string data;
    std::string localExtra; // extra field of the local header only
};

// An archive of stored members; `flags` go into every header.
std::string storedArchive(const std::vector<Stored>& members, std::uint16_t flags = 0) {
    std::string b, dir;
    std::size_t size = 22;
    for (const Stored& m : members) size += 30 + 46 + 2 * m.name.size() + m.localExtra.size() + m.data.size();
    b.reserve(size);
    for (const Stored& m : members) {
        const auto crc = libdeflate_crc32(0, m.data.data(), m.data.size());
        const auto offset = static_cast<std::uint32_t>(b.size());
        put(b, 0x04034b50u, 4);
        put(b, 20, 2);
        put(b, flags, 2);
        put(b, 0, 2); // stored
        put(b, 0, 4); // time, date
        put(b, crc, 4);
        put(b, static_cast<std::uint32_t>(m.data.size()), 4);
        put(b, static_cast<std::uint32_t>(m.data.size()), 4);
        put(b, static_cast<std::uint32_t>(m.name.size()), 2);
        put(b, static_cast<std::uint32_t>(m.localExtra.size()), 2);
        b += m.name;
        b += m.localExtra;
        b += m.data;
        put(dir, 0x02014b50u, 4);
        put(dir, 20, 2);
        put(dir, 20, 2);
        put(dir, flags, 2);
        put(dir, 0, 2);
        put(dir, 0, 4);
        put(dir, crc, 4);
        put(dir, static_cast<std::uint32_t>(m.data.size()), 4);
        put(dir, static_cast<std::uint32_t>(m.data.size()), 4);
        put(dir, static_cast<std::uint32_t>(m.name.size()), 2);
        put(dir, 0, 2);  // extra
        put(dir, 0, 2);  // comment
        put(dir, 0, 4);  // disk, internal attributes
        put(dir, 0, 4);  // external attributes
        put(dir, offset, 4);
        dir += m.name;
    }
    const auto dirOffset = static_cast<std::uint32_t>(b.size());
    b += dir;
    put(b, 0x06054b50u, 4);
    put(b, 0, 4); // this disk, the directory's disk
    put(b, static_cast<std::uint32_t>(members.size()), 2);
    put(b, static_cast<std::uint32_t>(members.size()), 2);
    put(b, static_cast<std::uint32_t>(dir.size()), 4);
    put(b, dirOffset, 4);
    put(b, 0, 2);
    return b;
}

const std::vector<Stored> kTwo = {{"a.xml", "<a>first</a>", ""}, {"b/c.xml", "<c>second member</c>", ""}};

std::size_t endRecord(const std::string& b) { return b.size() - 22; }

ZipError::Kind failure(std::string bytes, const char* member = "b/c.xml") {
    try {
        ZipReader zip(std::move(bytes));
        zip.read(member);
    } catch (const ZipError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "read without an error";
    return ZipError::Kind::Missing;
}

TEST(ZipReader, ReadsEveryMemberAsWrittenAlsoPastALocalExtraField) {
    for (const std::string& extra : {std::string(), std::string("UT\x05\x00\x03\x01\x02\x03\x04", 9)}) {
        std::vector<Stored> members = kTwo;
        for (Stored& m : members) m.localExtra = extra;
        ZipReader zip(storedArchive(members));
        EXPECT_EQ(zip.names(), (std::vector<std::string>{"a.xml", "b/c.xml"}));
        EXPECT_EQ(zip.read("b/c.xml"), "<c>second member</c>") << extra.size();
        EXPECT_EQ(zip.read("a.xml"), "<a>first</a>") << extra.size();
    }
    // Deflated members, as the program's own writer makes them.
    ZipArchive out(0);
    out.add("x.xml", std::string(5000, 'x') + "end");
    ZipReader zip(std::string(out.finish()));
    EXPECT_EQ(zip.read("x.xml"), std::string(5000, 'x') + "end");
}

TEST(ZipReader, RefusesDamageAndFormsItDoesNotRead) {
    using K = ZipError::Kind;
    const std::string good = storedArchive(kTwo);
    const std::size_t end = endRecord(good);
    const std::size_t secondEntry = good.find(std::string("PK\x01\x02", 4), good.find(std::string("PK\x01\x02", 4)) + 4);
    struct Case {
        const char* what;
        std::string bytes;
        K kind;
    };
    std::vector<Case> cases;
    {
        std::string b = good;
        b[good.find("second")] = 'S'; // the data changed, the CRC-32 not
        cases.push_back({"wrong CRC-32", b, K::BadData});
    }
    {
        std::string b = good;
        patch(b, secondEntry + 28, 7 + 22, 2); // the name runs into the end record
        cases.push_back({"entry past the directory", b, K::Broken});
    }
    {
        std::string b = good;
        patch(b, secondEntry + 32, 23, 2); // a comment running past it
        cases.push_back({"comment past the directory", b, K::Broken});
    }
    for (const auto& [at, what] : {std::pair<std::size_t, const char*>{4, "split: a second disk"},
                                   {6, "split: the directory on another disk"}}) {
        std::string b = good;
        patch(b, end + at, 1, 2);
        cases.push_back({what, b, K::Unsupported});
    }
    {
        std::string b = good;
        patch(b, end + 8, 1, 2); // one of two entries on this disk
        cases.push_back({"split: entries on other disks", b, K::Unsupported});
    }
    cases.push_back({"encrypted", storedArchive(kTwo, 1), K::Unsupported});
    for (const Case& c : cases) EXPECT_EQ(failure(c.bytes), c.kind) << c.what;
}

TEST(ZipReader, MembersInflatingTogetherPastTheBoundAreRefused) {
    // One member of just over half the bound (stored: deflating it would take seconds): read
    // once, and a second time it is refused before any memory is taken for it.
    std::vector<Stored> members(2);
    members[0] = {"big.xml", std::string(ZipReader::kMostInflated / 2 + 1, '<'), ""};
    members[1] = {"small.xml", "<s/>", ""};
    std::string archive = storedArchive(members);
    members.clear();
    ZipReader zip(std::move(archive));
    EXPECT_EQ(zip.read("big.xml").size(), ZipReader::kMostInflated / 2 + 1);
    EXPECT_EQ(zip.read("small.xml"), "<s/>");
    try {
        zip.read("big.xml");
        ADD_FAILURE() << "the bound on all members read together not kept";
    } catch (const ZipError& e) {
        EXPECT_EQ(e.kind(), ZipError::Kind::TooLarge);
        EXPECT_EQ(e.member(), "big.xml");
    }
}

} // namespace
} // namespace kamkes::test
