// The AGS4 file of a run (--ags): numbers in the dictionary's formats, text in ASCII, the
// program's dictionary against the standard one, the format rules on the files it writes (and
// each rule shown failing on a file broken one way), the values against the CSV files of the same
// run, and the refusal of an input without identity.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <sstream>

#include "ags/ags_dictionary.h"
#include "ags/ags_export.h"
#include "ags/ags_number.h"
#include "ags/ascii_text.h"
#include "ags_rules.h"
#include "csv/csv_export.h"
#include "export/echo_parameters.h"
#include "e2e_support.h"
#include "export_support.h"
#include "report/messages.h"
#include "report/table_catalogue.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

// The example data file from the source tree. exampleRun and the AgsRun tests read it, so every
// AGS file below starts from the same run.
const std::string kExample = std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat";

// numberFormat turns a data-type name into a format, and formatNumber writes a float in it. The
// cases show how ties go: an exact half goes to the even neighbour, so 0.5, 1.5 and 2.5 become 0,
// 2 and 2 in 0DP, and 125 and 135 become 120 and 140 in 2SF. 2.675f gives 2.67 in 3SF because that
// float lies just below 2.675. A result that rounds to zero drops its minus sign (-0.04 gives
// 0.0). A value that does not round to zero keeps it, as -0.0001 in 1SF does.
TEST(AgsNumber, RoundsAsTheReportDoesInTheFormOfTheDataType) {
    struct Case {
        float v;
        const char* type;
        const char* text;
    };
    // Each SF case keeps its significant figures even when they are trailing zeros (0.0996 in 2SF
    // gives 0.10). Large values are written in full, with no exponent.
    const Case cases[] = {
        {94.52136f, "0DP", "95"},     {94.52136f, "1DP", "94.5"},    {94.52136f, "2DP", "94.52"},
        {0.5f, "0DP", "0"},           {1.5f, "0DP", "2"},            {2.5f, "0DP", "2"},
        {0.125f, "2DP", "0.12"},      {0.375f, "2DP", "0.38"},       {-0.04f, "1DP", "0.0"},
        {-0.0f, "2DP", "0.00"},       {-1.25f, "1DP", "-1.2"},       {1.0e7f, "1DP", "10000000.0"},
        {-47.233337f, "2SF", "-47"},  {5.14f, "2SF", "5.1"},         {0.0456f, "2SF", "0.046"},
        {9.96f, "2SF", "10"},         {0.0996f, "2SF", "0.10"},      {123.4f, "2SF", "120"},
        {125.0f, "2SF", "120"},       {135.0f, "2SF", "140"},        {-1234.5f, "2SF", "-1200"},
        {0.0f, "2SF", "0"},           {-0.0001f, "1SF", "-0.0001"},  {2.675f, "3SF", "2.67"},
        {0.526f, "3DP", "0.526"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.v));
        // ASSERT_TRUE stops this case if the type name is not accepted, so the dereference on the
        // next line never meets an empty optional.
        const auto f = ags::numberFormat(c.type);
        ASSERT_TRUE(f);
        // value_or puts a readable marker in the failure message where formatNumber returned no
        // text, instead of throwing on an empty optional.
        EXPECT_EQ(ags::formatNumber(c.v, *f).value_or("(none)"), c.text);
    }
    // NaN and both infinities give no text in either a DP or an SF format. The writer then leaves
    // the field empty rather than writing a number.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(ags::formatNumber(v, *ags::numberFormat("1DP")));
        EXPECT_FALSE(ags::formatNumber(v, *ags::numberFormat("2SF")));
    }
    // numberFormat accepts only the DP and SF forms with a digit count. These names are refused,
    // among them zero significant figures, a form with no count, a scientific form and a two-digit
    // count.
    for (const char* other : {"X", "ID", "PA", "DT", "0SF", "DP", "2SCI", "10DP"}) {
        EXPECT_FALSE(ags::numberFormat(other)) << other;
    }
}

// formatDecimalText rounds the decimal as written, not a float. Exact halves therefore go to the
// even digit on the text's own digits: 0.125, 0.135, 1.005 and 1.015 give 0.12, 0.14, 1.00 and
// 1.02. Anything past the half rounds up, as 1.0051 and 1.00500001 do. Surrounding spaces, a
// leading plus, leading zeros, a bare leading or trailing point are accepted. A result of zero
// loses its minus sign.
TEST(AgsNumber, DepthsAsWrittenInTwoDecimalPlacesAndDates) {
    struct Case {
        const char* text;
        // A null expectation means the text must be refused, as a decimal comma, an exponent, a
        // unit, a lone point or sign, or two points are.
        const char* twoPlaces; // nullptr: not a decimal number
    };
    const Case cases[] = {
        {"2.5", "2.50"},   {"12", "12.00"},   {" 0.125 ", "0.12"}, {"0.135", "0.14"},
        {"2.675", "2.68"}, {".5", "0.50"},    {"3.", "3.00"},      {"-0.001", "0.00"},
        {"9.999", "10.00"}, {"+1.20", "1.20"}, {"007.1", "7.10"},
        {"1.0051", "1.01"}, {"1.005", "1.00"}, {"1.015", "1.02"}, {"1.00500001", "1.01"},
        {"2,5", nullptr},  {"", nullptr},     {".", nullptr},      {"1e2", nullptr},
        {"2.5 m", nullptr}, {"-", nullptr},   {"1.2.3", nullptr},
    };
    for (const auto& c : cases) {
        const auto t = ags::formatDecimalText(c.text, 2);
        if (c.twoPlaces) {
            EXPECT_EQ(t.value_or("(none)"), c.twoPlaces) << c.text;
        } else {
            EXPECT_FALSE(t) << c.text;
        }
    }
    // isIsoDate accepts only zero-padded year-month-day with no time part. It applies the
    // leap-year rule with its century exception: a year divisible by 400 has a 29th of February,
    // one divisible only by 100 does not. It also checks each month's length, and a month or day
    // of zero fails.
    for (const char* good : {"2024-05-17", "2024-02-29", "2000-02-29", "1999-12-31"}) {
        EXPECT_TRUE(ags::isIsoDate(good)) << good;
    }
    for (const char* bad : {"2023-02-29", "1900-02-29", "2024-13-01", "2024-04-31", "2024-5-17",
                            "17.05.2024", "2024-05-17T10:00", "2024-00-10", ""}) {
        EXPECT_FALSE(ags::isIsoDate(bad)) << bad;
    }
}

// asciiText maps any UTF-8 text to one line of ASCII. Marked letters lose their marks, and
// ligatures and sharp s become two letters. Greek letters are spelt out, and symbols such as the
// degree sign, plus-minus and superscripts get ASCII spellings. Typographic quotes, dashes and
// ellipses become their plain forms. Every control character, tab and line break included, becomes
// one space, so CR LF gives two. A character with no mapping, and each byte of an invalid or
// overlong sequence, becomes one question mark.
TEST(AgsText, TurkishAndOtherLettersLoseTheirMarksAndEveryFieldIsOneLineOfAscii) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"İSTANBUL Şişli çukur-ğ ÖĞÜ ıi", "ISTANBUL Sisli cukur-g OGU ii"},
        {"Gölbaşı YARMASI, KAMA KESME DENEYİ", "Golbasi YARMASI, KAMA KESME DENEYI"},
        {"Âşık îmal ûfuk", "Asik imal ufuk"},
        {"Straße Æsir Œuvre Łódź", "Strasse AEsir OEuvre Lodz"},
        {"σ·tan φ, r² ±10 %, 20 °C, 5 µm", "sigma.tan phi, r2 +/-10 %, 20 degC, 5 um"},
        {"“quoted” ‘x’ a–b — c … −1", "\"quoted\" 'x' a-b - c ... -1"},
        {"line one\r\nline two\ttab", "line one  line two tab"},
        {"DEL \x7F" "and \xC2\x85", "DEL  and  "},
        {"日本", "??"},
        {"bad \xFF byte \xC3", "bad ? byte ?"},
        {"overlong \xC0\xAF", "overlong ??"},
        {"plain ASCII \"as is\"", "plain ASCII \"as is\""},
    };
    // The input is streamed after a failure, so a failing case names the text it came from.
    for (const auto& c : cases) EXPECT_EQ(ags::asciiText(c.in), c.out) << c.in;
}

