/*
 * Fills a record's rod dimensions from a fixed table of four rod types, chosen by RODNUM.
 */
#include "record/rod_table.h"

#include "record/trunc.h"

namespace kamkes {
namespace {

struct Rod {
    float diarod, htrod, wrod, cgdisr;
};

constexpr Rod kRods[4] = {
    {1.58f, 2.5f, 0.04f, 0.95f},
    {1.56f, 4.61f, 0.072f, 2.05f},
    {1.62f, 7.62f, 0.126f, 3.53f},
    {1.6f, 2.1f, 0.062f, 0.175f},
};

} // namespace

void lookupRod(RecordCore& r) {
    const int k = truncToInt(r.RODNUM);
    // Types 2 to 4 take their own row, and every other type (0, negative, 5 and up) takes the
    // first, so RODNUM 3.9 truncates to 3 and gives kRods[2].
    const Rod& rod = (k >= 2 && k <= 4) ? kRods[k - 1] : kRods[0];
    r.DIAROD = rod.diarod;
    r.HTROD = rod.htrod;
    r.WROD = rod.wrod;
    r.CGDISR = rod.cgdisr;
}

} // namespace kamkes
