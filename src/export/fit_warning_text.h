// A warning of an envelope fit as the outputs say it: a short sentence in the language.
#pragma once

#include <string_view>

#include "envelope/fit_diagnostics.h"
#include "export/labels.h"

namespace kamkes {

std::string_view fitWarningText(FitWarning w, Lang lang);

} // namespace kamkes
