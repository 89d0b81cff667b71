// Text in printable ASCII, for where nothing else can be shown: an AGS file, which holds ASCII
// only, and the messages in a locale that has no other letters (no locale set). Letters with marks
// (the Turkish ç, ğ, ı, İ, ö, ş, ü among them) are written as their letters without the marks, a
// few signs spelt out, every other character outside ASCII as '?'.
#pragma once

#include <string>
#include <string_view>

namespace kamkes {

// A UTF-8 text in printable ASCII: İ -> I, ş -> s, ß -> ss, ² -> 2, ° -> deg, ± -> +/-, the
// dashes and quotation marks of typesetting as - ' ", φ -> phi; line breaks, tabs and other
// control characters as blanks; bytes that are not UTF-8 and characters without a spelling as '?'.
std::string asciiText(std::string_view utf8);

} // namespace kamkes
