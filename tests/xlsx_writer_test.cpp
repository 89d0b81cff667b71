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

// Assembles a little-endian value of `bytes` bytes starting at `at`, taking the highest byte first
// and shifting each lower one in behind it, so the four bytes 50 4B 05 06 read as 0x06054B50, the
// signature of a ZIP end record.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
    return v;
}

// One archive member as the directory describes it: its name, its inflated content, and the MS-DOS
// time and date words stored in its directory entry.
struct Member {
    std::string name;
    std::string bytes;
    std::uint32_t time, date;
};

// Reads an archive through its central directory, inflating and checking every member.
std::vector<Member> unzip(const std::string& zip) {
    std::vector<Member> members;
    // The end-of-central-directory record is 22 bytes when the archive has no comment, so it is
    // read from exactly 22 bytes before the end; a comment after it would make the signature check
    // below fail.
    const std::size_t end = zip.size() - 22;
    EXPECT_EQ(le(zip, end, 4), 0x06054b50u);
    // Offset 10 of the end record holds the total number of entries; offsets 4, 6 and 8 are the
    // disk numbers and the per-disk count, checked next.
    const std::uint32_t count = le(zip, end + 10, 2);
    // one disk: its number, the directory's, and the entries on it are the whole
    EXPECT_EQ(le(zip, end + 4, 2), 0u);
    EXPECT_EQ(le(zip, end + 6, 2), 0u);
    EXPECT_EQ(le(zip, end + 8, 2), count) << "entries on this disk";
    // Offset 16 is where the central directory starts and offset 12 its size; the two must add up
    // to the end record's position, so nothing may lie between the directory and that record.
    std::size_t at = le(zip, end + 16, 4);
    EXPECT_EQ(at + le(zip, end + 12, 4), end);
    // A single decompressor serves every member and is freed after the loop; the checks inside are
    // EXPECTs, which do not return early, so the free is reached even when one fails.
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (std::uint32_t k = 0; k < count; ++k) {
        EXPECT_EQ(le(zip, at, 4), 0x02014b50u);
        // Central directory entry fields: CRC-32 at 16, compressed size at 20, uncompressed size
        // at 24, name length at 28 and the local header's offset at 42; the name itself starts at
        // 46.
        const std::uint32_t crc = le(zip, at + 16, 4), packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        const std::uint32_t nameLength = le(zip, at + 28, 2), local = le(zip, at + 42, 4);
        // The content string is sized to the uncompressed size up front, so the inflater writes
        // straight into it; the time and date come from offsets 12 and 14.
        Member m{zip.substr(at + 46, nameLength), std::string(size, '\0'), le(zip, at + 12, 2), le(zip, at + 14, 2)};
        // Method 8 is deflate; a stored member would fail here even though it would read back.
        EXPECT_EQ(le(zip, at + 10, 2), 8u) << m.name; // deflate
        EXPECT_EQ(le(zip, local, 4), 0x04034b50u);
        // The local header repeats the name at offset 30 and the CRC at offset 14; requiring them
        // to match the directory holds the writer to filling the local header with the final CRC
        // rather than leaving it for a later descriptor.
        EXPECT_EQ(zip.substr(local + 30, nameLength), m.name);
        EXPECT_EQ(le(zip, local + 14, 4), crc);
        std::size_t out = 0;
        // The compressed data is read right after the local name, with no local extra field
        // skipped, so the writer must leave that field empty.
        EXPECT_EQ(libdeflate_deflate_decompress(d, zip.data() + local + 30 + nameLength, packed, m.bytes.data(), size, &out),
                  LIBDEFLATE_SUCCESS)
            << m.name;
        // Inflating must yield exactly the declared size, and the CRC is then recomputed over the
        // inflated bytes and compared with the stored one.
        EXPECT_EQ(out, size);
        EXPECT_EQ(libdeflate_crc32(0, m.bytes.data(), m.bytes.size()), crc) << m.name;
        members.push_back(std::move(m));
        // Each entry is taken as 46 bytes plus its name, with no extra field or comment, so any
        // such field would shift every following entry and fail the signature check.
        at += 46 + nameLength;
    }
    // After `count` entries the walk must land exactly on the end record; entries beyond the count
    // would leave a gap here.
    EXPECT_EQ(at, end) << "the directory holds more entries than the end record counts";
    libdeflate_free_decompressor(d);
    return members;
}

