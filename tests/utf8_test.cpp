// UTF-8 output: the same report and console as in code page 857, converted; title lines of the
// data file taken as UTF-8 when valid, else as code page 857, and cut or padded to 80 characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "report/line.h"
#include "report/text_encoding.h"

namespace kamkes::test {
namespace {

const std::string kGolden = testDataPath("golden/");

TEST(Utf8Check, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"KAMA KESME", true},
        {"DEĞERLENDİRME ıİşŞğĞ", true},
        {"→ \xF0\x9F\x98\x80", true},            // three and four bytes
        {"\x98ZM\x98R", false},                  // code page 857 "İZMİR"
        {"\xC3", false},                         // cut sequence
        {"\xC0\x80", false},                     // overlong NUL
        {"\xE0\x80\xAF", false},                 // overlong '/'
        {"\xED\xA0\x80", false},                 // surrogate
        {"\xF4\x90\x80\x80", false},             // beyond U+10FFFF
        {"a\x80z", false},                       // lone continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(OutsideText, KeepsBytesInCp857AndDecidesPerTextInUtf8) {
    struct Case {
        std::string raw;
        std::size_t n;
        Encoding enc;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"ölçüm", 3, Encoding::Cp857, "\xC3\xB6l"}, // bytes, whatever they are
        {"ölçüm", 3, Encoding::Utf8, "ölç"},
        {"ölçüm", 99, Encoding::Utf8, "ölçüm"},
        {"\x94l\x87\x81m", 3, Encoding::Utf8, "ölç"}, // code page 857, converted
        {"ab\xFF" "cd", 2, Encoding::Utf8, "ab"},     // judged on the characters kept
        {"ab\xFF" "cd", 3, Encoding::Utf8, "ab\u00A0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingChars(c.raw, c.n, c.enc), c.expected) << c.raw << " " << c.n;
    }
    EXPECT_EQ(charCount("ölçüm", Encoding::Utf8), 5u);
    EXPECT_EQ(charCount("ölçüm", Encoding::Cp857), 8u);
}

// A line is built in code page 857 and converted on the way out; outside text is already in the
// output encoding and passes unchanged; the trailing blank run is still dropped.
TEST(LineEncoding, ConvertsLiteralsAndKeepsOutsideText) {
    Line l;
    l.text("ÇİZELGE ").bytes("ł→ ").blanks(2).f(1.5f, 5, 1).blanks(3);
    EXPECT_EQ(l.report(Encoding::Utf8), "ÇİZELGE ł→     1.5");
    EXPECT_EQ(l.console(Encoding::Utf8), "ÇİZELGE ł→     1.5   ");
    EXPECT_EQ(l.report(), "\x80\x98ZELGE ł→     1.5");
}

// Every reference case in the dialogue with --utf8: banner, prompts, messages and report are
// the code page 857 ones converted to UTF-8 (the reference titles are code page 857).
class Utf8Output : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(Utf8Output, IsTheCp857OutputConverted) {
    const ReferenceCase& c = GetParam();
    ScratchDir dir;
    dir.write("d.dat", readFile(kGolden + c.name + ".dat"));
    const RunResult run = runWithArgs(dir, {"--utf8"}, "o.out", "d.dat\no.out\n");
    EXPECT_EQ(run.status, c.status) << run.errors;
    ASSERT_TRUE(run.reportWritten);
    EXPECT_TRUE(
        sameText("report", convert(readFile(kGolden + c.name + ".out"), "CP857", "UTF-8"), run.report));
    EXPECT_TRUE(sameText("console", convert(readFile(kGolden + c.name + ".con"), "CP857", "UTF-8"),
                         run.console));
}

INSTANTIATE_TEST_SUITE_P(Reference, Utf8Output, ::testing::ValuesIn(referenceCases()),
                         [](const auto& info) { return info.param.name; });

// g0001 with its three title lines replaced.
std::string withTitles(const std::vector<std::string>& titles) {
    const std::string data = readFile(kGolden + "g0001.dat");
    std::size_t start = 0;
    for (int k = 0; k < 3; ++k) start = data.find('\n', start) + 1; // after records 1 to 3
    std::size_t end = start;
    for (int k = 0; k < 3; ++k) end = data.find('\n', end) + 1;
    std::string out = data.substr(0, start);
    for (const std::string& t : titles) out += t + "\n";
    return out + data.substr(end);
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

RunResult runOn(const std::string& data, const std::vector<std::string>& options) {
    ScratchDir dir;
    dir.write("d.dat", data);
    std::vector<std::string> args(options);
    args.push_back("d.dat");
    args.push_back("o.out");
    return runWithArgs(dir, args, "o.out");
}

// Title lines written in UTF-8 or in code page 857 give the same UTF-8 report, equal to the code
// page 857 report converted; a line counts 80 characters however many bytes they take.
TEST(Utf8Titles, UTF8AndCp857TitlesGiveTheSameReport) {
    const std::vector<std::string> titles = {
        "DENEY NO. 7 - ŞİŞLİ YARMASI, ĞÜÇÖ " + repeat("ıİ", 40), // over 80 characters
        "ÇİZELGE için kısa başlık",
        repeat("ğ", 100), // 200 bytes
    };
    std::vector<std::string> cp857Titles;
    for (const std::string& t : titles) cp857Titles.push_back(convert(t, "UTF-8", "CP857"));

    const RunResult fromUtf8 = runOn(withTitles(titles), {"--utf8"});
    const RunResult fromCp857 = runOn(withTitles(cp857Titles), {"--utf8"});
    const RunResult plain = runOn(withTitles(cp857Titles), {});
    ASSERT_EQ(fromUtf8.status, 0) << fromUtf8.errors;
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_TRUE(fromUtf8.report == fromCp857.report);
    EXPECT_TRUE(fromUtf8.report == convert(plain.report, "CP857", "UTF-8"));

    // Each title line as echoed: 23 blanks and its first 80 characters, padded to 80.
    for (const std::string& t : cp857Titles) {
        std::string echoed = t.substr(0, 80);
        echoed.resize(80, ' ');
        const std::string line = "\n" + std::string(23, ' ') + convert(echoed, "CP857", "UTF-8");
        EXPECT_NE(fromUtf8.report.find(line + "\n"), std::string::npos) << line;
    }
}

// Characters that code page 857 lacks stay as they are, each one position; a line too long to
// be kept whole in bytes still gives its first 80 characters.
TEST(Utf8Titles, KeepCharactersOutsideCp857) {
    const std::string arrowLine = repeat("→", 110); // 330 bytes
    const std::string mixed = "Kayma yüzeyi ł € 😀";
    const RunResult run = runOn(withTitles({arrowLine, mixed, "ASCII"}), {"--utf8"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string blanks(23, ' ');
    EXPECT_NE(run.report.find("\n" + blanks + repeat("→", 80) + "\n"), std::string::npos);
    EXPECT_NE(run.report.find("\n" + blanks + mixed + std::string(80 - 18, ' ') + "\n"),
              std::string::npos);
    EXPECT_NE(run.report.find("\n" + blanks + "ASCII" + std::string(75, ' ') + "\n"),
              std::string::npos);
}

// Without --utf8 a title line is kept byte for byte, as it always was: 80 bytes.
TEST(Utf8Titles, WithoutTheOptionTitlesAreBytes) {
    const std::string title = repeat("ğ", 50); // 100 bytes of UTF-8
    const RunResult run = runOn(withTitles({title, "B", "C"}), {});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.report.find("\n" + std::string(23, ' ') + title.substr(0, 80) + "\n"),
              std::string::npos);
}

} // namespace
} // namespace kamkes::test
