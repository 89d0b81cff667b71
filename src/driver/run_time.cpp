/*
 * Works out the time a run is stamped with. runTime parses the optional seconds count and falls
 * back to now when it is absent or rejected, isoUtc formats a time, and runTimeUtc chains the two.
 */
#include "driver/run_time.h"
#include "report/messages.h"

#include <charconv>
#include <cstring>

namespace kamkes {

std::string runTimeUtc(const char* sourceDateEpoch, std::time_t now, std::string& problem) {
    return isoUtc(runTime(sourceDateEpoch, now, problem));
}

std::time_t runTime(const char* sourceDateEpoch, std::time_t now, std::string& problem) {
    problem.clear();
    std::time_t t = now;
    if (sourceDateEpoch) {
        const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
        long long seconds = 0;
        const auto res = std::from_chars(sourceDateEpoch, end, seconds);
        std::tm check{};
        const auto asTime = static_cast<std::time_t>(seconds);
        // The value is rejected for trailing text or no digits, a negative count, a count time_t
        // cannot hold, or a year past 9999. For example "12abc" stops parsing at 'a', so res.ptr
        // is not end.
        if (res.ec != std::errc() || res.ptr != end || seconds < 0 ||
            static_cast<long long>(asTime) != seconds || !gmtime_r(&asTime, &check) ||
            check.tm_year > 9999 - 1900) {
            // The message is set and t keeps now.
            problem = msg::badSourceDateEpoch(sourceDateEpoch);
        } else {
            t = asTime;
        }
    }
    return t;
}

std::string isoUtc(std::time_t t) {
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return "";
    char buf[32];
    // n is zero if the text did not fit in buf, and the result is then empty.
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return std::string(buf, n);
}

} // namespace kamkes
