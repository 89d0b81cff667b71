// The time a run is stamped with in its plots and spreadsheet files.
#pragma once

#include <ctime>
#include <string>

namespace kamkes {

// ISO 8601 in UTC, "2026-12-14T21:50:45Z". When `sourceDateEpoch` (the value of the environment
// variable SOURCE_DATE_EPOCH, or null) holds a whole number of seconds since 1970, that time is
// taken instead of `now`, so that a run repeated with it writes the same bytes. A value that is not
// such a number leaves `now` and is described in `problem` (empty otherwise).
std::string runTimeUtc(const char* sourceDateEpoch, std::time_t now, std::string& problem);

// The same time in seconds since 1970, and a time in the form above.
std::time_t runTime(const char* sourceDateEpoch, std::time_t now, std::string& problem);
std::string isoUtc(std::time_t t);

} // namespace kamkes
