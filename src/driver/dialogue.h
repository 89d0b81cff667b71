// The console dialogue: the banner, the two prompts and their answers, then the run.
#pragma once

#include <istream>
#include <ostream>

#include "report/text_encoding.h"

namespace kamkes {

// Runs the dialogue on the given console streams; errors go to err. Each answer gives a file name
// of at most 12 characters. Returns the exit status of run.h.
int runDialogue(std::istream& in, std::ostream& console, std::ostream& err,
                Encoding enc = Encoding::Cp857);

} // namespace kamkes
