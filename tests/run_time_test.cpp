// The time stamp of a run's plots and spreadsheet files: now, or SOURCE_DATE_EPOCH when it holds a
// number of seconds, for outputs that repeat byte for byte.
#include <gtest/gtest.h>

#include "driver/run_time.h"

namespace kamkes {
namespace {

TEST(RunTime, SourceDateEpochWhenItIsANumberOfSecondsElseNow) {
    const std::time_t now = 1765746645; // 2025-12-14T21:10:45Z
    struct Case {
        const char* epoch;
        const char* time;
        bool problem;
    };
    const Case cases[] = {
        {nullptr, "2025-12-14T21:10:45Z", false},
        {"0", "1970-01-01T00:00:00Z", false},
        {"1171000000", "2007-02-09T05:46:40Z", false},
        {"", "2025-12-14T21:10:45Z", true},
        {"-1", "2025-12-14T21:10:45Z", true},
        {"12x", "2025-12-14T21:10:45Z", true},
        {" 12", "2025-12-14T21:10:45Z", true},
        {"99999999999999999999", "2025-12-14T21:10:45Z", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.epoch ? c.epoch : "(unset)");
        std::string problem;
        EXPECT_EQ(runTimeUtc(c.epoch, now, problem), c.time);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
}

} // namespace
} // namespace kamkes