// DOS dates pack years since 1980 in bits 9 to 15, the month in bits 5 to 8 and the day in bits 0
// to 4; times pack hours in bits 11 to 15, minutes in bits 5 to 10 and seconds halved in bits 0 to
// 4, so 31 seconds is stored as 15.
TEST(ZipArchive, MembersReadBackWithTheirTimeAndChecksum) {
    struct Case {
        std::int64_t seconds;
        std::uint32_t date, time;
    };
    // 2026-12-15 10:20:31 UTC; before 1980 and after 2107 the bounds of the format
    for (const Case c : {Case{1797330031, (46u << 9) | (12u << 5) | 15u, (10u << 11) | (20u << 5) | 15u},
                         Case{0, (0u << 9) | (1u << 5) | 1u, 0u},
                         Case{5000000000, (127u << 9) | (12u << 5) | 31u, (23u << 11) | (59u << 5) | 29u}}) {
        // The archive is given its timestamp in seconds at construction, and every member added to
        // it must carry that same time and date, as the loop at the end checks.
        ZipArchive zip(c.seconds);
        std::string big;
        // Twenty thousand cells of nearly the same markup compress far below a third of their
        // size, which the size check uses to show deflate really packed the data and did not
        // merely label it.
        for (int k = 0; k < 20000; ++k) big += "<c r=\"A" + std::to_string(k) + "\"><v>" + std::to_string(k * 7) + "</v></c>";
        zip.add("[Content_Types].xml", "<Types/>");
        zip.add("xl/worksheets/sheet1.xml", big);
        // An empty member must still inflate cleanly to zero bytes.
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

// Builds one sheet's markup with the layout the table itself calls for and an empty third field,
// converting the result to a string while the buffer is still in scope.
std::string sheetMarkup(const ExportTable& t, bool selected = false) {
    ByteBuffer buffer;
    return std::string(worksheetPart(buffer, WorkbookSheet{t, SheetLayout::of(t), {}}, selected));
}

std::string sheetMarkup(const WorkbookSheet& sheet) {
    ByteBuffer buffer;
    return std::string(worksheetPart(buffer, sheet, false));
}

// True when `part` occurs anywhere in `x`.
bool has(const std::string& x, const std::string& part) { return x.find(part) != std::string::npos; }

// Three data rows under a header give the range A1:C4; row 3 holds only the NaN cell, since an
// empty text and an empty cell write nothing, and on row 4 the integer after the empty cell needs
// its own reference C4.
TEST(Worksheet, CellsAsNumbersTextsOrNothing) {
    ExportTable t("S");
    t.header("T (dak)").header("A & <B>").header("C");
    t.add({ExportCell::numberCell(-26.933739f, 1), ExportCell::textCell("  x\x01y \"q\"  "), ExportCell::integerCell(40)});
    t.add({ExportCell::numberCell(std::numeric_limits<float>::quiet_NaN(), 3), ExportCell::textCell(""),
           ExportCell::empty()});
    // Cells can also be appended one by one after startRow, with empty() leaving a gap.
    t.startRow().number(-std::numeric_limits<float>::infinity(), 2).empty().integer(7);
    const std::string x = sheetMarkup(t, true);
    EXPECT_TRUE(has(x, "<dimension ref=\"A1:C4\"/>")) << x;
    EXPECT_TRUE(has(x, "<sheetView tabSelected=\"1\" workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" "
                       "activePane=\"bottomLeft\" state=\"frozen\"/>"));
    // A cell right after the one before it in its row has no reference; one after a gap names its place.
    EXPECT_TRUE(has(x, "<c s=\"1\" t=\"inlineStr\"><is><t>A &amp; &lt;B&gt;</t></is></c>"));
    // The number is written with its full shortest digits while style 6 shows it with one decimal;
    // the text's leading blanks need xml:space="preserve", and its control byte 0x01 becomes
    // _x0001_.
    EXPECT_TRUE(has(x, "<row r=\"2\"><c s=\"6\"><v>-26.933739</v></c>" // "0.0"
                       "<c t=\"inlineStr\"><is><t xml:space=\"preserve\">  x_x0001_y &quot;q&quot;  </t></is></c>"
                       "<c s=\"5\"><v>40</v></c></row>"));
    // NaN and infinities are written as the texts NaN and -Inf in style 2, not as numbers.
    EXPECT_TRUE(has(x, "<row r=\"3\"><c s=\"2\" t=\"inlineStr\"><is><t>NaN</t></is></c></row>"));
    EXPECT_TRUE(has(x, "<row r=\"4\"><c s=\"2\" t=\"inlineStr\"><is><t>-Inf</t></is></c><c r=\"C4\" s=\"5\"><v>7</v></c></row>"));
    EXPECT_FALSE(has(x, "r=\"B3\"")); // an empty text is no cell
    // widths: "-26.9" -> 5 + 2 characters (the words of a header may wrap), kept in 256ths with the
    // cell margin
    EXPECT_TRUE(has(x, "<col min=\"1\" max=\"1\" width=\"7.7109375\" customWidth=\"1\"/>"));
    // a line of header, and one for the filter button below it
    EXPECT_TRUE(has(x, "<row r=\"1\" ht=\"30\" customHeight=\"1\">"));
    // The filter covers the same range as the dimension, header row included.
    EXPECT_TRUE(has(x, "<autoFilter ref=\"A1:C4\"/>"));
    EXPECT_TRUE(has(x, "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>"));
    EXPECT_TRUE(has(x, "fitToWidth=\"1\" fitToHeight=\"0\" orientation=\"portrait\""));
    // The part must start with the XML declaration and end with the closing tag, 12 characters
    // long.
    EXPECT_EQ(x.rfind("<?xml ", 0), 0u);
    EXPECT_EQ(x.substr(x.size() - 12), "</worksheet>");
}

// A spreadsheet decodes _xHHHH_ in a text, and an XML reader turns a CR into LF: a CR goes in the
// escape, and a text that reads like the escape has its underscore escaped, so that every text
// reads back as it was.
TEST(Worksheet, TextsReadBackAsTheyWere) {
    // Each pair is a text and the markup it must give: CR always becomes _x000D_ while LF and tab
    // pass; a run that is exactly underscore, x, four hex digits, underscore gets its first
    // underscore written as _x005F_; shorter, longer, capital-X or non-hex runs stay as they are;
    // in "__x0041_" only the second underscore starts the escape.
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
    // Each text is appended to an empty string, so the result is its markup alone.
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
    // Three values times decimals 0 to 6 give 21 rows, each a single cell in column A.
    for (int d = 0; d <= 6; ++d) {
        for (const float v : values) t.startRow().number(v, d);
    }
    const std::string x = sheetMarkup(t);
    // Data rows start at spreadsheet row 2 because the header fills row 1; each row must open
    // directly with a cell of the not-finite style, whatever its decimals were.
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        const std::string cell = "<row r=\"" + std::to_string(r + 2) + "\"><c s=\"" + std::to_string(XlsxStyle::kNotFinite) +
                                 "\" t=\"inlineStr\">";
        EXPECT_NE(x.find(cell), std::string::npos) << cell;
    }
}

TEST(Worksheet, TheHeaderRowAndTheKeyColumnsStayInView) {
    struct Case {
        int rows, columns;
        const char* pane; // "" for none
    };
    // Each case sets the frozen rows and columns and gives the pane markup expected right after
    // the sheet view opens; with both frozen three panes get selections, and 9 frozen columns are
    // cut to the 3 the table has, so the pane splits at D2.
    const Case cases[] = {
        {1, 0, "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
               "<selection pane=\"bottomLeft\"/>"},
        {1, 2, "<pane xSplit=\"2\" ySplit=\"1\" topLeftCell=\"C2\" activePane=\"bottomRight\" state=\"frozen\"/>"
               "<selection pane=\"topRight\" activeCell=\"C1\" sqref=\"C1\"/><selection pane=\"bottomLeft\" "
               "activeCell=\"A2\" sqref=\"A2\"/><selection pane=\"bottomRight\" activeCell=\"C2\" sqref=\"C2\"/>"},
        {0, 1, "<pane xSplit=\"1\" topLeftCell=\"B1\" activePane=\"topRight\" state=\"frozen\"/>"
               "<selection pane=\"topRight\"/>"},
        {0, 0, ""},
        {1, 9, "<pane xSplit=\"3\" ySplit=\"1\" topLeftCell=\"D2\""}, // no more than the table has
    };
    ExportTable t("K");
    t.header("DENEY NO").header("OKUMA NO").header("UBAR (mm)");
    t.add({ExportCell::integerCell(2), ExportCell::integerCell(1), ExportCell::numberCell(0.5f, 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.columns) + " columns");
        // The layout is rebuilt from the table in each pass, so only the two frozen counts differ
        // between cases.
        WorkbookSheet sheet{t, SheetLayout::of(t), {}};
        sheet.layout.frozenRows = c.rows;
        sheet.layout.frozenColumns = c.columns;
        const std::string x = sheetMarkup(sheet);
        if (*c.pane) {
            EXPECT_TRUE(has(x, std::string("workbookViewId=\"0\">") + c.pane)) << x;
        } else {
            EXPECT_TRUE(has(x, "workbookViewId=\"0\"></sheetView>")) << x;
        }
    }
    // Key columns set on the table decide both how many columns the default layout freezes and how
    // many it repeats as print titles.
    t.keyColumns = 2;
    EXPECT_EQ(SheetLayout::of(t).frozenColumns, 2);
    EXPECT_EQ(SheetLayout::of(t).titleColumns, 2);
}

// A table of `columns` columns of numbers of `digits` digits each, under short headers.
ExportTable numbersTable(int columns, int digits, int keys = 0) {
    ExportTable t("N");
    t.keyColumns = keys;
    for (int c = 0; c < columns; ++c) t.header(std::to_string(c).insert(0, 1, 'Q'));
    t.startRow();
    for (int c = 0; c < columns; ++c) t.number(std::pow(10.0f, static_cast<float>(digits - 1)), 0);
    return t;
}

// With 10 digits each column is (10 + 2)·7 + 5 = 89 pixels, so 12 columns take 1068 pixels and fit
// one landscape page; the cases put the smallest scale at one half, since 24 columns (2136 pixels)
// still fit one page at 50 % while 25 (2225 pixels, about 48 %) go to two pages.
TEST(Worksheet, PagesAsWideAsKeepThePrintLegible) {
    // A column of n digits is (n + 2)·7 + 5 pixels wide; an A4 page less its margins holds 746
    // pixels upright and 1074 across.
    struct Case {
        int columns, digits, keys;
        const char* setup;
    };
    const Case cases[] = {
        {5, 10, 0, "fitToWidth=\"1\" fitToHeight=\"0\" orientation=\"portrait\""},  // 445 px
        {12, 10, 0, "fitToWidth=\"1\" fitToHeight=\"0\" orientation=\"landscape\""}, // 1068 px
        {20, 10, 0, "fitToWidth=\"1\" fitToHeight=\"0\" orientation=\"landscape\""}, // at 60 %
        {24, 10, 0, "fitToWidth=\"1\" fitToHeight=\"0\" orientation=\"landscape\""}, // at 50 %
        {25, 10, 0, "fitToWidth=\"2\" fitToHeight=\"0\" pageOrder=\"overThenDown\" orientation=\"landscape\""},
        {60, 10, 0, "fitToWidth=\"3\" fitToHeight=\"0\" pageOrder=\"overThenDown\" orientation=\"landscape\""},
        // the key columns printed on every page take room of each
        {40, 10, 0, "fitToWidth=\"2\" "},
        {40, 10, 10, "fitToWidth=\"3\" "},
    };
    // With 10 key columns, 890 pixels of every half-scale page (2148 pixels) go to the repeated
    // keys, leaving room for 14 of the 30 other columns, so three pages; without keys 24 columns
    // fit a page and 40 need two.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.keys) + " keys");
        const std::string x = sheetMarkup(numbersTable(c.columns, c.digits, c.keys));
        // On failure only the page set-up, up to 140 characters, is shown.
        EXPECT_TRUE(has(x, c.setup)) << x.substr(x.find("<pageSetup"), 140);
        EXPECT_TRUE(has(x, "<pageMargins left=\"0.25\" right=\"0.25\" top=\"0.75\" bottom=\"0.75\""));
    }
}

