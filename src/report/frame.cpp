/*
 * Builds the two kinds of row of the console's star frame as Line objects, with blank runs and
 * star texts placed in fixed columns.
 */
#include "report/frame.h"

namespace kamkes {

Line starLine() {
    Line l;
    l.blanks(4);
    for (int k = 0; k < 24; ++k) l.text("*  ");
    return l;
}

Line framedLine(int before, const char* text, int after) {
    return Line().blanks(4).text("*").blanks(before).text(text).blanks(after).text("*");
}

} // namespace kamkes