// The program's part of the dictionary is the standard's: the same statuses, types and units,
// the headings in the standard's order; its own headings are not in the standard.
TEST(AgsDictionary, AgreesWithTheStandardDictionary) {
    // The parsed standard dictionary, searched by group name, gives each standard heading's
    // status, type and unit.
    const AgsDictionary& standard = standardDictionary();
    // The standard dictionary's own AGS file, parsed into groups. It supplies the UNIT, TYPE and
    // ABBR tables checked in the second half of this test.
    const std::string text = readFile(testDataPath("ags4/dictionary.ags"));
    const auto groups = readAgsGroups(text);
    // Each group the program writes must exist in the standard with the same parent.
    for (const ags::Group& g : ags::groups()) {
        SCOPED_TRACE(std::string(g.name));
        const auto s = standard.groups.find(std::string(g.name));
        ASSERT_NE(s, standard.groups.end());
        // The standard writes "-" for a group without a parent, where the program's table holds an
        // empty name.
        EXPECT_EQ(s->second.parent == "-" ? "" : s->second.parent, std::string(g.parent));
        // Holds the standard index of the previous standard heading. Each one must come later, so
        // the program's standard headings keep the standard's relative order, while its own
        // headings may sit anywhere among them.
        int last = -1;
        for (const ags::Heading& h : g.headings) {
            int at = -1;
            // A linear search over the standard group's headings, which leaves the index of the
            // last match, or -1 if there is none.
            for (std::size_t k = 0; k < s->second.headings.size(); ++k) {
                if (s->second.headings[k].name == h.name) at = static_cast<int>(k);
            }
            // A heading the program marks as its own must not reuse a standard name; otherwise it
            // would silently redefine it.
            if (!h.standard) {
                EXPECT_EQ(at, -1) << h.name << " is standard";
                continue;
            }
            ASSERT_GE(at, 0) << h.name;
            const AgsHeadingDef& d = s->second.headings[static_cast<std::size_t>(at)];
            // statusText turns the program's status value into the standard's spelling, so the two
            // can be compared as text.
            EXPECT_EQ(d.status, ags::statusText(h.status)) << h.name;
            EXPECT_EQ(d.type, h.type) << h.name;
            EXPECT_EQ(d.unit, h.unit) << h.name;
            EXPECT_GT(at, last) << h.name << " out of the standard's order";
            last = at;
        }
    }
    const AgsGroup* units = findGroup(groups, "UNIT");
    const AgsGroup* types = findGroup(groups, "TYPE");
    const AgsGroup* abbr = findGroup(groups, "ABBR");
    ASSERT_TRUE(units && types && abbr);
    // Collects every unit (empty ones skipped) and every data type the program's headings use, to
    // check each against the standard tables.
    std::set<std::string> unitsUsed, typesUsed;
    for (const ags::Group& g : ags::groups()) {
        for (const ags::Heading& h : g.headings) {
            if (!h.unit.empty()) unitsUsed.insert(std::string(h.unit));
            typesUsed.insert(std::string(h.type));
        }
    }
    // Each used unit found in UNIT must have the same description, and it is erased once matched.
    // The set left empty at the end proves that every used unit is in the table.
    for (const auto& r : units->rows) {
        if (unitsUsed.count(units->value(r, "UNIT_UNIT"))) {
            EXPECT_EQ(ags::unitDescription(units->value(r, "UNIT_UNIT")), units->value(r, "UNIT_DESC"));
            unitsUsed.erase(units->value(r, "UNIT_UNIT"));
        }
    }
    EXPECT_TRUE(unitsUsed.empty());
    // Same check for data types against the TYPE group.
    for (const auto& r : types->rows) {
        if (typesUsed.count(types->value(r, "TYPE_TYPE"))) {
            EXPECT_EQ(ags::typeDescription(types->value(r, "TYPE_TYPE")), types->value(r, "TYPE_DESC"));
            typesUsed.erase(types->value(r, "TYPE_TYPE"));
        }
    }
    EXPECT_TRUE(typesUsed.empty());
    // An abbreviation must appear in ABBR exactly when the program marks it standard, and with the
    // same description wherever it is found.
    for (const ags::Abbreviation& a : ags::abbreviations()) {
        bool found = false;
        for (const auto& r : abbr->rows) {
            if (abbr->value(r, "ABBR_HDNG") == a.heading && abbr->value(r, "ABBR_CODE") == a.code) {
                found = true;
                EXPECT_EQ(abbr->value(r, "ABBR_DESC"), a.description);
            }
        }
        EXPECT_EQ(found, a.standard) << a.heading << " " << a.code;
    }
}

// The example's run with the identity a workbook would bring: every test of one sample (one
// specimen set), or each test a specimen set of its own.
RunExport withIdentity(RunExport run, bool oneSet) {
    // Fixed provenance, including a fixed timestamp, so two runs of the same input give identical
    // bytes. The project texts carry non-ASCII letters so the file shows them transliterated.
    run.provenance = {"example.dat", "example.out", "1.0.0", "2026-03-04T05:06:07Z", 1772600767};
    run.project = {"KGM-2024/17", "Gölbaşı yarması şev duraylılığı", "Karayolları Genel Müdürlüğü",
                   "Zemin Mekaniği Laboratuvarı", "Yarma şevinde yerinde ve laboratuvar deneyleri"};
    // Every test gets the same location and sample, so LOCA and SAMP each have one row. With
    // oneSet the specimens are all "A" at 2.6 m. Otherwise each test's number is appended to both:
    // test 3 is specimen "A3" at "2.63". The test number also becomes the last digit of the test
    // date's day.
    const auto fill = [&](SampleIdentity& s, int test) {
        s.location = "YARMA-Ş1";
        s.sampleRef = "1";
        s.sampleType = "BLK";
        s.sampleId = "YŞ1-BLK-1";
        s.sampleTop = "2.5";
        s.specimenRef = oneSet ? "A" : "A" + std::to_string(test);
        s.specimenDepth = oneSet ? "2.6" : "2.6" + std::to_string(test);
        s.testDate = "2024-05-1" + std::to_string(test);
        s.operatorName = "Ayşe Yılmaz";
    };
    // Screened tests and a test stopped by the iteration limit get the identity too. Every row the
    // file can write is then keyed.
    for (auto& t : run.tests) fill(t.sample, t.number);
    for (auto& s : run.screened) fill(s.sample, s.number);
    if (run.stopped) fill(run.stopped->sample, run.stopped->number);
    return run;
}

// Runs the example through runWithExport and fills in the identity; the AGS tests below start from
// it.
RunExport exampleRun(bool oneSet) { return withIdentity(runWithExport(kExample).run, oneSet); }

// Both identity layouts in both report languages must give a file that checkAgsFile finds nothing
// wrong with.
TEST(AgsFile, TheExampleWithItsIdentityKeepsEveryRule) {
    for (bool oneSet : {true, false}) {
        for (Lang lang : {Lang::Tr, Lang::En}) {
            SCOPED_TRACE(std::string(oneSet ? "one set, " : "a set per test, ") + langCode(lang));
            // The AGS text is built in memory from the run. No file is written in this test.
            const std::string text = agsText(exampleRun(oneSet), lang);
            const auto findings = checkAgsFile(text, standardDictionary());
            // describe turns the findings into readable text for the failure message.
            EXPECT_TRUE(findings.empty()) << describe(findings);
            // The same run gives the same bytes.
            EXPECT_EQ(text, agsText(exampleRun(oneSet), lang));
        }
    }
}

