// The converters' own pieces: a number written back into a data-file field of its width (the
// plainest text that reads back to the same bits, the data file's short exponent form when
// nothing else fits), and the workbook --to-workbook writes: titles with the characters XML
// escapes and blanks at their ends, the code fields' validations, and identity columns formatted
// as text (a sample id 012 stays 012).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "convert/converters.h"
#include "e2e_support.h"
#include "zip/zip_reader.h"

namespace kamkes::test {
namespace {

TEST(DataFieldText, ThePlainestTextThatReadsBackToTheSameNumber) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int width;
        const char* text;
    };
    for (const Case& c : {Case{0.25f, 8, ".25"}, Case{-0.5f, 8, "-.5"}, Case{35.0f, 8, "35"},
                          Case{1.826f, 8, "1.826"}, Case{1.5e6f, 8, "1500000"}, Case{1.5e9f, 8, "1.5E9"},
                          Case{1.2345e-7f, 8, "1.2345-7"}, Case{1.5e-7f, 8, "1.5E-7"}, Case{1.5e-7f, 5, "1.5-7"},
                          Case{0.000015f, 8, ".000015"}, Case{0.000015f, 6, "1.5E-5"},
                          Case{123456789.0f, 8, ""}, Case{inf, 8, "1E39"}, Case{-inf, 8, "-1E39"},
                          Case{-inf, 4, ""}, Case{std::nanf(""), 8, ""}, Case{123456.0f, 3, ""}}) {
        EXPECT_EQ(fieldTextOf(c.value, c.width), c.text) << c.value << " in " << c.width;
    }
    EXPECT_EQ(cellNumberText(-0.0f), "-0.0");
    EXPECT_EQ(cellNumberText(inf), "1E39");
    EXPECT_EQ(cellNumberText(1.826f), "1.826");
}

std::string member(const std::string& book, const char* name) {
    ZipReader zip(book);
    return zip.read(name);
}

// The example with the first test's first title line replaced by `title`.
std::string exampleWithTitle(const std::string& title) {
    std::string data = readFile(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat");
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) at = data.find('\n', at) + 1;
    data.replace(at, data.find('\n', at) - at, title);
    return data;
}

TEST(InputBookWriter, TitlesWithMarkupCharactersAndOuterBlanksGoThereAndBack) {
    const std::string title = "  A & B <C> \"q\" 'a' ]]> &amp;   ";
    ScratchDir dir;
    dir.write("d.dat", exampleWithTitle(title));
    ASSERT_EQ(runWithArgs(dir, {"--to-workbook", "d.dat", "d.xlsx"}, "none").status, 0);
    const std::string book = readFile(dir.path() / "d.xlsx");
    const std::string tests = member(book, "xl/worksheets/sheet1.xml");
    // Escaped, its leading blanks kept for every reader and its trailing ones gone.
    EXPECT_NE(tests.find("<t xml:space=\"preserve\">  A &amp; B &lt;C&gt; &quot;q&quot; 'a' ]]&gt; "
                         "&amp;amp;</t>"),
              std::string::npos)
        << tests.substr(0, 4000);

    const RunResult dat = runWithArgs(dir, {"d.dat", "d.out"}, "d.out");
    const RunResult xlsx = runWithArgs(dir, {"d.xlsx", "x.out"}, "x.out");
    ASSERT_EQ(xlsx.status, 0) << xlsx.errors;
    EXPECT_EQ(dat.report.substr(dat.report.find('\n')), xlsx.report.substr(xlsx.report.find('\n')));
    ASSERT_EQ(runWithArgs(dir, {"--to-dat", "d.xlsx", "e.dat"}, "none").status, 0);
    // The data file --to-dat writes back: the title without its trailing blanks.
    const std::string back = readFile(dir.path() / "e.dat");
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) at = back.find('\n', at) + 1;
    EXPECT_EQ(back.substr(at, back.find('\n', at) - at), "  A & B <C> \"q\" 'a' ]]> &amp;");
}

TEST(InputBookWriter, CodeFieldsValidatedAndIdentityColumnsText) {
    ScratchDir dir;
    dir.write("d.dat", readFile(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat"));
    ASSERT_EQ(runWithArgs(dir, {"--lang", "en", "--to-workbook", "d.dat", "d.xlsx"}, "none").status, 0);
    const std::string book = readFile(dir.path() / "d.xlsx");
    const std::string tests = member(book, "xl/worksheets/sheet1.xml");
    const std::string readings = member(book, "xl/worksheets/sheet2.xml");

    // The whole-number ranges of the counts and the values each code field may take.
    auto range = [](const std::string& sheet, const std::string& what) {
        std::smatch m;
        const std::regex whole("type=\"whole\"[^>]*errorTitle=\"" + what +
                               "[ \"][^>]*><formula1>(\\d+)</formula1><formula2>(\\d+)</formula2>");
        if (std::regex_search(sheet, m, whole)) return m[1].str() + ".." + m[2].str();
        const std::regex list("type=\"list\"[^>]*errorTitle=\"" + what + "[ \"][^>]*><formula1>(?:&quot;|\")([-0-9,]+)(?:&quot;|\")</formula1>");
        if (std::regex_search(sheet, m, list)) return m[1].str();
        return std::string("none");
    };
    EXPECT_EQ(range(tests, "NRDG"), "1..40");
    EXPECT_EQ(range(tests, "PPRISM"), "0,1");
    EXPECT_EQ(range(tests, "PFIXDR"), "0,1,2,3");
    EXPECT_EQ(range(readings, "IRSTDX"), "0,1");
    EXPECT_EQ(range(readings, "TEST NO"), "1..40");

    // The cell format of each identity column, by its header: text (@) for the ids, a date for
    // the test's date, none for the depths, whose values are numbers.
    const std::string styles = member(book, "xl/styles.xml");
    std::vector<std::string> formats;
    const std::regex xf("<xf numFmtId=\"(\\d+)\"[^>]*xfId=");
    for (std::sregex_iterator it(styles.begin(), styles.end(), xf), end;
         it != end; ++it) {
        formats.push_back((*it)[1].str());
    }
    auto formatOf = [&](const std::string& header) {
        std::smatch m;
        if (!std::regex_search(tests, m, std::regex("<c r=\"([A-Z]+)2\"[^>]*><is><t[^>]*>" + header + "[ <]"))) return std::string("no column");
        int column = 0;
        for (char c : m[1].str()) column = column * 26 + (c - 'A' + 1);
        std::smatch s;
        const std::regex col("<col min=\"" + std::to_string(column) + "\" max=\"" + std::to_string(column) +
                             "\"[^>]*?(?: style=\"(\\d+)\")?/>");
        if (!std::regex_search(tests, s, col)) return std::string("no col");
        if (!s[1].matched) return std::string("0");
        return formats.at(std::stoul(s[1].str()));
    };
    EXPECT_EQ(formatOf("SAMPLE ID"), "49");
    EXPECT_EQ(formatOf("LOCATION ID"), "49");
    EXPECT_EQ(formatOf("OPERATOR"), "49");
    EXPECT_EQ(formatOf("TITLE\\(1\\)"), "49");
    EXPECT_EQ(formatOf("TEST DATE"), "164");
    EXPECT_EQ(formatOf("SPECIMEN DEPTH"), "0");
    EXPECT_EQ(formatOf("B"), "0");
}

} // namespace
} // namespace kamkes::test
