// The parameters of a test an engineer checks before trusting its results: the values of the data
// file the evaluation used (defaults applied) and the values the set-up derived from them, each
// with its unit and the condition under which the report's echo shows it.
#pragma once

#include <string_view>
#include <vector>

#include "record/record.h"

namespace kamkes {

enum class ParameterSource { DataFile, SetUp };

enum class ParameterShown {
    Always,
    LateralDevice, // WQ not zero: a lateral-load device is mounted
    BaseCut,       // an in-situ wedge whose base was shortened (DH > 0)
    Prism,         // a prismatic specimen (PPRISM = 1)
};

struct TestParameter {
    std::string_view name;
    std::string_view unit; // UTF-8, as the report's echo writes it; empty for a code or a ratio
    float RecordCore::*real = nullptr;
    int RecordCore::*count = nullptr; // set instead of `real` for the whole-number values
    ParameterSource source = ParameterSource::DataFile;
    ParameterShown shown = ParameterShown::Always;
};

// Every parameter of the page, data-file values first, in the order of the records.
const std::vector<TestParameter>& testParameters();

float parameterValue(const TestParameter& p, const RecordCore& r);
bool parameterShown(const TestParameter& p, const RecordCore& r);

} // namespace kamkes