// The rows: one SHBT row per test of the file (results for the evaluated and collected ones),
// one SHBG row per specimen set, LOCA and SAMP once each.
TEST(AgsFile, RowsPerTestAndPerSetWithTheEnvelopeOnlyOnTheSetItWasFittedThrough) {
    // The one-set layout in English, read back into groups to inspect individual fields.
    const auto one = readAgsGroups(agsText(exampleRun(true), Lang::En));
    const AgsGroup* shbt = findGroup(one, "SHBT");
    const AgsGroup* shbg = findGroup(one, "SHBG");
    ASSERT_TRUE(shbt && shbg);
    // Test 1 was only screened, yet it still has a row. Only the evaluated tests 2 to 4 carry
    // results.
    ASSERT_EQ(shbt->rows.size(), 4u); // the screened test 1 and the evaluated tests 2 to 4
    EXPECT_EQ(shbt->value(shbt->rows[0], "SHBT_TESN"), "1");
    // The screened test has an empty peak stress, and its remark says why.
    EXPECT_EQ(shbt->value(shbt->rows[0], "SHBT_PEAK"), "");
    EXPECT_NE(shbt->value(shbt->rows[0], "SHBT_REM").find("screened only"), std::string::npos);
    for (std::size_t k = 1; k < 4; ++k) EXPECT_NE(shbt->value(shbt->rows[k], "SHBT_PEAK"), "");
    // The particle density comes through as given, without the marker that an assumed value would
    // carry.
    EXPECT_EQ(shbt->value(shbt->rows[3], "SHBT_PDEN"), "2.62");          // GS given, not assumed
    // An in-situ test has no specimen density, so the field stays empty rather than zero.
    EXPECT_EQ(shbt->value(shbt->rows[1], "SHBT_DDEN"), "");              // in situ: no specimen
    EXPECT_EQ(shbt->value(shbt->rows[1], "SHBT_DATE"), "2024-05-12");
    // The operator's name is written in its ASCII form.
    EXPECT_EQ(shbt->value(shbt->rows[1], "SHBT_OPER"), "Ayse Yilmaz");
    ASSERT_EQ(shbg->rows.size(), 1u);
    // The set mixes in-situ wedges and a prism, so no single test type is written for it.
    EXPECT_EQ(shbg->value(shbg->rows[0], "SHBG_TYPE"), ""); // in situ wedges and a prism
    // The line with cohesion gives c = -47 kPa: the pair to design with is the line through the
    // origin, c' taken as 0.
    EXPECT_EQ(shbg->value(shbg->rows[0], "SHBG_PCOH"), "0");
    EXPECT_NE(shbg->value(shbg->rows[0], "SHBG_PHI"), "");
    // The set's remark lists the tests the envelope went through and how many there are.
    // compareWithCsv reads the same list back.
    EXPECT_NE(shbg->value(shbg->rows[0], "SHBG_REM").find("through tests 2, 3, 4: n = 3"), std::string::npos);
    EXPECT_NE(shbg->value(shbg->rows[0], "SHBG_REM").find("c' taken as 0 (the linear envelope gave c = -47"), std::string::npos)
        << shbg->value(shbg->rows[0], "SHBG_REM");
    // All tests share one location and one sample, so each of these groups has a single row.
    EXPECT_EQ(findGroup(one, "LOCA")->rows.size(), 1u);
    EXPECT_EQ(findGroup(one, "SAMP")->rows.size(), 1u);
    // The project name comes out transliterated, lower-case letters included.
    EXPECT_EQ(findGroup(one, "PROJ")->value(findGroup(one, "PROJ")->rows[0], "PROJ_NAME"),
              "Golbasi yarmasi sev durayliligi");

    // Specimens of one sample with references and depths of their own are one set: its row names
    // no one reference and the shallowest depth, each test its own in its remark.
    const auto many = readAgsGroups(agsText(exampleRun(false), Lang::En));
    const AgsGroup* sets = findGroup(many, "SHBG");
    ASSERT_EQ(sets->rows.size(), 1u);
    // The set's row names no specimen reference, because its tests have several.
    EXPECT_EQ(sets->value(sets->rows[0], "SPEC_REF"), "");
    // The set's depth is the shallowest specimen depth of its tests.
    EXPECT_EQ(sets->value(sets->rows[0], "SPEC_DPTH"), "2.61");
    const AgsGroup* tests = findGroup(many, "SHBT");
    ASSERT_EQ(tests->rows.size(), 4u);
    // A test row carries its set's depth as key. Its own specimen and depth go into its remark, as
    // the next line checks for test 3.
    EXPECT_EQ(tests->value(tests->rows[2], "SPEC_DPTH"), "2.61");
    EXPECT_NE(tests->value(tests->rows[2], "SHBT_REM").find("specimen A3 at 2.63 m"), std::string::npos);
}

// A value that is not finite is an empty field with a remark, never a number; a test not
// collected has no results; the iteration limit's test and the run's end are said.
TEST(AgsFile, NotFiniteValuesAndTestsWithoutResultsAreSaidInRemarks) {
    // tests.at(0) is test 2, the first evaluated test. The screened test 1 sits in a separate
    // list, so these edits reach SHBT rows 1 to 3.
    RunExport run = exampleRun(true);
    TestSnapshot& t = run.tests.at(0);
    // A NaN peak shear stress for test 2: its SHBT_PEAK must be empty and named in the remark.
    t.cells.value(t.peak, static_cast<std::size_t>(readingColumnIndex("SS"))) = std::numeric_limits<float>::quiet_NaN();
    // Together with the remark checked below, an envelope row of 0 marks test 3 as not collected.
    run.tests.at(1).envelopeRow = 0;
    // With GS assumed, test 4's particle density is written with a leading '#'.
    run.tests.at(2).gsAssumed = true;
    // An infinite cohesion in one of the envelope's fits gives the set no c and phi at all.
    run.envelope->fits[1].COHESN = std::numeric_limits<float>::infinity();
    // An input error on the run marks the transmission incomplete.
    run.notes.inputError = "d.dat:40:1: error: test 5: end of file where record 4 was expected";
    const std::string text = agsText(run, Lang::En);
    // Even with all these values, the file still keeps every rule.
    EXPECT_TRUE(checkAgsFile(text, standardDictionary()).empty()) << describe(checkAgsFile(text, standardDictionary()));
    const auto groups = readAgsGroups(text);
    const AgsGroup* shbt = findGroup(groups, "SHBT");
    EXPECT_EQ(shbt->value(shbt->rows[1], "SHBT_PEAK"), "");
    EXPECT_NE(shbt->value(shbt->rows[1], "SHBT_REM").find("SHBT_PEAK left empty: SS(IMAXP) is not finite (NaN)"),
              std::string::npos);
    // A test left out of the envelope keeps its own results.
    EXPECT_NE(shbt->value(shbt->rows[2], "SHBT_NORM"), "");
    EXPECT_NE(shbt->value(shbt->rows[2], "SHBT_REM").find("not collected"), std::string::npos);
    EXPECT_EQ(shbt->value(shbt->rows[3], "SHBT_PDEN"), "#2.62"); // GS assumed by the set-up
    // A point that is not finite gives the set no pair, never a number.
    const AgsGroup* shbg = findGroup(groups, "SHBG");
    EXPECT_EQ(shbg->value(shbg->rows[0], "SHBG_PCOH"), "");
    EXPECT_NE(shbg->value(shbg->rows[0], "SHBG_REM").find("c and phi not given"), std::string::npos)
        << shbg->value(shbg->rows[0], "SHBG_REM");
    const AgsGroup* tran = findGroup(groups, "TRAN");
    EXPECT_EQ(tran->value(tran->rows[0], "TRAN_STAT"), "Incomplete");
}

