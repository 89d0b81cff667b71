// What makes a test's results doubtful, as the outputs say it: a stable code for programs and a
// sentence with its likely cause for people, in the language.
#pragma once

#include <string>

#include "export/labels.h"
#include "export/shear_test_doubts.h"

namespace kamkes {

// "not-finite", "asterisks", "negative-shear", ...
const char* testDoubtCode(const TestDoubt& d);

std::string testDoubtText(const TestDoubt& d, Lang lang);

} // namespace kamkes
