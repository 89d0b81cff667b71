// The drawing of one specimen set on its page of the report: the shear stress against the shear
// displacement and the vertical against the shear displacement of each of its tests, and its
// envelope (the peak stresses of the tests that enter, numbered, and the pair to design with) at
// equal scales on both axes.
#pragma once

#include <string>
#include <vector>

#include "export/labels.h"
#include "export/set_fit.h"
#include "export/specimen_sets.h"

namespace kamkes {

// Three SVG documents, one panel each, a phone's width: they stand side by side on a wide screen
// and on paper, one under the other on a phone.
std::vector<std::string> setFigure(const SpecimenSet& set, const SetFits& peak, Lang lang);

} // namespace kamkes