// The operator is kept where no test has a date; a run the iteration limit stopped is incomplete;
// a quote inside a field is doubled.
TEST(AgsFile, OperatorsWithoutDatesAStoppedRunAndQuotesInAField) {
    // Clearing every test date checks that the operator is written without a date to go with it.
    RunExport run = exampleRun(true);
    for (auto& t : run.tests) t.sample.testDate.clear();
    for (auto& t : run.screened) t.sample.testDate.clear();
    // A project name containing quotes, to check how they are escaped in the quoted field.
    run.project.name = "Yarma \"A\" ve \"B\"";
    const std::string text = agsText(run, Lang::En);
    EXPECT_TRUE(checkAgsFile(text, standardDictionary()).empty()) << describe(checkAgsFile(text, standardDictionary()));
    // Each inner quote is doubled and the whole field is quoted, so the name is found in its
    // escaped form.
    EXPECT_NE(text.find("\"Yarma \"\"A\"\" ve \"\"B\"\"\""), std::string::npos) << text;
    auto groups = readAgsGroups(text);
    const AgsGroup* shbt = findGroup(groups, "SHBT");
    ASSERT_EQ(shbt->rows.size(), 4u);
    for (const auto& row : shbt->rows) {
        EXPECT_EQ(shbt->value(row, "SHBT_OPER"), "Ayse Yilmaz");
        EXPECT_EQ(shbt->value(row, "SHBT_DATE"), "");
    }
    // No stop and no input error: the transmission is final.
    EXPECT_EQ(findGroup(groups, "TRAN")->value(findGroup(groups, "TRAN")->rows[0], "TRAN_STAT"), "Final");

    // A golden input that the iteration limit stops, given the per-test identity. Its transmission
    // must be incomplete, and the remark must name the stopped test's number.
    const RunExport stopped = withIdentity(runWithExport(testDataPath("golden/g0016.dat")).run, false);
    ASSERT_TRUE(stopped.stopped);
    groups = readAgsGroups(agsText(stopped, Lang::En));
    const AgsGroup* tran = findGroup(groups, "TRAN");
    EXPECT_EQ(tran->value(tran->rows[0], "TRAN_STAT"), "Incomplete");
    EXPECT_NE(tran->value(tran->rows[0], "TRAN_REM").find(std::to_string(stopped.stopped->number)), std::string::npos)
        << tran->value(tran->rows[0], "TRAN_REM");
}

// --- One file broken one way for each rule ----------------------------------------------------------

std::vector<std::string> splitLines(const std::string& text) {
    // Splits on CR LF only, so a bare LF stays inside its line. Any text after the last CR LF is
    // dropped, which loses nothing on a file that ends with one.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
        lines.push_back(text.substr(start, at - start));
    }
    return lines;
}

// Puts CR LF after each line, so for a file ending in CR LF, joinLines(splitLines(t)) gives t
// again.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// The fields of a line the program wrote (every field quoted).
std::vector<std::string> fields(const std::string& line) {
    // Splits on commas outside quotes. The quotes around each field are removed, and a doubled
    // quote inside a field becomes one. An empty line gives one empty field, which row below
    // relies on when it reads the first field.
    std::vector<std::string> out;
    std::string f;
    bool in = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (in && i + 1 < line.size() && line[i + 1] == '"') {
                f += '"';
                ++i;
            } else {
                in = !in;
            }
        } else if (c == ',' && !in) {
            out.push_back(f);
            f.clear();
        } else {
            f += c;
        }
    }
    out.push_back(f);
    return out;
}

// Quotes every field and doubles inner quotes, so this gives back the form fields() read, for
// lines the program wrote.
std::string joinFields(const std::vector<std::string>& fs) {
    std::string s;
    for (const auto& f : fs) {
        if (!s.empty()) s += ',';
        s += '"';
        for (char c : f) s += c == '"' ? std::string("\"\"") : std::string(1, c);
        s += '"';
    }
    return s;
}

// The lines of an AGS text, edited by group: the index of a group's row of a descriptor (the
// n-th DATA row), and the column of a heading.
struct AgsLines {
    // The file's lines without their CR LF ends; the edits below change them in place.
    std::vector<std::string> lines;

    // Scans the whole file. A GROUP line switches `in` on only for the named group, and the n-th
    // line whose descriptor matches inside it is returned; n counts down once per match. It throws
    // out_of_range if there is no such line, so a case naming a row that does not exist fails with
    // that message.
    std::size_t row(const std::string& group, const std::string& descriptor, int n = 0) const {
        bool in = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto f = fields(lines[k]);
            if (f[0] == "GROUP") in = f.size() > 1 && f[1] == group;
            else if (in && f[0] == descriptor && n-- == 0) return k;
        }
        throw std::out_of_range(group + " " + descriptor);
    }
    // A reference into lines, so a case can edit the text of the row directly.
    std::string& line(const std::string& group, const std::string& descriptor, int n = 0) {
        return lines[row(group, descriptor, n)];
    }
    void insertAt(std::size_t at, const std::string& text) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), text);
    }
    // Index 0 is the HEADING descriptor itself, so the first heading is column 1. A heading that
    // is missing gives the field count, and f.at in set then throws.
    std::size_t column(const std::string& group, const std::string& heading) const {
        const auto f = fields(lines[row(group, "HEADING")]);
        return static_cast<std::size_t>(std::find(f.begin(), f.end(), heading) - f.begin());
    }
    // Replaces one field and re-quotes the whole line through joinFields.
    void set(const std::string& group, const std::string& descriptor, int n, const std::string& heading,
             const std::string& value) {
        const std::size_t r = row(group, descriptor, n);
        auto f = fields(lines[r]);
        f.at(column(group, heading)) = value;
        lines[r] = joinFields(f);
    }
    void erase(const std::string& group, const std::string& descriptor, int n = 0) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(row(group, descriptor, n)));
    }
    // A column of the group's HEADING, UNIT, TYPE and DATA rows: swapped with another, or gone.
    void eachRow(const std::string& group, const std::function<void(std::vector<std::string>&)>& edit) {
        const std::size_t heading = row(group, "HEADING");
        for (std::size_t r = heading; r < lines.size() && !lines[r].empty(); ++r) {
            auto f = fields(lines[r]);
            edit(f);
            lines[r] = joinFields(f);
        }
    }
    // Both column indices are taken before any edit, so the swap moves whole columns consistently.
    void swapColumns(const std::string& group, const std::string& one, const std::string& other) {
        const std::size_t a = column(group, one), b = column(group, other);
        eachRow(group, [&](std::vector<std::string>& f) { std::swap(f.at(a), f.at(b)); });
    }
    void eraseColumn(const std::string& group, const std::string& heading) {
        const std::size_t c = column(group, heading);
        eachRow(group, [&](std::vector<std::string>& f) { f.erase(f.begin() + static_cast<std::ptrdiff_t>(c)); });
    }
    // The DATA row of a group whose first field equals `first`.
    int dataRow(const std::string& group, const std::string& first) const {
        for (int n = 0;; ++n) {
            if (fields(lines[row(group, "DATA", n)]).at(1) == first) return n;
        }
    }
};