// One key column, one text column and 24 number columns whose headers are far wider than their
// numbers.
TEST(Worksheet, HeadersStandUprightWhereThatMakesAWideSheetMuchNarrower) {
    // Headers far wider than their numbers: lying, 26 of them are two pages wide.
    ExportTable wide("U");
    wide.keyColumns = 1;
    wide.header("DENEY NO").header("BAŞLIK");
    for (int c = 0; c < 24; ++c) wide.header("TNSAVE(IENDTS) (kPa)");
    wide.startRow().integer(2).text("a title");
    for (int c = 0; c < 24; ++c) wide.number(94.52136f, 1);
    std::string x = sheetMarkup(wide);
    // Style 3 stands a header upright and style 1 leaves it lying; the text column keeps its
    // header lying.
    EXPECT_TRUE(has(x, "customHeight=\"1\"><c s=\"3\" t=\"inlineStr\"><is><t>DENEY NO</t></is></c>"
                       "<c s=\"1\" t=\"inlineStr\"><is><t>BAŞLIK</t></is></c>")) << x; // a column of texts
    const std::string upright = "<c s=\"3\" t=\"inlineStr\"><is><t>TNSAVE(IENDTS) (kPa)</t></is></c>";
    // The header row is cut out between the opening tags of rows 1 and 2 so that the count below
    // cannot pick up data cells.
    const std::string header = x.substr(x.find("<row r=\"1\""), x.find("<row r=\"2\"") - x.find("<row r=\"1\""));
    std::size_t count = 0;
    // Each search restarts one character past the last match, counting every occurrence.
    for (auto at = header.find(upright); at != std::string::npos; at = header.find(upright, at + 1)) ++count;
    EXPECT_EQ(count, 24u); // C1 to Z1
    // as narrow as the numbers ("94.5", 4 + 2 characters) and the two lines of the header allow
    EXPECT_TRUE(has(x, "<col min=\"26\" max=\"26\" width=\"6.7109375\" customWidth=\"1\"/>"));
    // The height follows the 15 characters of ht=" and is read as a number.
    const auto height = std::stod(x.substr(x.find("<row r=\"1\" ht=\"") + 15));
    EXPECT_GT(height, 75.0);
    EXPECT_LT(height, 110.0);
    EXPECT_TRUE(has(x, "fitToWidth=\"1\"")); // on one page
    // The same headers over a few columns lie, and wrap their words.
    ExportTable narrow("L");
    narrow.header("TNSAVE(IENDTS) (kPa)").header("SS(IENDTS) (kPa)");
    narrow.add({ExportCell::numberCell(94.52136f, 1), ExportCell::numberCell(1.0f, 1)});
    x = sheetMarkup(narrow);
    EXPECT_TRUE(has(x, "customHeight=\"1\"><c s=\"1\" t=\"inlineStr\"><is><t>TNSAVE(IENDTS) (kPa)</t>")) << x;
    EXPECT_TRUE(has(x, "<row r=\"1\" ht=\"45\" customHeight=\"1\">")); // two lines and the button's
}

