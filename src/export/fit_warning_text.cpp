/*
 * Turns envelope-fit warnings into sentences of the chosen language from the label table, and adds
 * the test numbers a warning names by mapping its 1-based stress rows through testOfRow.
 */
#include "export/fit_warning_text.h"

namespace kamkes {

// The sentence of close normal stresses names the band.
static_assert(kCloseNormalStress == 0.10f, "env.warn.close-normal-stresses says ±10 %");

std::string_view fitWarningText(FitWarning w, Lang lang) {
    using W = FitWarning;
    switch (w) {
    case W::TwoPoints: return label("env.warn.two-points", lang);
    case W::NegativeCohesion: return label("env.warn.negative-cohesion", lang);
    case W::NegativeStress: return label("env.warn.negative-stress", lang);
    case W::CloseNormalStresses: return label("env.warn.close-normal-stresses", lang);
    case W::PointNotFinite: return label("env.warn.point-not-finite", lang);
    case W::EqualNormalStresses: return label("env.warn.equal-normal-stresses", lang);
    case W::EqualShearStresses: return label("env.warn.equal-shear-stresses", lang);
    case W::OriginScatter: return label("env.warn.origin-scatter", lang);
    case W::NonPositiveStress: return label("env.warn.non-positive-stress", lang);
    case W::FallingEnvelope: return label("env.warn.falling-envelope", lang);
    case W::ConvexPowerLaw: return label("env.warn.convex-power-law", lang);
    case W::OriginNotFinite: return label("env.warn.origin-not-finite", lang);
    case W::LinearNotFinite: return label("env.warn.linear-not-finite", lang);
    case W::PowerNotFinite: return label("env.warn.power-not-finite", lang);
    }
    // Reached only for a value no case names; it gives an empty sentence.
    return {};
}

std::string fitWarningText(const FoundWarning& w, const std::vector<int>& testOfRow, Lang lang) {
    std::string text(fitWarningText(w.warning, lang));
    if (w.rows.empty()) return text;
    std::string tests;
    for (int row : w.rows) {
        if (!tests.empty()) tests += ", ";
        // Rows count from 1, so row 3 reads testOfRow[2]. A row beyond the map, or 0 or below,
        // which wraps to a huge index, is printed as its own number.
        const auto k = static_cast<std::size_t>(row - 1);
        tests += std::to_string(k < testOfRow.size() ? testOfRow[k] : row);
    }
    // The numbers, joined as "3, 5", fill the first argument of env.warn.tests after one space.
    return text + " " + label("env.warn.tests", lang, {tests});
}

std::string envelopeAsteriskText(const std::vector<std::string_view>& names, Lang lang) {
    if (names.empty()) return {};
    std::string list;
    // Names are joined with ", " in the order given, without a trailing separator.
    for (const auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    return label("env.warn.asterisks", lang, {list});
}

} // namespace kamkes
