// The set fits (src/export/set_fit.h) in words, as people read them: φ to 0.1°, c to 1 kPa (to
// 0.1 kPa below 10 kPa), each with its 95 % interval and n beside it. Data sheets and CSV files
// keep the values whole; these texts are for labels, at-a-glance tables and notes.
#pragma once

#include <string>

#include "export/set_fit.h"

namespace kamkes {

// Decimals shown of an angle (1) and of a cohesion (0, or 1 below 10 kPa).
inline constexpr int kAngleDecimals = 1;
int cohesionDecimals(double c);

// "31.4", "12", "4.3", "-47"; a value that rounds to zero has no sign.
std::string shownAngle(double phi);
std::string shownCohesion(double c);

// Why a fit has no parameter: "fewer tests than the fit needs", ...
std::string fitGapText(FitGap why, Lang lang);

// The pair to design with: "c′ = 12 kPa (95 %: 3 … 21), φ′ = 31.4° (95 %: 28.0 … 34.9°), n = 5";
// where c is taken as 0: "c′ = 0, φ′ = ...". Its note: "c′ taken as 0 (the linear fit gave
// c = −47 kPa)", empty otherwise.
std::string designText(const DesignPair& d, Lang lang);
std::string designNote(const DesignPair& d, Lang lang);
// A fit's result or, without one, why: the design pair, else the reason.
std::string designOrWhy(const Fitted<DesignPair>& d, Lang lang);

// The lines: "c = 12 kPa (95 %: 3 … 21), φ = 31.4° (95 %: 28.0 … 34.9°), n = 5";
// "c = 0: φ = 33.0° (95 %: 30.2 … 35.7°), n = 5".
std::string linearText(const LinearFit& f, Lang lang);
std::string originText(const OriginFit& f, Lang lang);

// The lower-bound note of a set's fit at the peak: "peak at the last reading of test(s) 2, 5: a
// lower bound of the strength, kept in the fit"; empty when there is none.
std::string lowerBoundNote(const SetFits& f, Lang lang);

// The warning of the file-wide envelope where the file holds more than one set, else empty.
std::string severalSetsWarning(int sets, Lang lang);

} // namespace kamkes
