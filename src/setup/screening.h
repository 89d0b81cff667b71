// Data-check screening: single readings that break the trend of the dial-gauge increments.
#pragma once

#include <vector>

#include "record/record.h"

namespace kamkes {

// One flagged reading: its clock time and the two displacements (cm) its rule names; the other
// four columns are zero.
struct ScreenRow {
    float TIMACT = 0.0f;
    float HIGHDX = 0.0f, TLOWDX = 0.0f, HIGHDY = 0.0f, TLOWDY = 0.0f, HIGHTL = 0.0f, TLOWTL = 0.0f;
};

// Screens readings 1..NRDG of the current test; the rows come grouped by rule, in the order found.
std::vector<ScreenRow> screenReadings(const RecordCore& r);

} // namespace kamkes
