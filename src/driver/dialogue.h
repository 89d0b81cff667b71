// The console dialogue: the banner, the two prompts and their answers, then the run.
#pragma once

#include <istream>
#include <ostream>

#include "report/text_encoding.h"

namespace kamkes {

// Runs the dialogue on the given console streams; errors go to err. Each answer gives a file name
// of at most 12 characters of the console's encoding (as typed). Returns the exit status of run.h.
int runDialogue(std::istream& in, std::ostream& console, std::ostream& err,
                OutputEncodings enc = {});

} // namespace kamkes
