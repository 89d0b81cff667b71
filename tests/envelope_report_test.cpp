/*
 * Checks the envelope part of the report. The table of collected tests, the origin, straight and
 * power-law envelope lines, the strength line and the triaxial table are compared character for
 * character with reference layouts. Further tests cover which blocks runEndOfData writes for each
 * option, when it writes nothing, and which tests collectTest takes into the table. Report writes
 * into two string streams, and the file side is CP857, converted to UTF-8 before it is compared.
 * blocks reduces a report to the order of its labelled lines, so the option tests depend on those
 * labels and not on the numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/shear_test_loop.h"
#include "envelope/collect.h"
#include "report/cp857.h"
#include "report/envelope_report.h"
#include "report/field.h"
#include "report/triaxial_report.h"

namespace kamkes {
namespace {

// file and console are declared before out, so both streams exist when Report is built from them.
struct Capture {
    std::ostringstream file, console;
    Report out{file, console};
    std::string text() const { return cp857ToUtf8(file.str()); }
};

// Index 0 is a placeholder, and columns 1 to 6 take the six values.
EnvCol col(float a, float b, float c, float d, float e, float f) { return {0.0f, a, b, c, d, e, f}; }

// Row i gets the four slope and angle values, then each column's sigma and tau as alternating
// pairs: pairs[2j-2] and pairs[2j-1] go to column j.
void setRow(EnvelopeData& e, int i, std::array<float, 4> dvfi, std::array<float, 12> pairs) {
    e.DVDUPK[i] = dvfi[0];
    e.FIPEAK[i] = dvfi[1];
    e.DVDUEN[i] = dvfi[2];
    e.FIEND[i] = dvfi[3];
    for (int j = 1; j <= ENVCOL; ++j) {
        e.SIGTST[i][j] = pairs[2 * (j - 1)];
        e.TAUTST[i][j] = pairs[2 * (j - 1) + 1];
    }
}

const char* const kTableHeader =
    "\n"
    "            GERÇEK KES.DZ                     EN YÜKSEK DAYANIMDAKİ DEĞ.                   "
    "DENEYİN SONUNDAKİ DEĞERLER    \n"
    "   EN YÜK. DAY.    DENEY SONUNDA  GERÇEK KES.DZ  ORTALAMA KES.DZ  BASİT ANALİZ    GERÇEK "
    "KES.DZ  ORTALAMA K.DZ    BASİT ANALİZ\n"
    "   DV/DU  FI(der)  DV/DU  FI(der)  SIG    TAU      SIG    TAU      SIG    TAU      SIG    "
    "TAU      SIG    TAU      SIG    TAU\n"
    "   ---------------------------------------------------------------------------------------"
    "-------------------------------------\n";

const char* const kTriaxialHeader =
    "\n\n"
    " ÜÇ EKSENLİ DENEYDE, PKKD-DEKİNE YAKIN ORTALAMA ASAL GERİL. VEREN ÇEVRE BASINCI \n"
    " ------------------------------------------------------------------------------\n"
    "        ORİJİNDEN GEÇEN KIR. ÇİZGİSİNE GÖRE    İÇYAPIŞKANLIK DA VARSAYARAK\n"
    "        -----------------------------------    ---------------------------\n"
    "             ORT.AS.GERİL.    ÇEV.BAS.           ORT.AS.GERİL.   ÇEV.BAS.\n"
    "                 (kPa)          (kPa)               (kPa)         (kPa)\n"
    "             -------------    --------           -------------   --------\n";

// Values and lines of a reference report: power law over three tests, origin envelope with a
// non-finite correlation, ACONST too wide for the strength line, triaxial table by the origin.
TEST(EnvelopeLayout, OriginAndPowerLawAsInTheReference) {
    auto e = std::make_unique<EnvelopeData>();
    setRow(*e, 1, {0.508f, 40.422f, 0.009f, 40.249f},
           {153.8f, 131.0f, 153.8f, 131.0f, 153.6f, 130.7f, 154.4f, 130.7f, 154.4f, 130.7f, 154.1f,
            130.4f});
    setRow(*e, 2, {0.155f, 35.206f, 0.179f, 34.784f},
           {239.0f, 168.7f, 241.3f, 165.4f, 239.9f, 164.4f, 232.7f, 161.6f, 233.6f, 160.2f, 233.0f,
            159.8f});
    setRow(*e, 3, {0.154f, 51.103f, 0.201f, 50.892f},
           {126.1f, 156.3f, 126.1f, 156.3f, 126.1f, 156.0f, 123.1f, 151.4f, 123.1f, 151.4f, 123.1f,
            151.2f});
    // The expected text shows that NaN correlations print as NaN inside their field.
    const float nan = std::nanf("");
    e->COFORG = col(nan, nan, nan, nan, nan, nan);
    e->PHI = col(39.663f, 39.203f, 39.216f, 39.373f, 39.178f, 39.172f);
    e->COFCOR = col(0.491547f, 0.439931f, 0.425094f, 0.452173f, 0.426159f, 0.422878f);
    e->ACONST = col(55.9011f, 65.9824f, 67.7142f, 67.7805f, 72.7301f, 72.7108f);
    e->BEXPNT = col(0.1944f, 0.1606f, 0.1550f, 0.1522f, 0.1378f, 0.1374f);
    // The strength line runs over 20, 40, ... 200, with the shear strengths that the reference
    // report shows.
    const float tauf[] = {100.1f, 114.5f, 123.9f, 131.0f, 136.9f,
                          141.8f, 146.1f, 149.9f, 153.4f, 156.6f};
    for (int k = 1; k <= 10; ++k) {
        e->SIGVAL[k] = 20.0f * static_cast<float>(k);
        e->TAUFVL[k] = tauf[k - 1];
    }
    const float smean[] = {215.2f, 310.7f, 209.6f}, cnfpr[] = {77.9f, 112.4f, 75.8f};
    for (int i = 1; i <= 3; ++i) {
        e->SMEANO[i] = smean[i - 1];
        e->CNFPRO[i] = cnfpr[i - 1];
    }

    Capture c;
    writeCollectedTable(*e, 3, c.out);
    writeOriginLines(*e, c.out);
    writePowerLawLines(*e, c.out);
    writeTriaxialTable(*e, 3, true, false, c.out);

    // The TAUF label shows stars where ACONST goes, because 55.9011 does not fit that field. The
    // triaxial rows fill only the origin columns, matching the true, false arguments above.
    const std::string expected =
        std::string(kTableHeader) +
        "   0.508  40.422   0.009  40.249  153.8  131.0    153.8  131.0    153.6  130.7    154.4  "
        "130.7    154.4  130.7    154.1  130.4\n"
        "   0.155  35.206   0.179  34.784  239.0  168.7    241.3  165.4    239.9  164.4    232.7  "
        "161.6    233.6  160.2    233.0  159.8\n"
        "   0.154  51.103   0.201  50.892  126.1  156.3    126.1  156.3    126.1  156.0    123.1  "
        "151.4    123.1  151.4    123.1  151.2\n"
        "\n"
        " C = 0 İÇİN KORELASYON KATSAYISI  :       NaN             NaN             NaN             "
        "NaN             NaN             NaN\n"
        "\n"
        " ORİJİNDEN GEÇEN KIR.ÇİZ.PHI (deg):    39.663          39.203          39.216          "
        "39.373          39.178          39.172\n"
        "\n"
        " ÜSLÜ KIRIL.ÇİZ.: KOREL. KATSAYISI:  0.491547        0.439931        0.425094        "
        "0.452173        0.426159        0.422878\n"
        "                            ACONST:   55.9011         65.9824         67.7142         "
        "67.7805         72.7301         72.7108\n"
        "                            BEXPNT:    0.1944          0.1606          0.1550          "
        "0.1522          0.1378          0.1374\n"
        "\n"
        " SIG NIN YANDAKİ DEĞ. İÇİN  :    20.0      40.0      60.0      80.0     100.0     120.0  "
        "   140.0     160.0     180.0     200.0\n"
        "   TAUF = *******SIG**0.1944:   100.1     114.5     123.9     131.0     136.9     141.8   "
        "  146.1     149.9     153.4     156.6\n" +
        kTriaxialHeader +
        "                 215.2           77.9\n"
        "                 310.7          112.4\n"
        "                 209.6           75.8\n";
    // The whole output is compared at once, so any change in spacing, blank lines or block order
    // fails the test.
    EXPECT_EQ(c.text(), expected);
}

// The straight line with cohesion and the triaxial table by it alone, as in a reference report.
TEST(EnvelopeLayout, LinearEnvelopeAsInTheReference) {
    auto e = std::make_unique<EnvelopeData>();
    e->COFCOR = col(0.971432f, 0.985191f, 0.980320f, 0.964366f, 0.973890f, 0.970457f);
    e->COHESN = col(31.811f, 43.679f, 28.585f, 47.894f, 58.471f, 44.751f);
    e->PHILRG = col(38.225f, 34.310f, 38.762f, 32.456f, 28.211f, 33.008f);
    e->SMEANC[1] = 296.6f;
    e->CNFPRC[1] = 88.1f;
    // 12345 is too wide for its field and prints as stars, while -5.0 fits.
    e->SMEANC[2] = -5.0f;
    e->CNFPRC[2] = 12345.0f;

    Capture c;
    writeLinearLines(*e, c.out);
    // Only the cohesion columns are written (false, true), so each row starts past the empty
    // origin columns.
    writeTriaxialTable(*e, 2, false, true, c.out);

    const std::string expected =
        std::string("\n") +
        " C, Fİ İÇİN KORELASYON K.S, COFCOR:  0.971432        0.985191        0.980320        "
        "0.964366        0.973890        0.970457\n"
        "\n"
        " NORMAL DOĞRUSAL REGR,COHESN (kPa):    31.811          43.679          28.585          "
        "47.894          58.471          44.751\n"
        "                      PHILRG (der):    38.225          34.310          38.762          "
        "32.456          28.211          33.008\n" +
        kTriaxialHeader +
        "                                                    296.6          88.1\n"
        "                                                     -5.0        ******\n";
    EXPECT_EQ(c.text(), expected);
}

TEST(EnvelopeLayout, OverflowingValueKeepsItsLeadingBlank) {
    auto e = std::make_unique<EnvelopeData>();
    e->PHI = col(1.0f, 1e15f, 1.0f, 1.0f, 1.0f, 1.0f);
    Capture c;
    writeOriginLines(*e, c.out);
    const std::string text = c.text();
    // The value 1e15 overflows its field and prints as stars, but the blank before it stays, so it
    // does not run into the value to its left.
    EXPECT_NE(text.find("    1.000 ***************           1.000"), std::string::npos) << text;
}

// A run with collected tests, ready for the end of the data file.
std::unique_ptr<TestRecord> collected(int iparrg, float poisnr = 0.3f) {
    auto r = std::make_unique<TestRecord>();
    r->PI = 3.141593f;
    r->IPARRG = iparrg;
    r->POISNR = poisnr;
    const float sig[] = {80.0f, 160.0f, 250.0f}, tau[] = {75.0f, 120.0f, 190.0f};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= ENVCOL; ++j) {
            // sigma rises and tau falls with the column number, so each column holds different
            // points. NCOLL and ITEST are then set to 3, so the end of data sees three collected
            // tests.
            r->SIGTST[i][j] = sig[i - 1] + static_cast<float>(j);
            r->TAUTST[i][j] = tau[i - 1] - static_cast<float>(j);
        }
    }
    r->NCOLL = 3;
    r->ITEST = 3;
    return r;
}

// What each output line of the analysis is, in order.
std::vector<std::string> blocks(const std::string& text) {
    std::vector<std::string> tags;
    std::istringstream in(text);
    std::string line;
    // Each mark is a fragment that appears on one block's line. The trailing blanks in the table
    // mark match only the first header line, where the label is followed by a wide gap, so the
    // table is counted once.
    const std::pair<const char*, const char*> marks[] = {
        {"GERÇEK KES.DZ   ", "table"}, {" C = 0", "COFORG"},  {" ORİJİNDEN GEÇEN KIR.ÇİZ", "PHI"},
        {" C, Fİ", "COFCOR"},          {" NORMAL", "COHESN"}, {"PHILRG (der)", "PHILRG"},
        {" ÜSLÜ", "power"},            {"TAUF =", "TAUF"},    {" ÜÇ EKSENLİ", "triaxial"},
    };
    while (std::getline(in, line))
        for (const auto& [mark, tag] : marks)
            if (line.find(mark) != std::string::npos) tags.push_back(tag);
    return tags;
}

TEST(EndOfData, OptionChoosesTheBlocks) {
    using V = std::vector<std::string>;
    // Options 1 to 5 choose among the origin, straight and power-law blocks, each followed by the
    // triaxial table. Options 6 and 9 give only the table of collected tests.
    const std::pair<int, V> cases[] = {
        {1, {"table", "COFORG", "PHI", "triaxial"}},
        {2, {"table", "COFCOR", "COHESN", "PHILRG", "triaxial"}},
        {3, {"table", "COFORG", "PHI", "COFCOR", "COHESN", "PHILRG", "triaxial"}},
        {4, {"table", "COFORG", "PHI", "power", "TAUF", "triaxial"}},
        {5, {"table", "COFORG", "PHI", "COFCOR", "COHESN", "PHILRG", "power", "TAUF", "triaxial"}},
        {6, {"table"}},
        {9, {"table"}},
    };
    for (const auto& [k, want] : cases) {
        auto r = collected(k);
        Capture c;
        runEndOfData(*r, c.out);
        EXPECT_EQ(blocks(c.text()), want) << "IPARRG " << k;
        // Options 4 and 5 leave the pass at 8, the pass on logarithms; all other options leave it
        // at 7.
        EXPECT_EQ(r->REGPAS, (k == 4 || k == 5) ? 8 : 7) << k;
    }
}

TEST(EndOfData, TriaxialTableOnlyUpToPoissonRatioOneHalf) {
    // For options 3 and 5, a ratio of 0.5 still gives the triaxial table and 0.51 drops it.
    for (float nu : {0.5f, 0.51f}) {
        for (int k : {3, 5}) {
            auto r = collected(k, nu);
            Capture c;
            runEndOfData(*r, c.out);
            const auto tags = blocks(c.text());
            EXPECT_EQ(tags.back() == "triaxial", nu <= 0.5f) << nu << " " << k;
        }
    }
}

TEST(EndOfData, TriaxialTableKeepsThePassOverTheStresses) {
    auto r4 = collected(4);
    auto r1 = collected(1);
    Capture c4, c1;
    runEndOfData(*r4, c4.out);
    runEndOfData(*r1, c1.out);
    // The power-law pass refits on logarithms but the table shows the values of the stresses.
    const auto tail = [](const std::string& s) { return s.substr(s.find(" ÜÇ EKSENLİ")); };
    EXPECT_EQ(tail(c4.text()), tail(c1.text()));
    // SIGREF is the column-1 sigma of the last collected test, and SIGLOG holds the natural
    // logarithm of each stress for the power-law pass.
    EXPECT_EQ(r4->SIGREF, r4->SIGTST[3][1]);
    EXPECT_FLOAT_EQ(r4->SIGLOG[2][3], std::log(r4->SIGTST[2][3]));
}

TEST(EndOfData, NothingUnlessTheLastTestAsksForIt) {
    auto one = collected(3);
    // Four runs that must write nothing: a single collected test, option 0, a test in check mode
    // (PDATCH -1) and a screened one (PDATCH 1). The pass stays at 7 in each.
    one->NCOLL = 1;
    auto zero = collected(0); // PARREG 0.5: collected, yet no analysis
    auto check = collected(3);
    check->PDATCH = -1.0f;
    auto screened = collected(3);
    screened->PDATCH = 1.0f;
    for (auto* r : {one.get(), zero.get(), check.get(), screened.get()}) {
        Capture c;
        runEndOfData(*r, c.out);
        EXPECT_EQ(c.file.str(), "");
        EXPECT_EQ(r->REGPAS, 7);
    }
}

// One evaluated test whose peak is reading 2 and end reading 3.
void evaluated(TestRecord& r, float parreg, float pdatch, float base) {
    r.PARREG = parreg;
    r.PDATCH = pdatch;
    // IPARRG is PARREG truncated, so 3.7 counts as option 3.
    r.IPARRG = static_cast<int>(parreg);
    ++r.ITEST;
    r.IMAXP = 2;
    r.IENDTS = 3;
    // Each array gets base + k plus its own offset, so a number in the table shows which array and
    // reading it came from. For base 100 and reading 2, TNSAVE is 102.0 and SSAVP is 102.4.
    for (int k = 1; k <= 3; ++k) {
        const float v = base + static_cast<float>(k);
        r.TNSAVE[k] = v;
        r.TNSAVP[k] = v + 0.1f;
        r.TNNB[k] = v + 0.2f;
        r.SS[k] = v;
        r.SSAVP[k] = v + 0.4f;
        r.SSNB[k] = v + 0.5f;
        r.DVOVDU[k] = 0.01f * static_cast<float>(k);
    }
}

TEST(Collection, LeavesOutTestsThatAreNotCollected) {
    auto r = std::make_unique<TestRecord>();
    r->PI = 3.141593f;
    // Five tests are evaluated: option 1, option 0, a screened option 3, option 3 in check mode,
    // and 3.7. The asserts below show that option 0 and the screened test are left out.
    evaluated(*r, 1.0f, 0.0f, 100.0f);
    collectTest(*r);
    evaluated(*r, 0.0f, 0.0f, 200.0f); // evaluated without the envelope option
    collectTest(*r);
    evaluated(*r, 3.0f, 1.0f, 300.0f); // screened only
    collectTest(*r);
    evaluated(*r, 3.0f, -1.0f, 400.0f); // evaluated in check mode: collected
    collectTest(*r);
    evaluated(*r, 3.7f, 0.0f, 500.0f);
    collectTest(*r);

    ASSERT_EQ(r->NCOLL, 3);
    // The first three columns come from the peak reading 2, from TNSAVE, TNSAVP and TNNB for sigma
    // and SS, SSAVP and SSNB for tau. The last three come from the end reading 3 in the same
    // order.
    EXPECT_EQ(r->SIGTST[1], col(102.0f, 102.1f, 102.2f, 103.0f, 103.1f, 103.2f));
    EXPECT_EQ(r->TAUTST[1], col(102.0f, 102.4f, 102.5f, 103.0f, 103.4f, 103.5f));
    EXPECT_EQ(r->SIGTST[2][1], 402.0f);
    EXPECT_EQ(r->SIGTST[3][4], 503.0f);
    EXPECT_EQ(r->DVDUPK[3], 0.02f);
    EXPECT_EQ(r->DVDUEN[3], 0.03f);
    // The peak row's column-1 tau and sigma are both 102, so the angle prints as 45 degrees.
    EXPECT_EQ(decimalField(r->FIPEAK[1], 8, 3), decimalField(45.0f, 8, 3));
    // Only three tests were collected, so row 4 stays zero.
    EXPECT_EQ(r->SIGTST[4][1], 0.0f);

    Capture c;
    runEndOfData(*r, c.out);
    const std::string text = c.text();
    EXPECT_NE(text.find("  102.0  102.0  "), std::string::npos);
    EXPECT_EQ(text.find("  202.0  "), std::string::npos);
    EXPECT_EQ(text.find("  302.0  "), std::string::npos);
    // Three rows in the triaxial table, one per collected test.
    const std::string tri = text.substr(text.find(" ÜÇ EKSENLİ"));
    // Counting from the title there are seven header lines, then one line per collected test.
    EXPECT_EQ(std::count(tri.begin(), tri.end(), '\n'), 7 + 3);
}

} // namespace
} // namespace kamkes
