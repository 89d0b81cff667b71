// Text for an AGS file, which holds ASCII characters only (rule 1 of the format): the program's
// one folding of text to ASCII (report/ascii_text.h), with a field's line breaks, tabs and other
// control characters as blanks (a field of an AGS file is one line).
#pragma once

#include "report/ascii_text.h"

namespace kamkes::ags {

using kamkes::asciiText;

} // namespace kamkes::ags
