#include "input/value_checks.h"

namespace kamkes {

std::vector<ValueSlip> findParameterSlips(const RecordCore& r) {
    using K = ValueSlip::Kind;
    std::vector<ValueSlip> found;
    const bool prismatic = r.PPRISM == 1.0f;
    // An evaluated test divides every stress by B times the contact length (L at the first
    // reading); a prismatic specimen's density divides by a volume with the factors B and L.
    const bool areaUsed = r.PDATCH <= 0.0f || prismatic;
    if (areaUsed && r.B == 0.0f) found.push_back({K::ZeroWidth, "B"});
    if (areaUsed && r.L == 0.0f) found.push_back({K::ZeroLength, "L"});
    if (r.TO == -40.0f) found.push_back({K::DriftDivisor, "TO"});
    if (prismatic) {
        if (r.WATCON == -1.0f) found.push_back({K::WaterMinusOne, "WATCON"});
        if (r.WATCON == 0.0f) found.push_back({K::WaterZero, "WATCON"});
        if (r.WTSPEC == 0.0f && r.WATCON != 0.0f && r.B != 0.0f && r.L != 0.0f) {
            found.push_back({K::NoSpecimenMass, "WTSPEC"});
        }
    }
    return found;
}

std::vector<ValueSlip> findClockSlips(const RecordCore& r) {
    std::vector<ValueSlip> found;
    for (int i = 2; i <= r.NRDG; ++i) {
        if (r.TIMCLK[i] < r.TIMCLK[i - 1]) {
            found.push_back({ValueSlip::Kind::ClockBack, "TIMHRS", i});
        }
    }
    return found;
}

} // namespace kamkes
