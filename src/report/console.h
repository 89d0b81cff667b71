// The console dialogue: banner, the warning on empty lines, and the two prompts.
#pragma once

#include <ostream>

namespace kamkes {

void writeBanner(std::ostream& console);
void writeDataFilePrompt(std::ostream& console);
void writeOutputFilePrompt(std::ostream& console);

} // namespace kamkes