// Twelve repeats of "KAMA KESME " make a 132-character title that must wrap in its column.
TEST(Worksheet, ALongTextWrapsInItsColumnAndItsRowIsAsHighAsItsLines) {
    ExportTable t("T");
    t.header("DENEY NO").header("BAŞLIK");
    std::string title;
    for (int k = 0; k < 12; ++k) title += "KAMA KESME ";
    t.add({ExportCell::integerCell(2), ExportCell::textCell(title)});
    t.add({ExportCell::integerCell(3), ExportCell::textCell("short")});
    const std::string x = sheetMarkup(t);
    // The long title gets wrapping style 4 and a custom row height of 60 points, while the short
    // title's row keeps no height and its cell no style.
    EXPECT_TRUE(has(x, "<row r=\"2\" ht=\"60\" customHeight=\"1\"><c s=\"5\"><v>2</v></c>"
                       "<c s=\"4\" t=\"inlineStr\">")) << x;
    EXPECT_TRUE(has(x, "<row r=\"3\"><c s=\"5\"><v>3</v></c><c t=\"inlineStr\">"));
    // The text column's width follows the same pixel rule as the numbers, here for 47 characters.
    EXPECT_TRUE(has(x, "<col min=\"2\" max=\"2\" width=\"47.7109375\" customWidth=\"1\"/>"));
}

