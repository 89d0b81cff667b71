// The iteration limit ends the run in order: the message on the report and the console, nothing
// more of the data file read, no envelope, exit status 0.
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "report/cp857.h"

namespace kamkes::test {
namespace {

const std::string kGeneral =
    "              1.      3.      0.     0.0             0.0\n"
    "     0.6     1.9    4.34    6.14            23.4    1.73\n"
    "       0     0.0      0.              0.            15.7        0.000254\n";
const std::string kTest =
    "TEST\nIN-SITU WEDGE\nDATE\n"
    "     34.       0     31.    15.7    60.4   1.826     17.    7.61       0\n"
    "       0    2.12     2.8     0.8      3.     1.5      2.    60.4\n"
    "     -1.      2.\n";
const std::string kGoodReadings =
    " 15  22     719     126     424     750     181\n"
    "   22.5     437     374     310     783     688\n";
// A dial reading that overflows to infinity: the rotation iteration cannot converge.
const std::string kRunawayReadings =
    " 15  22     719     126     424     750     181\n"
    "   22.5    1E39     374     310     783     688\n";

TEST(RunEnd, IterationLimitStopsTheRunWithItsMessage) {
    std::string message = " ";
    message += toCp857("İTERASYON SAYISI 16 YI GEÇİYOR.  LÜTFEN VERİLERİ EKSİK NOKTA (.) V.S. "
                       "YÖNÜNDEN DENETLEYİNİZ !");
    message += '\n';
    // Two tests collected for the envelope would give one; the third test stops the run, and the
    // line after it, which is no record at all, is never read.
    const std::string data = kGeneral + kTest + kGoodReadings + kTest + kGoodReadings + kTest +
                             kRunawayReadings + "not a record\n";
    const RunResult run = runOnData(data);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    ASSERT_GE(run.report.size(), message.size() + 2);
    EXPECT_EQ(run.report.substr(run.report.size() - message.size() - 2), "\n\n" + message);
    EXPECT_EQ(run.console.substr(run.console.size() - message.size() - 2), "\n\n" + message);
    EXPECT_EQ(run.report.find("KORELASYON"), std::string::npos);
    EXPECT_EQ(run.report.find("DENEY NO."), std::string::npos); // no negative-shear warning due
}

TEST(RunEnd, WithoutTheLimitTheSameTestsGiveTheEnvelope) {
    const RunResult run = runOnData(kGeneral + kTest + kGoodReadings + kTest + kGoodReadings);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.report.find("KORELASYON"), std::string::npos);
}

} // namespace
} // namespace kamkes::test
