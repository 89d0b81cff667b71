// Values of one test that a run accepts but that are almost surely slips: clock times that go
// back, and parameters for which the set-up or the evaluation surely divides by zero, so that the
// report prints NaN or Inf.
#pragma once

#include <string_view>
#include <vector>

#include "record/record.h"

namespace kamkes {

struct ValueSlip {
    enum class Kind {
        ZeroWidth,      // B = 0: stresses over the shear-plane area, the prismatic volume
        ZeroLength,     // L = 0: the same through the length of the shear plane
        DriftDivisor,   // TO = -40: the preliminary drift rate divides by TO + 40
        WaterMinusOne,  // WATCON = -1: the dry density divides by WATCON + 1
        WaterZero,      // WATCON = 0: porosity and void ratio are 0/0
        NoSpecimenMass, // WTSPEC = 0: the void ratio divides by a saturation of 0
        ClockBack,      // the clock time of a reading is before the one of the reading before
    };
    Kind kind;
    std::string_view field; // the field to point at
    int reading = 0;        // ClockBack: the reading whose time goes back
};

// The parameters of a test as read (records 1 to 8, before the set-up changes any of them).
std::vector<ValueSlip> findParameterSlips(const RecordCore& r);

// Values far outside what a soil has, judged after the set-up: a water content over 1.5 (a
// percentage typed for a fraction: 25.7 for 0.257), a bulk or dry density outside 1.0 to 3.0
// Mg/m3, a voids ratio over 5. A run takes them as they are; the check and the exports say so.
// Values that follow from a water content already doubted are not judged again.
struct Implausible {
    std::string_view quantity; // WATCON, DENSOL, DDENSL, VOIDRI
    std::string_view field;    // the field typed, or the one the value is made from
    float value = 0.0f;
};
std::vector<Implausible> findImplausibleValues(const RecordCore& r);

// The readings of a test after the hour carry (TIMCLK as the run computes it).
std::vector<ValueSlip> findClockSlips(const RecordCore& r);

} // namespace kamkes
