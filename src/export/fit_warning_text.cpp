#include "export/fit_warning_text.h"

namespace kamkes {

// The sentence of close normal stresses names the band.
static_assert(kCloseNormalStress == 0.10f, "env.warn.close-normal-stresses says ±10 %");

std::string_view fitWarningText(FitWarning w, Lang lang) {
    switch (w) {
    case FitWarning::TwoPoints: return label("env.warn.two-points", lang);
    case FitWarning::NegativeCohesion: return label("env.warn.negative-cohesion", lang);
    case FitWarning::NegativeStress: return label("env.warn.negative-stress", lang);
    case FitWarning::CloseNormalStresses: return label("env.warn.close-normal-stresses", lang);
    }
    return "";
}

} // namespace kamkes
