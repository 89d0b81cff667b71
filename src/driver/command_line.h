// The program as started from the command line: the dialogue, a run on two named files, or the
// help, version and usage texts.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "report/text_encoding.h"

namespace kamkes {

// `args` are the arguments after the program name; `utf8Terminal` tells that the console is a
// terminal whose locale uses UTF-8, `locale` the encoding of the user's locale for messages
// (terminal.h). Returns the exit status (run.h).
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& console,
                   std::ostream& err, bool utf8Terminal = false, Encoding locale = Encoding::Cp857);

} // namespace kamkes
