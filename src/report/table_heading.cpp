/*
 * Writes the title block of a result table and builds its line of column numbers, both through
 * Line and Report.
 */
#include "report/table_heading.h"

namespace kamkes {

void writeTableTitle(Report& out, int indent, std::string_view title, int underline) {
    out.empty(2);
    out.line(Line().blanks(indent).text(title));
    out.line(Line().blanks(indent).repeat('-', underline));
}

Line columnNumbers(int first, std::initializer_list<int> gaps) {
    Line l;
    int number = first;
    for (int gap : gaps) {
        // Numbers below 10 get width 1 and the rest width 2, so each gap alone sets the spacing
        // before its number.
        l.blanks(gap).i(number, number < 10 ? 1 : 2);
        ++number;
    }
    return l;
}

} // namespace kamkes
