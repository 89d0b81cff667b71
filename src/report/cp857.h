// Code page 857 (Turkish DOS): the one-byte character set of the console, the data file and the report.
#pragma once

#include <string>
#include <string_view>

namespace kamkes {

// Encodes a UTF-8 text of the program's own (Turkish letters included) into code page 857.
// A character that code page 857 cannot show becomes '?'.
std::string toCp857(std::string_view utf8);

// Decodes code page 857 bytes into UTF-8.
std::string cp857ToUtf8(std::string_view bytes);

} // namespace kamkes
