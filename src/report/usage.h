// The texts of the command line: --help, --version and the short usage message of an error.
#pragma once

#include <ostream>
#include <string>

namespace kamkes {

void writeHelp(std::ostream& out);
void writeVersion(std::ostream& out);
// The problem (e.g. "extra operand 'x'"), the usage line and where to find more.
void writeUsageError(std::ostream& err, const std::string& problem);

} // namespace kamkes
