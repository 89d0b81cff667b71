// Fixed-width numeric fields of the report.
#pragma once

#include <cstddef>
#include <string>

namespace kamkes {

// A decimal field of width w with d decimals: the value rounded to d decimals from its exact binary
// value (ties to even), right-aligned, with a minus sign when the sign bit is set; with 0 decimals
// the number still ends in its decimal point. A magnitude below 1 drops its leading 0 when the field
// is too narrow for it. Non-finite values show as NaN, Inf or -Inf. A value that does not fit fills
// the field with w asterisks.
std::string decimalField(float value, int w, int d);
// The same field appended to out.
void appendDecimalField(std::string& out, float value, int w, int d);

// Whether a value shows in such a field: false where the field would be filled with asterisks.
bool decimalFieldFits(float value, int w, int d);

// The text of such a field without its blanks, as wide as it needs (never asterisks), appended
// to out.
void appendDecimalText(std::string& out, float value, int d);
// The same text written to end just before `end`, for a caller that puts markup around it
// without another copy; returns where it begins. There must be kDecimalTextRoom characters
// of room before `end`.
constexpr std::size_t kDecimalTextRoom = 160;
char* decimalTextBefore(char* end, float value, int d);

// The decimals that show a value: d, or for a value that is not zero but shows as zero with d
// decimals ("0.0", "-0.00") the fewest, up to `most`, that show its first digit; -1 when even
// `most` do not.
int decimalsShowing(float value, int d, int most = 6);

// An integer right-aligned in w characters, or w asterisks when it does not fit.
std::string integerField(long long value, int w);
void appendIntegerField(std::string& out, long long value, int w);

// A float in the shortest text that reads back to the same value (no field width); not-finite
// values as the report shows them: NaN, Inf, -Inf.
std::string shortestNumber(float v);

} // namespace kamkes