// Each case breaks one copy of the valid file in one way. Checking it must report exactly the
// rules listed, no more and no fewer.
TEST(AgsRules, EachRuleFailsOnAFileBrokenOneWay) {
    const std::string valid = agsText(exampleRun(true), Lang::En);
    // The starting file must be clean, or the findings of the cases would mix with its own.
    ASSERT_TRUE(checkAgsFile(valid, standardDictionary()).empty());
    struct Case {
        const char* what;
        std::set<std::string> rules;
        std::function<void(AgsLines&)> breakIt;
    };
    const Case cases[] = {
        {"a letter outside ASCII", {"1"},
         [](AgsLines& a) { a.set("PROJ", "DATA", 0, "PROJ_NAME", "Gölbaşı"); }},
        {"a data row before the first group", {"2"},
         [](AgsLines& a) { a.insertAt(0, "\"DATA\",\"x\""); }},
        {"a line ending in LF alone", {"2a"},
         [](AgsLines& a) {
             a.lines[3] += "\n" + a.lines[4];
             a.lines.erase(a.lines.begin() + 4);
         }},
        {"TYPE before UNIT", {"2b"},
         [](AgsLines& a) { std::swap(a.line("SHBT", "UNIT"), a.line("SHBT", "TYPE")); }},
        {"data before the TYPE row", {"2b"},
         [](AgsLines& a) {
             // Removes LOCA's TYPE row and inserts a new one after its first DATA row, so data
             // comes before the types.
             a.erase("LOCA", "TYPE");
             a.insertAt(a.row("LOCA", "DATA") + 1, "\"TYPE\",\"ID\"");
         }},
        {"a row that is no data descriptor", {"3"},
         [](AgsLines& a) { a.line("SHBT", "DATA", 3).replace(1, 4, "DATUM"); }},
        {"a data row with a field too many", {"4"},
         [](AgsLines& a) { a.line("SHBT", "DATA", 3) += ",\"\""; }},
        {"a GROUP row with a second field", {"4"},
         [](AgsLines& a) { a.lines[a.row("SHBT", "HEADING") - 1] += ",\"\""; }},
        {"a field without quotes", {"5"},
         [](AgsLines& a) { a.line("SHBT", "DATA", 3).erase(0, 1).erase(4, 1); }},
        {"a quote inside a field not doubled", {"5"},
         [](AgsLines& a) {
             // Inserts one quote a few characters before the end, inside the last field, without
             // doubling it.
             std::string& l = a.line("SHBT", "DATA", 3);
             l.insert(l.size() - 3, "\"");
         }},
        {"a semicolon between fields", {"6"},
         [](AgsLines& a) {
             std::string& l = a.line("SHBT", "DATA", 3);
             // Replaces the first separator between quoted fields, leaving the fields themselves
             // intact.
             l.replace(l.find("\",\""), 3, "\";\"");
         }},
        {"a line break inside a field", {"5", "6"},
         [](AgsLines& a) {
             // Breaks the row just after the text "Test 4", so one field spans two lines. That
             // breaks both the quoting rule and the separator rule.
             const std::size_t r = a.row("SHBT", "DATA", 3);
             const std::string l = a.lines[r];
             const std::size_t at = l.find("Test 4") + 4;
             a.lines[r] = l.substr(0, at);
             a.insertAt(r + 1, l.substr(at));
         }},
        {"two headings swapped", {"7"},
         [](AgsLines& a) {
             // Swaps two standard names in the HEADING row only, so the standard order fails,
             // while the data rows keep their own order.
             const std::size_t peak = a.column("SHBT", "SHBT_NORM"), res = a.column("SHBT", "SHBT_PVST");
             auto f = fields(a.line("SHBT", "HEADING"));
             std::swap(f[peak], f[res]);
             a.line("SHBT", "HEADING") = joinFields(f);
         }},
        {"a user heading before a standard one", {"7"},
         [](AgsLines& a) { a.swapColumns("SHBT", "SHBT_PVST", "SHBT_OPER"); }},
        {"a peak stress with two decimals in 1DP", {"8"},
         [](AgsLines& a) { a.set("SHBT", "DATA", 1, "SHBT_PEAK", "110.42"); }},
        {"cohesion with three figures in 2SF", {"8"},
         [](AgsLines& a) { a.set("SHBG", "DATA", 0, "SHBG_PCOH", "-47.2"); }},
        {"a date that does not exist", {"8"},
         [](AgsLines& a) { a.set("SHBT", "DATA", 1, "SHBT_DATE", "2024-02-30"); }},
        {"a heading neither standard nor defined", {"9"},
         [](AgsLines& a) { a.set("SHBT", "HEADING", 0, "SHBT_CRIT", "SHBT_CRTT"); }},
        {"a key twice", {"10a"},
         [](AgsLines& a) { a.insertAt(a.row("SHBT", "DATA", 3), a.line("SHBT", "DATA", 3)); }},
        {"a key heading missing", {"10a"}, [](AgsLines& a) { a.eraseColumn("SHBT", "SHBT_TESN"); }},
        {"a required field empty", {"10b"},
         [](AgsLines& a) { a.set("TRAN", "DATA", 0, "TRAN_DATE", ""); }},
        {"a sample without its location", {"10c"},
         [](AgsLines& a) { a.set("LOCA", "DATA", 0, "LOCA_ID", "YARMA-S2"); }},
        {"no project row", {"13"}, [](AgsLines& a) { a.erase("PROJ", "DATA"); }},
        {"two transmission rows", {"14", "10a"},
         [](AgsLines& a) { a.insertAt(a.row("TRAN", "DATA"), a.line("TRAN", "DATA")); }},
        {"no transmission row", {"14"}, [](AgsLines& a) { a.erase("TRAN", "DATA"); }},
        {"a unit not in UNIT", {"15"},
         [](AgsLines& a) { a.erase("UNIT", "DATA", a.dataRow("UNIT", "kPa")); }},
        {"a code not in ABBR", {"16"},
         [](AgsLines& a) { a.erase("ABBR", "DATA", a.dataRow("ABBR", "SAMP_TYPE")); }},
        {"a type not in TYPE", {"17"},
         [](AgsLines& a) { a.erase("TYPE", "DATA", a.dataRow("TYPE", "2SF")); }},
        {"a user heading used otherwise than DICT defines it", {"18"},
         [](AgsLines& a) { a.set("DICT", "DATA", 0, "DICT_DTYP", "X"); }},
        {"a user heading named past nine characters", {"19"},
         [](AgsLines& a) {
             // Renames the heading both in SHBT and in DICT's second data row, which this case
             // takes to define SHBT_OPER. The name stays defined and only its length breaks a
             // rule.
             a.set("SHBT", "HEADING", 0, "SHBT_OPER", "SHBT_OPERATOR");
             a.set("DICT", "DATA", 1, "DICT_HDNG", "SHBT_OPERATOR");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits a fresh copy of the valid lines.
        AgsLines a{splitLines(valid)};
        c.breakIt(a);
        const std::string broken = joinLines(a.lines);
        // A case whose edit changed nothing shows up here rather than as a set of rules that does
        // not match.
        ASSERT_NE(broken, valid);
        const auto findings = checkAgsFile(broken, standardDictionary());
        std::set<std::string> rules;
        // Only the set of rule ids is compared, so several findings under one rule count once.
        for (const auto& f : findings) rules.insert(f.rule);
        EXPECT_EQ(rules, c.rules) << describe(findings);
    }
}

// --- The values are the report's ---------------------------------------------------------------

std::map<std::string, std::string> recordOf(const std::vector<std::vector<std::string>>& csv,
                                            std::size_t r) {
    // Maps the header row's names to row r's cells.
    std::map<std::string, std::string> m;
    for (std::size_t c = 0; c < csv[0].size(); ++c) m[csv[0][c]] = csv[r][c];
    return m;
}

// An AGS value is the CSV value rounded to the places (or figures) of its data type: within half
// a unit of its last place.
void expectRounded(const std::string& ags, const std::string& csv, const std::string& what) {
    // The field was rounded from the CSV value to its last place. The difference may be at most
    // half a unit of that place, with a small tolerance for exact halves written as text. For
    // "94.5" the unit is 0.1, so the CSV value must lie within 0.05.
    SCOPED_TRACE(what + ": AGS '" + ags + "', CSV '" + csv + "'");
    // A non-finite CSV value must give an empty AGS field.
    if (csv == "NaN" || csv == "Inf" || csv == "-Inf") {
        EXPECT_EQ(ags, ""); // never a number
        return;
    }
    ASSERT_FALSE(ags.empty());
    const double a = std::stod(ags), v = std::stod(csv);
    const std::size_t point = ags.find('.');
    // The number of digits after the point sets the unit, which is 1 for a whole number.
    const int places = point == std::string::npos ? 0 : static_cast<int>(ags.size() - point - 1);
    double unit = std::pow(10.0, -places);
    if (point == std::string::npos) {
        // A whole number of significant figures may end in zeros that are not its own.
        for (std::size_t k = ags.size(); k > 1 && ags[k - 1] == '0' && std::fabs(v) >= unit * 10; --k) unit *= 10;
        unit = std::min(unit, std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1));
        // A value of zero gives a logarithm of minus infinity and a unit of 0, which this floor
        // raises back to 1.
        unit = std::max(unit, 1.0);
    }
    EXPECT_LE(std::fabs(a - v), unit / 2 * (1 + 1e-6));
}

// The SHBT and SHBG values of an AGS file against the CSV files of the same run (headers in
// English): every evaluated test and every set with c and φ; how many of each were compared.
struct Compared {
    // Counts of compared SHBT rows and SHBG sets, plus the evaluated tests in tests.csv, so a
    // caller can check that nothing was skipped.
    int tests = 0;
    int sets = 0;
    int evaluated = 0; // tests of tests.csv
};

Compared compareWithCsv(const std::string& ags, const std::string& testsText,
                        const std::string& readingsText, const std::string& envelopeText) {
    Compared compared;
    // The AGS groups and the three CSV tables, each with its header in row 0.
    const auto groups = readAgsGroups(ags);
    const auto tests = parseCsv(testsText);
    const auto readings = parseCsv(readingsText);
    const auto envelope = parseCsv(envelopeText);
    const AgsGroup* shbt = findGroup(groups, "SHBT");
    const AgsGroup* shbg = findGroup(groups, "SHBG");
    if (!shbt || !shbg) {
        ADD_FAILURE() << "no SHBT or SHBG group";
        return compared;
    }
    // Readings are keyed by test and reading number, so the peak and end readings named in
    // tests.csv can be found.
    std::map<std::string, std::map<std::string, std::string>> atReading; // "test/reading"
    for (std::size_t k = 1; k < readings.size(); ++k) {
        auto rd = recordOf(readings, k);
        atReading[rd["TEST NO"] + "/" + rd["READING NO"]] = rd;
    }
    // The data rows of tests.csv, its header not counted.
    compared.evaluated = static_cast<int>(tests.size()) - 1;
    // Each SHBT row is compared with the tests.csv row of the same test. A screened test has no
    // such row and is not counted.
    for (const auto& row : shbt->rows) {
        const std::string n = shbt->value(row, "SHBT_TESN");
        for (std::size_t r = 1; r < tests.size(); ++r) {
            auto t = recordOf(tests, r);
            if (t["TEST NO"] != n) continue;
            const auto value = [&](const char* heading) { return shbt->value(row, heading); };
            expectRounded(value("SHBT_PEAK"), t["SS(IMAXP) (kPa)"], "SHBT_PEAK of test " + n);
            expectRounded(value("SHBT_ESTR"), t["SS(IENDTS) (kPa)"], "SHBT_ESTR of test " + n);
            // Both normal-stress headings are checked against the same mean normal stress at the
            // peak reading.
            expectRounded(value("SHBT_NORM"), t["TNSAVE(IMAXP) (kPa)"], "SHBT_NORM of test " + n);
            expectRounded(value("SHBT_PVST"), t["TNSAVE(IMAXP) (kPa)"], "SHBT_PVST of test " + n);
            expectRounded(value("SHBT_ENST"), t["TNSAVE(IENDTS) (kPa)"], "SHBT_ENST of test " + n);
            // The peak and end readings are those named by the IMAXP and IENDTS columns. Their
            // displacements, in millimetres, are compared with the four displacement headings.
            auto peak = atReading[n + "/" + t["IMAXP"]], end = atReading[n + "/" + t["IENDTS"]];
            expectRounded(value("SHBT_PDIS"), peak["UBAR (mm)"], "SHBT_PDIS of test " + n);
            expectRounded(value("SHBT_PDIN"), peak["VBAR (mm)"], "SHBT_PDIN of test " + n);
            expectRounded(value("SHBT_EDIS"), end["UBAR (mm)"], "SHBT_EDIS of test " + n);
            expectRounded(value("SHBT_EDIN"), end["VBAR (mm)"], "SHBT_EDIN of test " + n);
            ++compared.tests;
        }
    }
    // A set's c and φ: an independent least squares of the peak stresses (σ, τ) of the tests its
    // remark names, which SHBT_NORM and SHBT_PEAK round; the line through the origin where the
    // line with cohesion gives c < 0.
    for (const auto& row : shbg->rows) {
        // A set with neither cohesion nor angle, such as one whose fit gave a non-finite value, is
        // not checked.
        if (shbg->value(row, "SHBG_PCOH").empty() && shbg->value(row, "SHBG_PHI").empty()) continue;
        const std::string rem = shbg->value(row, "SHBG_REM");
        std::smatch m;
        // The remark's list of tests, for example "2, 3, 4", says which peak points the set was
        // fitted through.
        if (!std::regex_search(rem, m, std::regex("through tests ([0-9, ]+):"))) {
            ADD_FAILURE() << "no tests named in " << rem;
            continue;
        }
        std::vector<double> sigma, tau;
        std::stringstream list(m[1].str());
        // stoi skips the space after each comma, and to_string gives back the plain number to
        // compare with TEST NO.
        for (std::string n; std::getline(list, n, ',');) {
            for (std::size_t r = 1; r < tests.size(); ++r) {
                auto t = recordOf(tests, r);
                if (t["TEST NO"] != std::to_string(std::stoi(n))) continue;
                sigma.push_back(std::stod(t["TNSAVE(IMAXP) (kPa)"]));
                tau.push_back(std::stod(t["SS(IMAXP) (kPa)"]));
            }
        }
        // Least squares of tau on sigma: slope sxy/sxx and intercept mt minus slope times ms. The
        // points (100,60), (200,110), (300,160) give ms 200, mt 110, sxx 20000 and sxy 10000, so
        // slope 0.5 and c 10.
        const double n = static_cast<double>(sigma.size());
        double ms = 0, mt = 0, sxx = 0, sxy = 0, ss = 0, st = 0;
        for (std::size_t k = 0; k < sigma.size(); ++k) ms += sigma[k] / n, mt += tau[k] / n;
        for (std::size_t k = 0; k < sigma.size(); ++k) {
            sxx += (sigma[k] - ms) * (sigma[k] - ms);
            sxy += (sigma[k] - ms) * (tau[k] - mt);
            ss += sigma[k] * sigma[k];
            st += sigma[k] * tau[k];
        }
        double c = mt - sxy / sxx * ms, tanPhi = sxy / sxx;
        // A negative intercept switches to the line through the origin, with c 0 and slope
        // sum(sigma tau) over sum(sigma squared).
        if (c < 0) c = 0, tanPhi = st / ss;
        const double phi = std::atan(tanPhi) * 180.0 / 3.14159265358979323846;
        // to_string writes six decimals, and expectRounded then allows half a unit of the AGS
        // field's last place.
        expectRounded(shbg->value(row, "SHBG_PCOH"), std::to_string(c), "SHBG_PCOH of " + m[1].str());
        expectRounded(shbg->value(row, "SHBG_PHI"), std::to_string(phi), "SHBG_PHI of " + m[1].str());
        ++compared.sets;
    }
    return compared;
}

// The example's three evaluated tests are all compared, and its one set is refitted independently.
TEST(AgsValues, EqualTheValuesOfTheCsvFilesOfTheSameRun) {
    const RunExport run = exampleRun(true);
    const Compared c = compareWithCsv(agsText(run, Lang::En), testsCsv(run, Lang::En),
                                      readingsCsv(run, Lang::En), envelopeCsv(run, Lang::En));
    EXPECT_EQ(c.tests, 3);
    EXPECT_EQ(c.evaluated, 3);
    EXPECT_EQ(c.sets, 1);
}

// The specimen's values of the prismatic test 4, each under its heading, are those the
// evaluation used (the water content as a percentage).
TEST(AgsValues, TheSpecimensValuesAreThoseTheEvaluationUsed) {
    const RunExport run = exampleRun(true);
    const auto groups = readAgsGroups(agsText(run, Lang::En));
    const AgsGroup* shbt = findGroup(groups, "SHBT");
    ASSERT_TRUE(shbt);
    // The parameters actually used for test 4, with which the specimen values written to SHBT are
    // compared.
    const auto p = std::find_if(run.parameters.begin(), run.parameters.end(),
                                [](const TestParameters& t) { return t.number == 4; });
    ASSERT_NE(p, run.parameters.end());
    const auto row = std::find_if(shbt->rows.begin(), shbt->rows.end(),
                                  [&](const auto& r) { return shbt->value(r, "SHBT_TESN") == "4"; });
    ASSERT_NE(row, shbt->rows.end());
    struct Case {
        const char* heading;
        const char* parameter;
        double scale;
    };
    // The water content is used as a fraction and written as a percentage, hence the scale of 100.
    const Case cases[] = {{"SHBT_BDEN", "DENSOL", 1},  {"SHBT_DDEN", "DDENSL", 1}, {"SHBT_IVR", "VOIDRI", 1},
                          {"SHBT_MCI", "WATCON", 100}, {"SHBT_PDEN", "GS", 1}};
    for (const auto& c : cases) {
        // echoParameterIndex gives the parameter's position in the `used` values, or a negative
        // number if there is no such parameter.
        const int k = echoParameterIndex(c.parameter);
        ASSERT_GE(k, 0) << c.parameter;
        std::string written = shbt->value(*row, c.heading);
        // A leading '#' marks an assumed value and is dropped before comparing the number.
        if (!written.empty() && written[0] == '#') written.erase(0, 1);
        expectRounded(written, std::to_string(p->used.at(static_cast<std::size_t>(k)) * c.scale), c.heading);
    }
}

// --- The identity ---------------------------------------------------------------------------------

// The texts of the problems, each after its test and its field's column name.
std::vector<std::string> problemTexts(const std::vector<IdentityProblem>& problems) {
    // Only the texts, so a whole list of problems can be compared with one expectation.
    std::vector<std::string> texts;
    for (const auto& p : problems) texts.push_back(p.text);
    return texts;
}

TEST(AgsIdentity, WhatKeepsItFromKeyingTheRowsIsNamedTestByTest) {
    // The problem texts below are compared in English, so the language is fixed for this test's
    // scope.
    const msg::LanguageScope english(Lang::En);
    const ProjectIdentity project{"P1", "", "", "", ""};
    SampleIdentity good;
    good.location = "SK-1";
    good.sampleTop = "2.5";
    good.specimenDepth = "2.60";
    good.testDate = "2024-05-17";
    // A valid identity shared by two tests raises no problem; the same ids in several tests are
    // allowed.
    EXPECT_TRUE(agsIdentityProblems(project, {{1, good}, {2, good}}).empty());
    SampleIdentity noLocation = good, badTop = good, badDepth = good, badDate = good;
    noLocation.location.clear();
    badTop.sampleTop = "2,5";
    badDepth.specimenDepth = "deep";
    badDate.testDate = "17.05.2024";
    // Problems come in order: the project first, then each test in turn, one per faulty field.
    const auto problems = agsIdentityProblems({}, {{1, good}, {2, noLocation}, {3, badTop}, {4, badDepth}, {5, badDate}});
    const std::vector<std::string> expected{
        "the project id is empty",
        "test 2: the location id is empty",
        "test 3: the depth to the top of the sample '2,5' is not a decimal number of metres",
        "test 4: the depth of the specimen 'deep' is not a decimal number of metres",
        "test 5: the date of the test '17.05.2024' is not a date yyyy-mm-dd",
    };
    EXPECT_EQ(problemTexts(problems), expected);
    // Only what is missing is for the AGS file alone; the rest is a fault wherever it is read.
    ASSERT_EQ(problems.size(), 5u);
    // Only the empty fields count as missing. The malformed depths and date are faults of the
    // identity itself.
    EXPECT_TRUE(problems[0].missing && problems[1].missing);
    EXPECT_FALSE(problems[2].missing || problems[3].missing || problems[4].missing);
    EXPECT_EQ(problems[2].test, 3);
    // field points at the member that holds the fault, so the caller can point to its cell.
    EXPECT_EQ(problems[2].field, &SampleIdentity::sampleTop);
    // A workbook whose identity columns were never filled in: said once, not for every test.
    EXPECT_EQ(problemTexts(agsIdentityProblems({}, {{1, {}}, {2, {}}, {3, {}}})),
              (std::vector<std::string>{"the project id is empty", "no test has a location id"}));
    // Ids that differ only where ASCII has no letter would be one location or specimen in the
    // file; the same id in several tests, or a depth written two ways, is one on purpose.
    SampleIdentity turkish = good, plain = good, cyrillic = good, other = good;
    turkish.location = "AÇ-1";
    plain.location = "AC-1";
    plain.sampleTop = "2.50";
    cyrillic.specimenRef = "Б1";
    other.specimenRef = "Д1";
    EXPECT_EQ(problemTexts(agsIdentityProblems(project, {{1, turkish}, {2, turkish}, {3, plain}, {4, good}, {5, cyrillic}, {6, other}})),
              (std::vector<std::string>{
                  "test 3: 'AC-1' is the same in ASCII as 'AÇ-1' of test 1 ('AC-1'): the AGS file would make them one",
                  "test 6: 'Д1' is the same in ASCII as 'Б1' of test 5 ('?1'): the AGS file would make them one"}));
}

// The identity contradicting itself, one way per case: each the fault of the second test, at the
// field named.
TEST(AgsIdentity, AnIdentityThatContradictsItselfIsAFaultAtItsCell) {
    const msg::LanguageScope english(Lang::En);
    // The identity of test 1. Each case changes a copy for test 2, and the first problem must then
    // point to test 2 at the given field.
    SampleIdentity first;
    first.location = "BH1";
    first.sampleRef = "1";
    first.sampleType = "U";
    first.sampleId = "S1";
    first.sampleTop = "1.50";
    first.specimenRef = "A";
    first.specimenDepth = "1.60";
    using S = SampleIdentity;
    struct Case {
        const char* what;
        void (*change)(SampleIdentity&);
        std::string S::*field;
        const char* text;
    };
    const Case cases[] = {
        {"samples numbered per location", [](S& s) { s.location = "BH2"; }, &S::location,
         "test 2: the sample id 'S1' is that of test 1, but LOCATION ID is 'BH2' here and 'BH1' there: a sample id names one sample (number the samples of each location apart, e.g. BH2-1)"},
        {"one sample at two depths", [](S& s) { s.sampleTop = "1.0"; }, &S::sampleTop,
         "test 2: the sample id 'S1' is that of test 1, but SAMPLE TOP is '1.0' here and '1.50' there: a sample id names one sample (number the samples of each location apart, e.g. BH2-1)"},
        {"depths one in two decimals", [](S& s) { s.sampleId = "S2"; s.sampleTop = "1.499"; s.specimenDepth = "1.601"; }, &S::sampleTop,
         "test 2: SAMPLE TOP '1.499' is '1.50' in the AGS file, as '1.50' of test 1 is: the file would make the two depths one"},
        {"a specimen at two depths", [](S& s) { s.specimenDepth = "1.70"; }, &S::specimenDepth,
         "test 2: the specimen 'A' is at '1.70' m here and at '1.60' m in test 1: a specimen has one depth"},
        {"a negative depth", [](S& s) { s.sampleId = "S2"; s.sampleTop = "-1.2"; s.specimenDepth = "0.5"; }, &S::sampleTop,
         "test 2: SAMPLE TOP '-1.2' is negative: depths are measured downwards from the surface"},
        {"a specimen above its sample", [](S& s) { s.sampleId = "S2"; s.sampleTop = "3"; s.specimenDepth = "2.9"; }, &S::specimenDepth,
         "test 2: the specimen's depth 2.9 m is above the top of its sample (3 m)"},
        {"an id blank in ASCII", [](S& s) { s.sampleId = "\u00a0"; }, &S::sampleId,
         "test 2: SAMPLE ID '\u00a0' is blank in ASCII (an AGS file holds ASCII only): type a letter or a digit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Test 2 starts from the same identity as test 1, so each case changes only what it names.
        SampleIdentity second = first;
        c.change(second);
        const auto problems = agsIdentityProblems({"P1", "", "", "", ""}, {{1, first}, {2, second}});
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].text, c.text);
        EXPECT_EQ(problems[0].test, 2);
        EXPECT_EQ(problems[0].field, c.field);
        EXPECT_FALSE(problems[0].missing);
    }
    // A project id of a no-break space is no id in the file.
    const auto blank = agsIdentityProblems({"\u00a0", "", "", "", ""}, {{1, first}});
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(blank[0].test, 0);
    EXPECT_FALSE(blank[0].missing);
}

