// Heading pieces shared by the result tables.
#pragma once

#include <initializer_list>
#include <string_view>

#include "report/line.h"
#include "report/report.h"

namespace kamkes {

// Two empty lines, the title after `indent` blanks and its underline of hyphens below it.
void writeTableTitle(Report& out, int indent, std::string_view title, int underline);

// The line of column numbers first, first+1, ..., each after its own run of blanks.
Line columnNumbers(int first, std::initializer_list<int> gaps);

} // namespace kamkes
