// The star frame of the console banner and of the console's negative-shear warning.
#pragma once

#include "report/line.h"

namespace kamkes {

// 4 blanks and "*  " 24 times: 76 characters, the last two blanks.
Line starLine();

// A framed line: the text between stars in columns 5 and 74, with the given blank runs around it
// (before + text + after is 68 characters).
Line framedLine(int before, const char* text, int after);

} // namespace kamkes