// A data file holds no identity: --ags stops before the report, says how to add it, and leaves
// no file behind.
TEST(AgsRun, ADataFileStopsBeforeTheReportWithTheWayToAddTheIdentity) {
    // Each run uses its own scratch directory, so the existence checks below see only what that
    // run made.
    ScratchDir dir;
    dir.write("example.dat", readFile(kExample));
    // A data file cannot carry an identity: the run fails with status 1 before the report, and the
    // message gives the command that converts the file to a workbook.
    const RunResult r = runWithArgs(dir, {"--lang", "en", "--ags", "example.ags", "--csv", "csv", "example.dat", "example.out"},
                                    "example.out");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.reportWritten);
    EXPECT_NE(r.errors.find("kamkes: --ags: 'example.dat' is a data file:"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("kamkes --to-workbook example.dat BOOK.xlsx"), std::string::npos) << r.errors;
    // Neither the report, the AGS file nor the CSV directory may exist afterwards.
    for (const char* made : {"example.out", "example.ags", "csv"}) EXPECT_FALSE(fs::exists(dir.path() / made)) << made;

    // --ags without a data file and an output file is a usage error, status 2.
    const RunResult alone = runWithArgs(dir, {"--lang", "en", "--ags", "example.ags"}, "example.out");
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.errors.find("--ags need DATAFILE and OUTFILE"), std::string::npos) << alone.errors;
    // --check does not go with --ags either, status 2.
    const RunResult check = runWithArgs(dir, {"--check", "example.dat", "--ags", "example.ags"}, "example.out");
    EXPECT_EQ(check.status, 2);
}

