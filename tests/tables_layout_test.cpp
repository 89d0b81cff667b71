/*
 * Lays out the result tables of a test's report and checks them against reference headings and
 * rows. Row builders take a table from the catalogue and a record, and return a Line whose report
 * text is CP857. The helpers decode it to UTF-8 before comparing. Row tests check fixed widths,
 * blank fields where a gauge or lateral-load reading is missing, and overflow. The whole-table
 * tests check that PAROUT selects which headings appear, and that the iteration line follows table
 * 4 only after lateral-load evaluations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "record/record.h"
#include "report/cp857.h"
#include "report/result_tables.h"
#include "report/tables.h"

namespace kamkes {
namespace {

// The report lines written by `write`, decoded to UTF-8.
template <class Write>
std::vector<std::string> reportLines(Write write) {
    // Report writes to both streams, and only the report file is checked here.
    std::ostringstream file, console;
    Report out(file, console);
    write(out);
    std::vector<std::string> lines;
    std::istringstream in(file.str());
    // Each line is decoded from CP857, so headings with Turkish letters compare as UTF-8 text.
    for (std::string l; std::getline(in, l);) lines.push_back(cp857ToUtf8(l));
    return lines;
}

// Decodes the report text of a single row.
std::string text(const Line& l) { return cp857ToUtf8(l.report()); }

// Three readings with every value non-zero; reading 3 has no gauge reading and a lateral-load
// reading without a GRADQ, reading 2 no lateral load at all.
std::unique_ptr<TestRecord> threeReadings() {
    auto r = std::make_unique<TestRecord>();
    r->NRDG = 3;
    for (RArr* a : {&r->T, &r->BETABC, &r->UBAR, &r->U, &r->VBAR, &r->V, &r->SS, &r->SSNB,
                    &r->TNSAVE, &r->TNNB, &r->SOVERN, &r->SOVRNB, &r->TNSMAX, &r->TNSMIN,
                    &r->VPIT, &r->VPITT, &r->P, &r->USTRN, &r->VSTRN, &r->AC, &r->ACNB,
                    &r->PGRDG, &r->DP, &r->TMOMA, &r->TMOM, &r->DIFMOM, &r->DEVIBA, &r->DEVIB,
                    &r->DEVIBT, &r->DEVRPT, &r->DEVJNR, &r->DEVVPI, &r->DEVNB, &r->ERUABS,
                    &r->RMV, &r->DXABS, &r->DY1ABS, &r->DTMLP2, &r->DRPB, &r->SLATLD,
                    &r->DEFSUP, &r->GRADQ, &r->GRDQC, &r->ANGLQ, &r->WQNC, &r->PWQRTI,
                    &r->TNSAVP, &r->SSAVP, &r->AVPRST, &r->DVOVDU, &r->ALPHA, &r->ALPHAR,
                    &r->DGR, &r->XFORCE, &r->YFORCE, &r->QRDG}) {
        // Readings 1 to 3 are set to 1.5. Index 0 stays untouched as the placeholder of these
        // 1-based arrays.
        for (int i = 1; i <= 3; ++i) (*a)[i] = 1.5f;
    }
    r->PGRDG[3] = 0.0f;
    r->QRDG[2] = 0.0f;
    r->GRADQ[3] = 0.0f;
    // IMAXP and IENDTS point table 4 at reading 1 for the peak and reading 3 for the end.
    r->IMAXP = 1;
    r->IENDTS = 3;
    return r;
}

// Every row of a table has the same width whatever its values. Table 1 is 129 characters, table 2
// is 125, table 3 is 123, the summary is 130 and table 4 is 128.
TEST(ResultRows, HaveTheirFixedWidthInEveryVariant) {
    auto r = threeReadings();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(text(readingRow(readingTable(TableId::Table1), *r, i)).size(), 129u) << i;
        EXPECT_EQ(text(readingRow(readingTable(TableId::Table2), *r, i)).size(), 125u) << i;
        EXPECT_EQ(text(readingRow(readingTable(TableId::Table3), *r, i)).size(), 123u) << i;
        EXPECT_EQ(text(readingRow(readingTable(TableId::Summary), *r, i)).size(), 130u) << i;
    }
    EXPECT_EQ(text(table4Row(*r)).size(), 128u);
    // With PGRDG at zero, reading 3 of table 2 leaves 13 characters from column 33 blank.
    EXPECT_EQ(text(readingRow(readingTable(TableId::Table2), *r, 3)).substr(33, 13), std::string(13, ' '));
    // With GRADQ at zero, reading 3 of table 3 leaves the 6-character GRADQ field at column 44
    // blank.
    EXPECT_EQ(text(readingRow(readingTable(TableId::Table3), *r, 3)).substr(44, 6), std::string(6, ' '));
    // Reading 2 has no lateral load, so the summary leaves the 7 characters at column 110 blank.
    EXPECT_EQ(text(readingRow(readingTable(TableId::Summary), *r, 2)).substr(110, 7), std::string(7, ' '));
}

// Reading 1 is all zero apart from the values set below. With no lateral load, table 3 leaves its
// lateral-load block blank. DGR of −0.0001 prints as −0.000.
TEST(ResultRows, ReproduceReferenceRows) {
    // Rows of the reference reports: a reading without and one with a lateral load.
    auto r = std::make_unique<TestRecord>();
    r->DTMLP2[1] = -19.8f;
    r->TNSAVP[1] = 89.9f;
    r->SSAVP[1] = 92.0f;
    r->AVPRST[1] = 193.3f;
    r->DVOVDU[1] = -0.05f;
    r->ALPHA[1] = 30.9f;
    r->ALPHAR[1] = 30.9f;
    r->DGR[1] = -0.0001f;
    EXPECT_EQ(text(readingRow(readingTable(TableId::Table3), *r, 1)),
              "   0.0   0.0   0.0  -19.8   0.0   0.0                                          "
              "89.9   92.0  193.3 -0.05   30.9  30.9 -0.000");

    const float values[] = {2.0f, 0.4f, 0.4f, 2.7f, 0.2f, 388.0f, 0.2f, 92.0f, 82.3f, 93.9f,
                            169.8f, 43.3f, 208.4f, 187.6f, 375.6f, -0.14f, 41.3f, 41.0f, -1.867f};
    RArr* arrays[] = {&r->T, &r->DXABS, &r->DY1ABS, &r->DTMLP2, &r->DRPB, &r->SLATLD,
                      &r->DEFSUP, &r->GRADQ, &r->GRDQC, &r->ANGLQ, &r->WQNC, &r->PWQRTI,
                      &r->TNSAVP, &r->SSAVP, &r->AVPRST, &r->DVOVDU, &r->ALPHA, &r->ALPHAR,
                      &r->DGR};
    // The values line up one to one with `arrays`, all for reading 2.
    for (std::size_t k = 0; k < std::size(values); ++k) (*arrays[k])[2] = values[k];
    // A positive lateral load fills the lateral-load columns. SLATLD 388.0 then prints as "388.".
    r->QRDG[2] = 12.0f;
    EXPECT_EQ(text(readingRow(readingTable(TableId::Table3), *r, 2)),
              "   2.0   0.4   0.4    2.7   0.2  388.    0.2  92.0  82.3  93.9   169.8   43.3 "
              "208.4  187.6  375.6 -0.14   41.3  41.0 -1.867");
}

// A negative lateral-load reading keeps T and SLATLD (12.34 as "  12.3") in table 3, but blanks
// the 40 characters from column 37. The summary still prints "    12." at column 57 and GRDQC's
// 7.25 at column 110.
TEST(ResultRows, NegativeLateralReadingIsAbsentInTable3ButPresentInTheSummary) {
    auto r = threeReadings();
    r->QRDG[1] = -5.0f;
    r->SLATLD[1] = 12.34f;
    r->GRDQC[1] = 7.25f;
    const std::string t3 = text(readingRow(readingTable(TableId::Table3), *r, 1));
    EXPECT_EQ(t3.substr(0, 6), "   1.5");
    EXPECT_EQ(t3.substr(31, 6), "  12.3");
    EXPECT_EQ(t3.substr(37, 40), std::string(40, ' '));
    const std::string sum = text(readingRow(readingTable(TableId::Summary), *r, 1));
    EXPECT_EQ(sum.substr(57, 7), "    12.");
    EXPECT_EQ(sum.substr(110, 7), "   7.25");

    // With a positive load, the same SLATLD prints as "   12.".
    r->QRDG[1] = 5.0f;
    EXPECT_EQ(text(readingRow(readingTable(TableId::Table3), *r, 1)).substr(31, 6), "   12.");
}

// Table 3's 6-character T field cannot hold 1000.0 and prints asterisks. The summary's field of
// the same width still fits it.
TEST(ResultRows, LongTimeOverflowsOnlyTheNarrowField) {
    auto r = threeReadings();
    r->T[2] = 1000.0f;
    EXPECT_EQ(text(readingRow(readingTable(TableId::Table3), *r, 2)).substr(0, 6), " *****");
    EXPECT_EQ(text(readingRow(readingTable(TableId::Summary), *r, 2)).substr(0, 6), "1000.0");
}

// Heading lines of the reference reports, from the first empty line to the rule above the rows.
const std::vector<std::string> kTable1 = {
    "",
    "",
    "                                                              ÇİZELGE 1",
    "                                                              ---------",
    "     1      2      3     4     5     6     7      8      9      10     11      12      13      14     15    16    17    18   19",
    "",
    "     T    BETABC  UBAR   U    VBAR   V     SS    SSNB  TNSAVE  TNNB  SOVERN  SOVRNB  TNSMAX  TNSMIN  VPIT VPITT INDEX IPARFL  P",
    "   (dak)  (der)  (mm)  (mm)  (mm)  (mm)  (kPa)  (kPa)  (kPa)  (kPa)  (oran)  (oran)  (kPa)   (kPa)   (mm) (mm)  (sayı)(sayı) (N)",
    "   ------------------------------------------------------------------------------------------------------------------------------",
};
const std::vector<std::string> kTable2 = {
    "",
    "",
    "                                                              ÇİZELGE 2",
    "                                                              ---------",
    "  20    21    22      23     24     25     26     27    28    29     30     31     32    33     34     35     36    37   38",
    "",
    "   T   USTRN VSTRN    AC    ACNB   PGRDG   DP   TMOMA TMOM DIFMOM DEVIBA DEVIB DEVIBT DEVRPT DEVJNR DEVVPI DEVNB ERUABS RMV",
    " (dak)  (%)   (%)   (cm 2) (cm 2)         (%) (kN.cm)(kN.cm)(kN.cm)  (%)    (%)   (%)    (%)    (%)    (%)   (%)   (mm)  (N)",
    " ---------------------------------------------------------------------------------------------------------------------------",
};
const std::vector<std::string> kTable3 = {
    "",
    "",
    "                                                              ÇİZELGE 3",
    "                                                              ---------",
    "  39    40     41     42    43    44     45    46     47    48    49     50     51    52     53     54    55     56     57",
    "",
    "          ÖLÇÜLEN DEĞERLER                        YANAL YÜKLE İLGİLİ DEĞERLER      ",
    "          ----------------                        ---------------------------",
    "   T   DXABS DY1ABS DTMLP2 DRPB SLATLD DEFSUP GRADQ GRDQC ANGLQ  WQNC  PWQRTI TNSAVP SSAVP AVPRST DVOVDU ALPHA ALPHAR   DGR",
    " (min) (mm)   (mm)   (mm)  (mm)  (N)    (mm)  (der) (der) (der)  (N)    (%)   (kPa)  (kPa)  (kPa)  oran  (der) (der)",
    " --------------------------------------------------------------------------------------------------------------------------",
};
const std::vector<std::string> kSummary = {
    "",
    "",
    "                                                            ÖZET ÇİZELGE ",
    "                                                            ------------",
    "   1    2      3      4       5       6       7       8      9       10      11     12      13      14     15     16     17     18",
    "",
    "   T   UBAR   VBAR  BETABC  TNSAVE    SS    SOVERN    P      Q     XFORCE  YFORCE   AC     TMOM   DEVIB  ALPHAR  GRDQC AVPRST DVOVDU",
    " (dak) (mm)   (mm)   (der)   (kPa)   (kPa)  (oran)  (N)    (N)     (N)     (N)    (cm2)  (kN.cm)  (%)    (der)  (der) (kPa)  (oran)",
    " -----------------------------------------------------------------------------------------------------------------------------------",
};
const std::vector<std::string> kTable4 = {
    "",
    "",
    "                                                              ÇİZELGE 4",
    "                                                              ---------",
    "   58     59     60      61     62      63      64      65      66      67     68    69       70     71     72     73        74",
    "",
    "                                     EN YÜKSEK DAYANIMDAKİ VE DENEY SONUNDAKİ GERİLMELER (kPa)",
    "                                     ---------------------------------------------------------",
    "       ORTALAMA KES.DÜZ            GERÇEK KESME DÜZLEMİ              BETA, MOM. İHMAL           ORT.ASAL GER. & DV/DU",
    "       ----------------            --------------------              ----------------           ---------------------",
    "     EN Y         DENEY SN         EN Y         DENEY SN           EN Y        DENEY SN         EN Y         DENEY SN    T (IMAXP)",
    "     ----         --------         ----         --------           ----        --------         ----         --------    ---------",
    " TNSAVP  SSAVP TNSAVP  SSAVP  TNSAVE    SS    TNSAVE    SS     TNNB    SSNB   TNNB  SSNB    AVPRST DVOVDU AVPRST DVOVDU   (dakika)",
    " ---------------------------------------------------------------------------------------------------------------------------------",
};

// Every table heading in the order given, each followed by its rows: NRDG rows, one for table 4.
void expectHeadings(const std::vector<std::string>& lines,
                    const std::vector<const std::vector<std::string>*>& heads, int rows,
                    float parout) {
    // `at` walks the report lines. Each heading must match line by line, and then its rows are
    // skipped unchecked.
    std::size_t at = 0;
    for (const auto* head : heads) {
        for (const auto& expected : *head) {
            ASSERT_LT(at, lines.size()) << "PAROUT " << parout;
            EXPECT_EQ(lines[at++], expected) << "PAROUT " << parout << ", line " << at;
        }
        at += head == &kTable4 ? 1 : static_cast<std::size_t>(rows);
    }
    // No line may follow the last table's rows, and with no headings the report must be empty.
    EXPECT_EQ(lines.size(), at) << "PAROUT " << parout;
}

// PAROUT 0 and 6.5 write tables 1 to 4, 6 writes the summary and table 4, 7 only the summary, and
// 8 none.
TEST(ResultTables, WriteTheReferenceHeadingsAsParoutChooses) {
    struct Case {
        float parout;
        std::vector<const std::vector<std::string>*> heads;
    };
    const Case cases[] = {
        {0.0f, {&kTable1, &kTable2, &kTable3, &kTable4}},
        {6.5f, {&kTable1, &kTable2, &kTable3, &kTable4}},
        {6.0f, {&kSummary, &kTable4}},
        {7.0f, {&kSummary}},
        {8.0f, {}},
    };
    auto r = threeReadings();
    for (const auto& c : cases) {
        r->PAROUT = c.parout;
        const auto lines = reportLines([&](Report& out) { writeResultTables(*r, out); });
        expectHeadings(lines, c.heads, 3, c.parout);
    }
}

// IMAXIT names reading 2, whose ITGRDQ of 2 and T of 2.0 fill the message. With NQEVAL at zero,
// table 4 ends with its single row. A non-zero NQEVAL adds a blank line and the iteration line.
TEST(ResultTables, IterationLineFollowsTable4OnlyAfterLateralLoadEvaluations) {
    auto r = threeReadings();
    r->PAROUT = 6.0f;
    r->ITGRDQ[2] = 2;
    r->T[2] = 2.0f;
    r->IMAXIT = 2;
    const auto without = reportLines([&](Report& out) { writeTable4(*r, out); });
    EXPECT_EQ(without.size(), kTable4.size() + 1);

    r->NQEVAL = 2.0f;
    const auto with = reportLines([&](Report& out) { writeTable4(*r, out); });
    ASSERT_EQ(with.size(), kTable4.size() + 3);
    EXPECT_EQ(with[with.size() - 2], "");
    EXPECT_EQ(with.back(), " *** GRDQ İÇİN MAKSİMUM İTERASYON SAYISI = 2 (T=   2.0 dakika olduğunda.)");
}

} // namespace
} // namespace kamkes
