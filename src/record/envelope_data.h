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
    // Collected tests, rows 1..NCOLL in test order. Tests that were only screened or that were
    // evaluated without the envelope option take no row.
    int NCOLL = 0;
    EnvTable SIGTST{}, TAUTST{};
    EnvTest DVDUPK{}, DVDUEN{}, FIPEAK{}, FIEND{};
    EnvTable SIGLOG{}, TAULOG{};
    int REGPAS = 0;  // 7: pass over the stresses, 8: pass over their logarithms
    float SIGREF = 0.0f;

    EnvCol COFCOR{}, PHI{}, COFORG{}, PHILRG{}, COHESN{}, BEXPNT{}, ACONST{};
    std::array<float, 11> SIGVAL{}, TAUFVL{}; // 1..10

    EnvTest PCENTO{}, SMEANO{}, CNFPRO{}, PCENTC{}, SMEANC{}, CNFPRC{};
};

} // namespace kamkes