// A workbook converted from a data file has empty identity columns: --ags stops the same way,
// naming what is missing.
TEST(AgsRun, AWorkbookWithoutItsIdentityStopsBeforeTheReport) {
    ScratchDir dir;
    dir.write("example.dat", readFile(kExample));
    // A workbook converted from the data file has its identity columns empty.
    ASSERT_EQ(runWithArgs(dir, {"--to-workbook", "example.dat", "book.xlsx"}, "book.xlsx").status, 0);
    const RunResult r =
        runWithArgs(dir, {"--lang", "en", "--ags", "book.ags", "book.xlsx", "book.out"}, "book.out");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.reportWritten);
    // The whole error text is compared. It names the sheet and cell of each problem, and says once
    // that no test has a location id.
    EXPECT_EQ(r.errors, "kamkes: --ags: the identity in 'book.xlsx' cannot key the AGS rows: "
                        "proje!B2: the project id is empty; deneyler!A4: no test has a location id\n");
    EXPECT_FALSE(fs::exists(dir.path() / "book.ags"));
}

// The AGS file is created like the other files of a run: never over an existing file, a link,
// the input or the report, a name taken (or given to another output of the run) stops the run
// before its report, and no temporary file stays behind.
TEST(AgsRun, NeverOverAnExistingFileAndSaysWhatWentWrong) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
        bool report;
    };
    // In every case the run stops before its report. An existing file, a link even to nothing, the
    // input, a missing directory, or a name already given to another output of the run (even spelt
    // with "./") is refused. An empty name is a usage error.
    const std::vector<Case> cases = {
        {{"--ags", "a.ags"}, 1, "cannot create 'a.ags': File exists", false},
        {{"--ags", "link"}, 1, "cannot create 'link': File exists", false},
        {{"--ags", "book.xlsx"}, 1, "cannot create 'book.xlsx': File exists", false},
        {{"--ags", "no/such.ags"}, 1, "cannot create 'no/such.ags': No such file or directory", false},
        {{"--ags", "o.out"}, 1, "'o.out' is named for two outputs of the run: the output file and --ags", false},
        {{"--xlsx", "same", "--ags", "./same"}, 1, "same' is named for two outputs of the run: --xlsx and --ags", false},
        {{"--ags="}, 2, "'--ags' needs a file name", false},
    };
    const std::string book = readFile(fs::path(KAMKES_SOURCE_DIR) / "examples/example.xlsx");
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ScratchDir dir;
        dir.write("book.xlsx", book);
        dir.write("a.ags", "keep\r\n");
        // The link points to a file that does not exist; the run must not create it through the
        // link.
        fs::create_symlink("elsewhere.ags", dir.path() / "link");
        std::vector<std::string> args = {"--lang", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The input workbook and the report's name come after the case's own options.
        args.insert(args.end(), {"book.xlsx", "o.out"});
        const RunResult r = runWithArgs(dir, args, "o.out");
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(r.reportWritten, c.report);
        // The existing AGS file and the workbook must keep their exact bytes.
        EXPECT_EQ(readFile(dir.path() / "a.ags"), "keep\r\n");
        EXPECT_TRUE(readFile(dir.path() / "book.xlsx") == book);
        EXPECT_FALSE(fs::exists(dir.path() / "elsewhere.ags"));
        // Any file named "same" must be a zip-format workbook, not AGS text.
        if (fs::exists(dir.path() / "same")) {
            EXPECT_EQ(readFile(dir.path() / "same").rfind("PK", 0), 0u) << "not the workbook";
        }
        // A leftover name starting with a dot counts as a temporary file that was left behind.
        for (const auto& e : fs::directory_iterator(dir.path())) {
            EXPECT_NE(e.path().filename().string()[0], '.') << e.path(); // no temporary file
        }
    }
}

