// Collections of the strength envelope: each collected test's stresses at its peak and at its end
// of test, and the results of the envelope fits and the triaxial-equivalence table.
#pragma once

#include <array>

namespace kamkes {

inline constexpr int ENVROW = 40; // tests
inline constexpr int ENVCOL = 6;  // stress definitions

using EnvTable = std::array<std::array<float, ENVCOL + 1>, ENVROW + 1>; // [test][column], 1-based
using EnvTest = std::array<float, ENVROW + 1>;
using EnvCol = std::array<float, ENVCOL + 1>;

struct EnvelopeData {
    EnvTable SIGTST{}, TAUTST{};
    EnvTest DVDUPK{}, DVDUEN{}, FIPEAK{}, FIEND{};
    EnvTable SIGLOG{}, TAULOG{};
    int REGPAS = 0;
    float SIGREF = 0.0f;

    EnvCol COFCOR{}, PHI{}, COFORG{}, PHILRG{}, COHESN{}, BEXPNT{}, ACONST{};
    std::array<float, 11> SIGVAL{}, TAUFVL{};

    EnvTest PCENTO{}, SMEANO{}, CNFPRO{}, PCENTC{}, SMEANC{}, CNFPRC{};
};

} // namespace kamkes
