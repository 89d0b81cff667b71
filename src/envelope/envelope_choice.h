// The envelopes a run fits, chosen by IPARRG (PARREG of record 1, truncated): 1 through the
// origin, 2 the straight line with cohesion, 3 both, 4 through the origin and the power law,
// 5 all three; anything else fits none.
#pragma once

namespace kamkes {

inline bool fitsOrigin(int IPARRG) { return IPARRG == 1 || IPARRG == 3 || IPARRG == 4 || IPARRG == 5; }
inline bool fitsLinear(int IPARRG) { return IPARRG == 2 || IPARRG == 3 || IPARRG == 5; }
inline bool fitsPowerLaw(int IPARRG) { return IPARRG == 4 || IPARRG == 5; }

// True when the analysis ends with the triaxial-equivalence table: with an option that fits
// nothing there is nothing to translate, and a Poisson's ratio above 0.5 has no meaning.
inline bool showsTriaxialTable(int IPARRG, float POISNR) {
    return !(POISNR > 0.5f) && (fitsOrigin(IPARRG) || fitsLinear(IPARRG));
}

} // namespace kamkes
