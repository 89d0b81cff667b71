/*
 * Writes values in the AGS numeric types and checks dates. numberFormat reads a type name into a
 * NumberFormat. formatNumber turns a float into that form, either through the report's decimal
 * text or through a significant-figure path built on it. formatDecimalText rounds a decimal typed
 * as text digit by digit, never passing through a float. isIsoDate checks a yyyy-mm-dd string
 * against the calendar. Both number paths end in dropSignOfZero, so a value that rounds to zero is
 * written without a sign.
 */
#include "ags/ags_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "report/field.h"

namespace kamkes::ags {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number's text without the sign of a zero: "-0.00" -> "0.00".
void dropSignOfZero(std::string& s) {
    // The sign stays unless every character after it is a zero or a point: "-0.05" keeps it.
    if (s.empty() || s[0] != '-') return;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] != '0' && s[i] != '.') return;
    }
    s.erase(0, 1);
}

// The report's decimal text of a value with d decimals, without the point it keeps after a
// whole number.
std::string decimalsText(float value, int d) {
    std::string s;
    appendDecimalText(s, value, d);
    if (d == 0 && !s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string significantText(float value, int n) {
    if (value == 0.0f) return "0";
    // The exponent of the value once rounded to n figures (9.96 in 2SF is 10, exponent 1).
    char buf[64];
    // Scientific form with n-1 decimals rounds the magnitude to n figures: 123.4 with n 2 gives
    // "1.2e+02".
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, n - 1);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    int exponent = 0;
    // Skips the 'e' and a '+' after it, since from_chars does not read a plus sign; a '-' is left
    // for it to parse.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    // 0.046 in 2SF has exponent -2, so 2-1+2 gives 3 decimals and "0.046"; 123.4 gives 2-1-2 = -1
    // and takes the branch below.
    const int decimals = n - 1 - exponent;
    if (decimals >= 0) return decimalsText(value, decimals);
    // Rounded to tens or more: the n figures, then zeros.
    std::string s = value < 0.0f ? "-" : "";
    for (char c : sci.substr(0, e)) {
        if (c != '.') s += c;
    }
    // For 123.4 in 2SF the mantissa "1.2" loses its point to give "12", and one zero is appended
    // to give "120".
    s.append(static_cast<std::size_t>(-decimals), '0');
    return s;
}

} // namespace

std::optional<NumberFormat> numberFormat(std::string_view type) {
    // Exactly three characters with a leading digit. "0DP" is accepted, while "0SF" falls through
    // to nullopt.
    if (type.size() != 3 || type[0] < '0' || type[0] > '9') return std::nullopt;
    const int n = type[0] - '0';
    if (type.substr(1) == "DP") return NumberFormat{NumberFormat::Kind::Decimals, n};
    if (type.substr(1) == "SF" && n > 0) return NumberFormat{NumberFormat::Kind::Significant, n};
    return std::nullopt;
}

std::optional<std::string> formatNumber(float value, NumberFormat format) {
    if (!std::isfinite(value)) return std::nullopt;
    std::string s = format.kind == NumberFormat::Kind::Decimals ? decimalsText(value, format.n)
                                                                : significantText(value, format.n);
    dropSignOfZero(s);
    return s;
}

std::optional<std::string> formatDecimalText(std::string_view text, int decimals) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string whole(text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view()
                                                         : text.substr(point + 1));
    // Empty text, or a sign or point alone, has no digits. ".5" and "5." pass, each with one of
    // its parts empty.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (const std::string* part : {&whole, &fraction}) {
        for (char c : *part) {
            if (!isDigit(c)) return std::nullopt;
        }
    }
    // ".5" gets the whole part "0", so the result keeps a leading digit.
    if (whole.empty()) whole.assign(1, '0');
    const auto places = static_cast<std::size_t>(decimals);
    // The digits kept, and whether the rest is more than half a unit of the last of them (or
    // exactly half, with an odd last digit).
    std::string digits = whole + fraction.substr(0, std::min(places, fraction.size()));
    // Short fractions are padded: "2.5" in 2 places gives the digits "250".
    digits.append(places - std::min(places, fraction.size()), '0');
    if (fraction.size() > places) {
        const std::string rest = fraction.substr(places);
        // For "0.125" in 2 places, the digits are "012" and the rest is "5", exactly half. The
        // last digit 2 is even, so the result stays "0.12", while "0.135" goes to "0.14".
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) !=
                                                                       std::string::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && (digits.back() - '0') % 2 == 1)) {
            std::size_t k = digits.size();
            while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
            if (k == 0)
                digits.insert(digits.begin(), '1');
            else
                ++digits[k - 1];
        }
    }
    const std::size_t wholeDigits = digits.size() - places;
    std::size_t lead = 0;
    while (lead + 1 < wholeDigits && digits[lead] == '0') ++lead;
    std::string s = negative ? "-" : "";
    s += digits.substr(lead, wholeDigits - lead);
    if (places > 0) s += '.' + digits.substr(wholeDigits);
    // "-0.001" in 2 places comes out as "-0.00" and is written "0.00".
    dropSignOfZero(s);
    return s;
}

bool isIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (!isDigit(text[i])) return false;
    }
    const auto number = [&](std::size_t at, std::size_t len) {
        int v = 0;
        for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    // A month of 0 or 13 is rejected here, before it can index kDays; the day's upper bound is
    // checked below.
    if (month < 1 || month > 12 || day < 1) return false;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

} // namespace kamkes::ags