// The length of the number as the spreadsheet shows it with its format, the slow exact way: the
// double the cell holds, rounded to the decimals.
std::size_t shownExactly(float v, int decimals) {
    char shortest[64];
    const auto s = std::to_chars(shortest, shortest + sizeof shortest, v);
    double d = 0.0;
    std::from_chars(shortest, s.ptr, d);
    // Fixed notation of the largest float with six decimals runs to about 46 characters, well
    // inside 400.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, decimals);
    return static_cast<std::size_t>(res.ptr - buf);
}

TEST(ColumnWidths, EveryNumberAsItsDisplayFormatShowsIt) {
    std::vector<std::pair<float, int>> cases = {
        {9.995f, 2},  {9.5f, 0},     {0.5f, 0},     {2.5f, 0},    {99.99999f, 3}, {-0.0004f, 3}, {1e20f, 2},
        {1e-7f, 3},   {999999.9f, 0}, {-9.999f, 2}, {0.999f, 2},  {-999.96f, 1},  {123456.7f, 6}, {0.0f, 4},
        {-0.0f, 2},   {3.4e38f, 1},  {1.5e-45f, 6}, {16777215.0f, 0}, {99.5f, 0}, {9.9999f, 3}};
    // A fixed seed makes the 200000 random cases the same on every run.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::uint32_t> bits;
    // Random 32-bit patterns are reinterpreted as floats; infinities, NaN and magnitudes outside
    // 1e-9 to 1e12 are skipped, and the low bits of the pattern pick 0 to 6 decimals.
    for (int k = 0; k < 200000; ++k) {
        std::uint32_t b = bits(random);
        float v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v) || std::fabs(v) > 1e12f || std::fabs(v) < 1e-9f) continue;
        cases.emplace_back(v, static_cast<int>(b % 7));
    }
    // Steps of 1e-5 from 9.99 cross the points where rounding carries into a new digit, such as
    // 9.995 with two decimals becoming 10.00.
    for (int k = 0; k < 20000; ++k) cases.emplace_back(9.99f + static_cast<float>(k) * 1e-5f, k % 5); // near carries
    ExportTable t("N");
    for (const auto& [v, d] : cases) t.startRow().number(v, d);
    CellText cell;
    for (std::size_t r = 0; r < cases.size(); ++r) {
        // One CellText is refilled for each row; ASSERT stops at the first mismatch rather than
        // reporting thousands.
        t.cell(r, 0, cell);
        ASSERT_EQ(shownWidth(cell), shownExactly(cases[r].first, cases[r].second))
            << cell.text() << " with " << cases[r].second << " decimals";
    }
    // Width counts characters, not UTF-8 bytes: 10 here although the text takes 13 bytes.
    EXPECT_EQ(shownWidth("ÜÇ EKSENLİ"), 10u);
}

