// Numbers of the data file's fixed-column fields.
#pragma once

#include <optional>
#include <string_view>

namespace kamkes {

// Reads one field: blanks anywhere are ignored; what remains is
// [sign][digits][.[digits]][exponent], the exponent (E|e|D|d)[sign]digits or a sign and digits
// with no letter ("1.5+2" is 150). An empty field and a lone ".", "+", "-", "+." or "-." read as +0.
// The digits convert straight to the nearest float. Anything else is not a number (nullopt).
std::optional<float> parseNumber(std::string_view field);

} // namespace kamkes
