#include "envelope/strength_line.h"

#include <climits>
#include <cmath>

namespace kamkes {
namespace {

// Truncation toward zero; a value outside the integer range (or not a number) gives the integer
// the processor gives for it, the most negative one.
long long truncToInt(float v) {
    if (!(v > -2147483649.0f && v < 2147483648.0f)) return INT_MIN;
    return static_cast<long long>(v);
}

} // namespace

void strengthLine(EnvelopeData& e) {
    const long long top = 100 * (truncToInt(e.SIGREF / 100.0f) + 1);
    const float step = static_cast<float>(top / 10);
    float sig = 0.0f;
    for (int k = 1; k <= 10; ++k) {
        sig = sig + step;
        e.SIGVAL[k] = sig;
        e.TAUFVL[k] = std::pow(e.SIGVAL[k], e.BEXPNT[1]) * e.ACONST[1];
    }
}

} // namespace kamkes