// Two sheets, one with a row showing six decimals and one with a name holding an apostrophe and an
// ampersand, fixing the order of parts and the relations between them.
TEST(XlsxPackage, PartsAndTheirRelations) {
    Workbook wb;
    wb.created = 1797330031;
    wb.createdUtc = "2026-12-15T10:20:31Z";
    ExportTable a("ÜÇ EKSENLİ DENEY");
    a.header("X").add({ExportCell::numberCell(1.25f, 6)});
    ExportTable b("O'NEIL & CO");
    b.header("Y");
    wb.add(std::move(a));
    wb.add(std::move(b));
    const auto members = unzip(xlsxPackage(wb));
    std::vector<std::string> names;
    for (const auto& m : members) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "xl/workbook.xml",
                                               "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml",
                                               "xl/worksheets/sheet2.xml"}));
    // Returns an empty string for a missing part, so a missing part shows up as a failed find.
    const auto part = [&](const std::string& name) {
        for (const auto& m : members) {
            if (m.name == name) return m.bytes;
        }
        return std::string();
    };
    EXPECT_NE(part("docProps/core.xml").find(">2026-12-15T10:20:31Z</dcterms:created>"), std::string::npos);
    const std::string book = part("xl/workbook.xml");
    // In markup the ampersand is escaped; sheetId counts from 1 while localSheetId counts from 0,
    // so the second sheet has sheetId 2 and localSheetId 1.
    EXPECT_NE(book.find("<sheet name=\"O'NEIL &amp; CO\" sheetId=\"2\" r:id=\"rId2\"/>"), std::string::npos) << book;
    // In a formula the sheet name is quoted and its apostrophe doubled.
    EXPECT_NE(book.find("localSheetId=\"1\">'O''NEIL &amp; CO'!$1:$1</definedName>"), std::string::npos) << book;
    // The two sheets take rId1 and rId2, so the styles part follows as rId3.
    EXPECT_NE(part("xl/_rels/workbook.xml.rels").find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
                                                      "officeDocument/2006/relationships/styles\" Target=\"styles.xml\""),
              std::string::npos);
    const std::string styles = part("xl/styles.xml");
    // Six decimals get the custom number format 170, "0.000000".
    EXPECT_NE(styles.find("<numFmt numFmtId=\"170\" formatCode=\"0.000000\"/>"), std::string::npos) << styles;
    EXPECT_NE(styles.find("<cellXfs count=\"12\">"), std::string::npos) << styles;
    EXPECT_NE(part("[Content_Types].xml").find("PartName=\"/xl/worksheets/sheet2.xml\""), std::string::npos);
}

