// Text for an AGS file, which holds ASCII characters only: letters with marks (the Turkish ç, ğ,
// ı, İ, ö, ş, ü among them) written as their letters without the marks, a few signs spelt out,
// every other character outside ASCII as '?'.
#pragma once

#include <string>
#include <string_view>

namespace kamkes::ags {

// A UTF-8 text in printable ASCII: İ -> I, ş -> s, ß -> ss, ² -> 2, ° -> deg, ± -> +/-, the
// dashes and quotation marks of typesetting as - ' ", φ -> phi; line breaks, tabs and other
// control characters as blanks (a field of an AGS file is one line); bytes that are not UTF-8
// and characters without a spelling as '?'.
std::string asciiText(std::string_view utf8);

} // namespace kamkes::ags
