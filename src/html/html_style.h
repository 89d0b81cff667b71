// The style sheet of the HTML page: screens from a phone to a wide monitor, and A4 upright on
// paper with every test on a page of its own.
#pragma once

#include <string_view>

namespace kamkes {

std::string_view pageStyle();

} // namespace kamkes
