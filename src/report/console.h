// The console dialogue: banner, the warning on empty lines, and the two prompts.
#pragma once

#include <ostream>

#include "report/text_encoding.h"

namespace kamkes {

void writeBanner(std::ostream& console, Encoding enc = Encoding::Cp857);
void writeDataFilePrompt(std::ostream& console, Encoding enc = Encoding::Cp857);
void writeOutputFilePrompt(std::ostream& console, Encoding enc = Encoding::Cp857);

} // namespace kamkes
