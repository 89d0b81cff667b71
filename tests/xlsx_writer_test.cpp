// The pieces of the workbook writer: the ZIP container read back with an independent inflater,
// the worksheet markup (texts XML cannot carry, empty and non-finite cells, frozen header, page
// set-up), and the column widths, which must be the length of each number as its display format
// shows it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "export/export_table.h"
#include "workbook/xlsx_file.h"
#include "workbook/xlsx_sheet.h"
#include "zip/zip_archive.h"

namespace kamkes::test {
namespace {

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
    return v;
}

struct Member {
    std::string name;
    std::string bytes;
    std::uint32_t time, date;
};

// Reads an archive through its central directory, inflating and checking every member.
std::vector<Member> unzip(const std::string& zip) {
    std::vector<Member> members;
    const std::size_t end = zip.size() - 22;
    EXPECT_EQ(le(zip, end, 4), 0x06054b50u);
    const std::uint32_t count = le(zip, end + 10, 2);
    // one disk: its number, the directory's, and the entries on it are the whole
    EXPECT_EQ(le(zip, end + 4, 2), 0u);
    EXPECT_EQ(le(zip, end + 6, 2), 0u);
    EXPECT_EQ(le(zip, end + 8, 2), count) << "entries on this disk";
    std::size_t at = le(zip, end + 16, 4);
    EXPECT_EQ(at + le(zip, end + 12, 4), end);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (std::uint32_t k = 0; k < count; ++k) {
        EXPECT_EQ(le(zip, at, 4), 0x02014b50u);
        const std::uint32_t crc = le(zip, at + 16, 4), packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        const std::uint32_t nameLength = le(zip, at + 28, 2), local = le(zip, at + 42, 4);
        Member m{zip.substr(at + 46, nameLength), std::string(size, '\0'), le(zip, at + 12, 2), le(zip, at + 14, 2)};
        EXPECT_EQ(le(zip, at + 10, 2), 8u) << m.name; // deflate
        EXPECT_EQ(le(zip, local, 4), 0x04034b50u);
        EXPECT_EQ(zip.substr(local + 30, nameLength), m.name);
        EXPECT_EQ(le(zip, local + 14, 4), crc);
        std::size_t out = 0;
        EXPECT_EQ(libdeflate_deflate_decompress(d, zip.data() + local + 30 + nameLength, packed, m.bytes.data(), size, &out),
                  LIBDEFLATE_SUCCESS)
            << m.name;
        EXPECT_EQ(out, size);
        EXPECT_EQ(libdeflate_crc32(0, m.bytes.data(), m.bytes.size()), crc) << m.name;
        members.push_back(std::move(m));
        at += 46 + nameLength;
    }
    EXPECT_EQ(at, end) << "the directory holds more entries than the end record counts";
    libdeflate_free_decompressor(d);
    return members;
}

TEST(ZipArchive, MembersReadBackWithTheirTimeAndChecksum) {
    struct Case {
        std::int64_t seconds;
        std::uint32_t date, time;
    };
    // 2026-12-15 10:20:31 UTC; before 1980 and after 2107 the bounds of the format
    for (const Case c : {Case{1797330031, (46u << 9) | (12u << 5) | 15u, (10u << 11) | (20u << 5) | 15u},
                         Case{0, (0u << 9) | (1u << 5) | 1u, 0u},
                         Case{5000000000, (127u << 9) | (12u << 5) | 31u, (23u << 11) | (59u << 5) | 29u}}) {
        ZipArchive zip(c.seconds);
        std::string big;
        for (int k = 0; k < 20000; ++k) big += "<c r=\"A" + std::to_string(k) + "\"><v>" + std::to_string(k * 7) + "</v></c>";
        zip.add("[Content_Types].xml", "<Types/>");
        zip.add("xl/worksheets/sheet1.xml", big);
        zip.add("empty", "");
        const std::string bytes(zip.finish());
        const auto members = unzip(bytes);
        ASSERT_EQ(members.size(), 3u);
        EXPECT_EQ(members[0].name, "[Content_Types].xml");
        EXPECT_EQ(members[0].bytes, "<Types/>");
        EXPECT_EQ(members[1].bytes, big);
        EXPECT_LT(bytes.size(), big.size() / 3); // compressed
        EXPECT_EQ(members[2].bytes, "");
        for (const auto& m : members) {
            EXPECT_EQ(m.date, c.date) << c.seconds;
            EXPECT_EQ(m.time, c.time) << c.seconds;
        }
    }
}

std::string sheetMarkup(const ExportTable& t, bool selected = false) {
    ByteBuffer buffer;
    return std::string(worksheetPart(buffer, t, selected));
}

TEST(Worksheet, CellsAsNumbersTextsOrNothing) {
    ExportTable t("S");
    t.header("T (dak)").header("A & <B>").header("C");
    t.add({ExportCell::numberCell(-26.933739f, 1), ExportCell::textCell("  x\x01y \"q\"  "), ExportCell::integerCell(40)});
    t.add({ExportCell::numberCell(std::numeric_limits<float>::quiet_NaN(), 3), ExportCell::textCell(""),
           ExportCell::empty()});
    t.startRow().number(-std::numeric_limits<float>::infinity(), 2).empty().integer(7);
    const std::string x = sheetMarkup(t, true);
    EXPECT_NE(x.find("<dimension ref=\"A1:C4\"/>"), std::string::npos) << x;
    EXPECT_NE(x.find("<sheetView tabSelected=\"1\" workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" "
                     "activePane=\"bottomLeft\" state=\"frozen\"/>"),
              std::string::npos);
    EXPECT_NE(x.find("<c r=\"B1\" s=\"1\" t=\"inlineStr\"><is><t>A &amp; &lt;B&gt;</t></is></c>"), std::string::npos);
    EXPECT_NE(x.find("<c r=\"A2\" s=\"4\"><v>-26.933739</v></c>"), std::string::npos); // "0.0"
    EXPECT_NE(x.find("<c r=\"B2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">  x_x0001_y &quot;q&quot;  </t></is></c>"),
              std::string::npos);
    EXPECT_NE(x.find("<c r=\"C2\" s=\"3\"><v>40</v></c>"), std::string::npos);
    EXPECT_NE(x.find("<c r=\"A3\" s=\"2\" t=\"inlineStr\"><is><t>NaN</t></is></c></row>"), std::string::npos);
    EXPECT_NE(x.find("<c r=\"A4\" s=\"2\" t=\"inlineStr\"><is><t>-Inf</t></is></c><c r=\"C4\""), std::string::npos);
    EXPECT_EQ(x.find("r=\"B3\""), std::string::npos); // an empty text is no cell
    // widths: "-26.9" and "T (dak)" -> 7 + 2 characters, kept in 256ths with the cell margin
    EXPECT_NE(x.find("<col min=\"1\" max=\"1\" width=\"9.7109375\" customWidth=\"1\"/>"), std::string::npos);
    EXPECT_NE(x.find("<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>"), std::string::npos);
    EXPECT_NE(x.find("fitToHeight=\"0\""), std::string::npos);
    EXPECT_EQ(x.rfind("<?xml ", 0), 0u);
    EXPECT_EQ(x.substr(x.size() - 12), "</worksheet>");
}

// A spreadsheet decodes _xHHHH_ in a text, and an XML reader turns a CR into LF: a CR goes in the
// escape, and a text that reads like the escape has its underscore escaped, so that every text
// reads back as it was.
TEST(Worksheet, TextsReadBackAsTheyWere) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\rb", "a_x000D_b"},
        {"a\r\nb\tc", "a_x000D_\nb\tc"},
        {"_x001B_", "_x005F_x001B_"},
        {"x_x00e9_y_", "x_x005F_x00e9_y_"},
        {"_x12_ _x12345_ _X0041_ _x004G_", "_x12_ _x12345_ _X0041_ _x004G_"}, // not the escape
        {"__x0041_", "__x005F_x0041_"},
        {"\x1b", "_x001B_"},
        {"a & b", "a &amp; b"},
    };
    for (const auto& [text, markup] : cases) {
        std::string out;
        appendXmlText(out, text);
        EXPECT_EQ(out, markup) << text;
    }
}

