// Exact fixed-point digits of a float: the value rounded to d decimals from its exact binary value,
// ties to even, as printf("%.*f") writes it.
#pragma once

#include <cstddef>

namespace kamkes {

// Writes the rounded magnitude of a finite value (no sign) into out, with a decimal point before
// the last d digits and at least one digit before it (no point when d is 0). Returns the length.
// out must hold at least 64 + d characters.
std::size_t fixedDigits(float value, int d, char* out);

} // namespace kamkes
