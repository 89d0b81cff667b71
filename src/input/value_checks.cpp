#include "input/value_checks.h"

#include <cmath>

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

std::vector<Implausible> findImplausibleValues(const RecordCore& r) {
    std::vector<Implausible> found;
    // A slip that divides by zero says more; a value that is not finite is said as such.
    if (!findParameterSlips(r).empty()) return found;
    const auto density = [](float v) { return std::isfinite(v) && (v < 1.0f || v > 3.0f); };
    if (r.PPRISM != 1.0f) {
        // An in-situ wedge: the bulk density is the value typed in record 2.
        if (density(r.DENSOL)) found.push_back({"DENSOL", "DENSOL", r.DENSOL});
        return found;
    }
    // A prism: the densities and the voids ratio follow from the specimen's weight, its water
    // content and GS.
    if (r.WATCON > 1.5f) {
        found.push_back({"WATCON", "WATCON", r.WATCON});
        return found;
    }
    if (density(r.DENSOL)) found.push_back({"DENSOL", "WTSPEC", r.DENSOL});
    if (density(r.DDENSL)) found.push_back({"DDENSL", "WATCON", r.DDENSL});
    if (std::isfinite(r.VOIDRI) && r.VOIDRI > 5.0f) found.push_back({"VOIDRI", "GS", r.VOIDRI});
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