// NaN and infinities are texts in a column of numbers: aligned like the numbers around them,
// whatever their decimals, a whole number's too.
TEST(Worksheet, NotFiniteNumbersAreAlignedLikeNumbersWhateverTheirDecimals) {
    ExportTable t("S");
    t.header("X");
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (int d = 0; d <= 6; ++d) {
        for (const float v : values) t.startRow().number(v, d);
    }
    const std::string x = sheetMarkup(t);
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        const std::string cell = "<c r=\"A" + std::to_string(r + 2) + "\" s=\"" + std::to_string(XlsxStyle::kNotFinite) +
                                 "\" t=\"inlineStr\">";
        EXPECT_NE(x.find(cell), std::string::npos) << cell;
    }
}

TEST(Worksheet, AWideSheetIsNotSqueezedOntoOnePage) {
    ExportTable t("W");
    for (int c = 0; c < 30; ++c) t.header("a long column heading " + std::to_string(c));
    t.startRow();
    for (int c = 0; c < 30; ++c) t.number(static_cast<float>(c), 2);
    const std::string x = sheetMarkup(t);
    EXPECT_EQ(x.find("fitToPage"), std::string::npos);
    EXPECT_EQ(x.find("tabSelected"), std::string::npos);
    EXPECT_NE(x.find("<dimension ref=\"A1:AD2\"/>"), std::string::npos);
    EXPECT_NE(x.find("<c r=\"AD2\" s=\"5\"><v>29</v></c>"), std::string::npos);
}