// Every input workbook of the tree, its identity filled in: --ags writes a file that keeps every
// rule, whose values are those of the CSV files of the same run, and the report is the same
// bytes as without --ags.
TEST(AgsRun, EveryWorkbookWithItsIdentityGivesAFileThatKeepsEveryRule) {
    // The example workbook first, then every workbook in the test data, sorted after it so the
    // order does not depend on the directory listing.
    std::vector<fs::path> books{fs::path(KAMKES_SOURCE_DIR) / "examples/example.xlsx"};
    for (const auto& e : fs::directory_iterator(testDataPath("books"))) {
        if (e.path().extension() == ".xlsx" || e.path().extension() == ".ods") books.push_back(e.path());
    }
    std::sort(books.begin() + 1, books.end());
    ASSERT_GE(books.size(), 6u);
    int sets = 0;
    for (const fs::path& book : books) {
        SCOPED_TRACE(book.filename().string());
        const std::string name = book.filename().string();
        ScratchDir plainDir, agsDir;
        // The same workbook runs twice in separate directories, with and without --ags, so the two
        // reports can be compared byte for byte.
        plainDir.write(name, readFile(book));
        agsDir.write(name, readFile(book));
        const RunResult plain = runWithArgs(plainDir, {"--lang", "en", name, "run.out"}, "run.out");
        const RunResult r = runWithArgs(
            agsDir, {"--lang", "en", "--ags", "run.ags", "--csv", "csv", name, "run.out"}, "run.out");
        // Adding --ags must change neither the exit status nor the messages.
        ASSERT_EQ(r.status, plain.status) << r.errors;
        EXPECT_EQ(r.errors, plain.errors);
        EXPECT_TRUE(sameText("report", plain.report, r.report));
        const std::string ags = readFile(agsDir.path() / "run.ags");
        const auto findings = checkAgsFile(ags, standardDictionary());
        EXPECT_TRUE(findings.empty()) << describe(findings);
        const fs::path csv = agsDir.path() / "csv";
        // The CSV files of the same run give the values that the AGS file must round.
        const Compared c = compareWithCsv(ags, readFile(csv / "tests.csv"), readFile(csv / "readings.csv"),
                                          readFile(csv / "envelope.csv"));
        EXPECT_GT(c.tests, 0);
        // Every test in tests.csv must have been found in SHBT and compared.
        EXPECT_EQ(c.tests, c.evaluated); // every evaluated test has its results in SHBT
        sets += c.sets;
    }
    // Across all workbooks, at least one set must have had its c and phi checked.
    EXPECT_GE(sets, 1); // example_one_set.xlsx: the envelope on its one set
}

} // namespace
} // namespace kamkes::test
