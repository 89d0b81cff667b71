// One run of the program: the console dialogue, the two files and the loop over the tests.
#pragma once

#include <istream>
#include <ostream>

namespace kamkes {

// Runs the dialogue on the given console streams; errors go to err. Returns the exit status:
// 0 for a normal end (the iteration-limit end included), 1 for an input or output error.
int runDialogue(std::istream& in, std::ostream& console, std::ostream& err);

} // namespace kamkes