// The length of the number as the spreadsheet shows it with its format, the slow exact way: the
// double the cell holds, rounded to the decimals.
std::size_t shownExactly(float v, int decimals) {
    char shortest[64];
    const auto s = std::to_chars(shortest, shortest + sizeof shortest, v);
    double d = 0.0;
    std::from_chars(shortest, s.ptr, d);
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
    return static_cast<std::size_t>(res.ptr - buf);
}

TEST(ColumnWidths, EveryNumberAsItsDisplayFormatShowsIt) {
    std::vector<std::pair<float, int>> cases = {
        {9.995f, 2},  {9.5f, 0},     {0.5f, 0},     {2.5f, 0},    {99.99999f, 3}, {-0.0004f, 3}, {1e20f, 2},
        {1e-7f, 3},   {999999.9f, 0}, {-9.999f, 2}, {0.999f, 2},  {-999.96f, 1},  {123456.7f, 6}, {0.0f, 4},
        {-0.0f, 2},   {3.4e38f, 1},  {1.5e-45f, 6}, {16777215.0f, 0}, {99.5f, 0}, {9.9999f, 3}};
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int k = 0; k < 200000; ++k) {
        std::uint32_t b = bits(random);
        float v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v) || std::fabs(v) > 1e12f || std::fabs(v) < 1e-9f) continue;
        cases.emplace_back(v, static_cast<int>(b % 7));
    }
    for (int k = 0; k < 20000; ++k) cases.emplace_back(9.99f + static_cast<float>(k) * 1e-5f, k % 5); // near carries
    ExportTable t("N");
    for (const auto& [v, d] : cases) t.startRow().number(v, d);
    CellText cell;
    for (std::size_t r = 0; r < cases.size(); ++r) {
        t.cell(r, 0, cell);
        ASSERT_EQ(shownWidth(cell), shownExactly(cases[r].first, cases[r].second))
            << cell.text() << " with " << cases[r].second << " decimals";
    }
    EXPECT_EQ(shownWidth("ÜÇ EKSENLİ"), 10u);
}

TEST(XlsxPackage, PartsAndTheirRelations) {
    Workbook wb;
    wb.created = 1797330031;
    wb.createdUtc = "2026-12-15T10:20:31Z";
    ExportTable a("ÜÇ EKSENLİ DENEY");
    a.header("X").add({ExportCell::numberCell(1.25f, 6)});
    ExportTable b("O'NEIL & CO");
    b.header("Y");
    wb.sheets.push_back(std::move(a));
    wb.sheets.push_back(std::move(b));
    const auto members = unzip(xlsxPackage(wb));
    std::vector<std::string> names;
    for (const auto& m : members) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "xl/workbook.xml",
                                               "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml",
                                               "xl/worksheets/sheet2.xml"}));
    const auto part = [&](const std::string& name) {
        for (const auto& m : members) {
            if (m.name == name) return m.bytes;
        }
        return std::string();
    };
    EXPECT_NE(part("docProps/core.xml").find(">2026-12-15T10:20:31Z</dcterms:created>"), std::string::npos);
    const std::string book = part("xl/workbook.xml");
    EXPECT_NE(book.find("<sheet name=\"O'NEIL &amp; CO\" sheetId=\"2\" r:id=\"rId2\"/>"), std::string::npos) << book;
    EXPECT_NE(book.find("localSheetId=\"1\">'O''NEIL &amp; CO'!$1:$1</definedName>"), std::string::npos) << book;
    EXPECT_NE(part("xl/_rels/workbook.xml.rels").find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
                                                      "officeDocument/2006/relationships/styles\" Target=\"styles.xml\""),
              std::string::npos);
    const std::string styles = part("xl/styles.xml");
    EXPECT_NE(styles.find("<numFmt numFmtId=\"170\" formatCode=\"0.000000\"/>"), std::string::npos) << styles;
    EXPECT_NE(styles.find("<cellXfs count=\"10\">"), std::string::npos) << styles;
    EXPECT_NE(part("[Content_Types].xml").find("PartName=\"/xl/worksheets/sheet2.xml\""), std::string::npos);
}

TEST(XlsxPackage, SourceDateEpochZeroIsTheStartOf1970) {
    // a time like any other, not "no time"
    ScratchDir dir;
    dir.write("d.dat", readFile(std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat"));
    ::setenv("SOURCE_DATE_EPOCH", "0", 1);
    const RunResult r = runWithArgs(dir, {"--xlsx", "w.xlsx", "d.dat", "o.out"}, "o.out");
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(r.status, 0) << r.errors;
    bool seen = false;
    for (const auto& m : unzip(readFile(dir.path() / "w.xlsx"))) {
        if (m.name == "docProps/core.xml") {
            seen = true;
            EXPECT_NE(m.bytes.find(">1970-01-01T00:00:00Z</dcterms:modified>"), std::string::npos);
        }
    }
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace kamkes::test
