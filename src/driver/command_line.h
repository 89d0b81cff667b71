// The program as started from the command line: the dialogue, a run on two named files, or the
// help, version and usage texts.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kamkes {

// `args` are the arguments after the program name. Returns the exit status (run.h).
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& console,
                   std::ostream& err);

} // namespace kamkes
