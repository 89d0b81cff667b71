// A warning of an envelope fit as the outputs say it: a short sentence in the language, with the
// tests it names.
#pragma once

#include <string>
#include <string_view>

#include "envelope/fit_diagnostics.h"
#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// The sentence of a warning.
std::string_view fitWarningText(FitWarning w, Lang lang);

// The sentence with the tests it names ("... (tests 3, 5)"); `testOfRow` maps the rows of the
// collected stresses to test numbers.
std::string fitWarningText(const FoundWarning& w, const std::vector<int>& testOfRow, Lang lang);

// The quantities of a stress definition the report prints as asterisks, in a sentence; empty when
// there are none.
std::string envelopeAsteriskText(const std::vector<std::string_view>& names, Lang lang);

} // namespace kamkes
