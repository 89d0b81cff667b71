// Numbers and dates in the forms of the AGS data types: a fixed number of decimal places (2DP)
// or of significant figures (2SF), and dates as yyyy-mm-dd. Values are rounded as the report
// rounds its fields: from the exact binary value, halves to even.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kamkes::ags {

struct NumberFormat {
    enum class Kind { Decimals, Significant };
    Kind kind = Kind::Decimals;
    int n = 0; // decimal places or significant figures
};

// The format of a numeric data type, "0DP" to "9DP" or "1SF" to "9SF"; nullopt for any other type.
std::optional<NumberFormat> numberFormat(std::string_view type);

// A value in the format: "94.52" in 2DP, "-47" and "0.046" in 2SF, "120" for 123.4 in 2SF, "95"
// for 94.52 in 0DP. A zero is written without a sign (a negative value that rounds to zero too),
// and in a format of significant figures as "0". nullopt when the value is not finite: an AGS
// field then stays empty.
std::optional<std::string> formatNumber(float value, NumberFormat format);

// A decimal number given as text (a depth typed as "2.5", "12", "0.125") in `decimals` places,
// rounded in decimal, halves to even; nullopt when the text is not a plain decimal number
// (digits with an optional sign and point; blanks around it are allowed).
std::optional<std::string> formatDecimalText(std::string_view text, int decimals);

// True for a date written yyyy-mm-dd that exists in the calendar.
bool isIsoDate(std::string_view text);

} // namespace kamkes::ags