// Like the lambda above, but an absent member is recorded as a test failure before the empty
// string is returned.
std::string memberOf(const std::vector<Member>& members, const std::string& name) {
    for (const auto& m : members) {
        if (m.name == name) return m.bytes;
    }
    ADD_FAILURE() << "no member " << name;
    return {};
}

TEST(XlsxPackage, ChartsAreADrawingOfTheirSheetEachAPartOfItsOwn) {
    Workbook wb;
    ExportTable data("DATA");
    // One key column makes column A a print title of this sheet.
    data.keyColumns = 1;
    data.header("X").header("Y");
    data.add({ExportCell::numberCell(1.0f, 1), ExportCell::numberCell(2.5f, 1)});
    data.add({ExportCell::numberCell(2.0f, 1), ExportCell::numberCell(std::numeric_limits<float>::quiet_NaN(), 1)});
    data.add({ExportCell::numberCell(3.0f, 1), ExportCell::empty()});
    data.add({ExportCell::numberCell(4.0f, 1), ExportCell::numberCell(-8.25f, 1)});
    wb.add(std::move(data));
    WorkbookSheet charts;
    charts.table = ExportTable("CHARTS");
    // The chart sheet turns off its frozen header, filter and title rows, so its markup has no
    // pane and no filter, and the workbook names nothing of it.
    charts.layout.frozenRows = 0;
    charts.layout.autoFilter = false;
    charts.layout.titleRows = 0;
    charts.layout.chartsAcross = 2;
    for (int k = 0; k < 5; ++k) {
        Chart c;
        c.title = "chart " + std::to_string(k + 1);
        ChartSeries s;
        s.name = "a & b";
        // Cell ranges read as sheet, column, first data row, last data row, both zero-based: {0,
        // 0, 0, 3} is 'DATA'!$A$2:$A$5, the header taking row 1, and {0, 1, 3, 3} is $B$5 alone.
        s.x.fromCells = s.y.fromCells = true;
        s.x.cells = {0, 0, 0, 3};
        s.y.cells = {0, 1, 0, 3};
        c.series.push_back(s);
        s.name = "the peak";
        s.x.cells = s.y.cells = {0, 1, 3, 3};
        // push_back copies the series, so the first series keeps its name and ranges when `s` is
        // changed for the second.
        c.series.push_back(s);
        charts.charts.push_back(std::move(c));
    }
    wb.sheets.push_back(std::move(charts));
    const auto members = unzip(xlsxPackage(wb));
    std::vector<std::string> names;
    for (const auto& m : members) names.push_back(m.name);
    for (const char* part : {"xl/worksheets/_rels/sheet2.xml.rels", "xl/drawings/drawing1.xml",
                             "xl/drawings/_rels/drawing1.xml.rels", "xl/charts/chart1.xml", "xl/charts/chart5.xml"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;
    }
    // Only a sheet with charts gets a relations part; the data sheet has none.
    EXPECT_EQ(std::find(names.begin(), names.end(), "xl/worksheets/_rels/sheet1.xml.rels"), names.end());
    const std::string types = memberOf(members, "[Content_Types].xml");
    EXPECT_TRUE(has(types, "<Override PartName=\"/xl/drawings/drawing1.xml\" "
                           "ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>"));
    EXPECT_TRUE(has(types, "<Override PartName=\"/xl/charts/chart5.xml\" "
                           "ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>"));
    EXPECT_TRUE(has(memberOf(members, "xl/worksheets/_rels/sheet2.xml.rels"),
                    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                    "relationships/drawing\" Target=\"../drawings/drawing1.xml\"/>"));
    EXPECT_TRUE(has(memberOf(members, "xl/drawings/_rels/drawing1.xml.rels"),
                    "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                    "relationships/chart\" Target=\"../charts/chart5.xml\"/>"));
    // Two charts to a row, never on the edge of a page; three rows of charts, a page break after two.
    const std::string drawing = memberOf(members, "xl/drawings/drawing1.xml");
    // A chart spans 8 columns and 16 rows, the second of a row starting at column 9.
    EXPECT_TRUE(has(drawing, "<xdr:twoCellAnchor><xdr:from><xdr:col>9</xdr:col><xdr:colOff>0</xdr:colOff>"
                             "<xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>17</xdr:col>"
                             "<xdr:colOff>0</xdr:colOff><xdr:row>17</xdr:row>")) << drawing;
    EXPECT_TRUE(has(drawing, "<xdr:row>37</xdr:row>"));
    // Drawing object ids run one ahead of the chart numbers, and chart 5 refers to its chart part
    // through rId5.
    EXPECT_TRUE(has(drawing, "<xdr:cNvPr id=\"6\" name=\"chart 5\"/>"));
    EXPECT_TRUE(has(drawing, "r:id=\"rId5\"/></a:graphicData>"));
    const std::string sheet = memberOf(members, "xl/worksheets/sheet2.xml");
    // The manual break after row 36 starts a new page before the third row of charts, which begins
    // at row 37.
    EXPECT_TRUE(has(sheet, "<rowBreaks count=\"1\" manualBreakCount=\"1\"><brk id=\"36\" max=\"16383\" man=\"1\"/>"
                           "</rowBreaks><drawing r:id=\"rId1\"/></worksheet>")) << sheet;
    EXPECT_FALSE(has(sheet, "<pane"));
    EXPECT_FALSE(has(sheet, "autoFilter"));
    // The series name their cells and keep their numbers: none for the cell of NaN and the empty one.
    const std::string chart = memberOf(members, "xl/charts/chart1.xml");
    EXPECT_TRUE(has(chart, "<c:tx><c:v>a &amp; b</c:v></c:tx>")) << chart;
    EXPECT_TRUE(has(chart, "<c:xVal><c:numRef><c:f>'DATA'!$A$2:$A$5</c:f><c:numCache><c:formatCode>General"
                           "</c:formatCode><c:ptCount val=\"4\"/><c:pt idx=\"0\"><c:v>1</c:v></c:pt><c:pt idx=\"1\">"
                           "<c:v>2</c:v></c:pt><c:pt idx=\"2\"><c:v>3</c:v></c:pt><c:pt idx=\"3\"><c:v>4</c:v></c:pt>"
                           "</c:numCache></c:numRef></c:xVal>"));
    // The NaN and empty cells leave no point: the cache counts 4 points but holds only indexes 0
    // and 3.
    EXPECT_TRUE(has(chart, "<c:f>'DATA'!$B$2:$B$5</c:f><c:numCache><c:formatCode>General</c:formatCode>"
                           "<c:ptCount val=\"4\"/><c:pt idx=\"0\"><c:v>2.5</c:v></c:pt><c:pt idx=\"3\"><c:v>-8.25</c:v>"
                           "</c:pt></c:numCache>"));
    EXPECT_TRUE(has(chart, "<c:f>'DATA'!$B$5</c:f>"));
    EXPECT_TRUE(has(chart, "<c:scatterStyle val=\"lineMarker\"/>"));
    // The table's filter and the columns and row printed on every page; nothing of the charts'.
    const std::string book = memberOf(members, "xl/workbook.xml");
    // The filter range covers the data table A1:B5, and the print titles repeat column A and row
    // 1.
    EXPECT_TRUE(has(book, "<definedNames><definedName name=\"_xlnm._FilterDatabase\" localSheetId=\"0\" hidden=\"1\">"
                          "'DATA'!$A$1:$B$5</definedName><definedName name=\"_xlnm.Print_Titles\" "
                          "localSheetId=\"0\">'DATA'!$A:$A,'DATA'!$1:$1</definedName></definedNames>")) << book;
}

// A SOURCE_DATE_EPOCH of zero must stamp the workbook with the epoch itself, not be treated as
// unset.
TEST(XlsxPackage, SourceDateEpochZeroIsTheStartOf1970) {
    // a time like any other, not "no time"
    ScratchDir dir;
    dir.write("d.dat", readFile(std::string(KAMKES_TEST_DATA) + "/../../examples/example.dat"));
    ::setenv("SOURCE_DATE_EPOCH", "0", 1);
    // The variable is set just for this run and cleared before the first ASSERT, so a failing run
    // cannot leave it set for later tests.
    const RunResult r = runWithArgs(dir, {"--xlsx", "w.xlsx", "d.dat", "o.out"}, "o.out");
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(r.status, 0) << r.errors;
    // Flags that the core properties part was found at all, so a missing part fails rather than
    // passing silently.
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
