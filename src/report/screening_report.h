// The screening table of a data-check test, or the line that says nothing was found.
#pragma once

#include <vector>

#include "report/report.h"
#include "setup/screening.h"

namespace kamkes {

void writeScreening(const std::vector<ScreenRow>& rows, Report& out);

} // namespace kamkes
