// The parameters the report's echo shows for a test, each once, in the echo's order: the general
// values and options of records 1 to 3, the test's parameters, and the values set-up derives (the
// lateral-load device, the base correction, the prismatic specimen), with the unit and the most
// decimals the echo prints them with.
#pragma once

#include <string_view>
#include <vector>

#include "record/record.h"

namespace kamkes {

enum class EchoGroup { General, Options, Test, Device, Base, Specimen };

// Which tests the echo shows the parameter for.
enum class EchoShown { Always, Device /* WQ not 0 */, Base /* DH > 0 */, Prism /* PPRISM > 0 */ };

// Where the value comes from: a record of the data file (record 7 only when PFIXDR > 1), or set-up.
enum class EchoSource { Record, Record7, SetUp };

struct EchoParameter {
    EchoGroup group;
    std::string_view name;
    std::string_view unit; // UTF-8; empty for a pure number
    int decimals;
    float RecordCore::*real = nullptr;
    int RecordCore::*count = nullptr; // set instead of `real` for the integers
    EchoShown shown = EchoShown::Always;
    EchoSource source = EchoSource::Record;
};

const std::vector<EchoParameter>& echoParameters();

float echoValue(const EchoParameter& p, const RecordCore& r);
bool echoShown(const EchoParameter& p, const RecordCore& r);
// True when the value was read from the data file (and not derived by set-up).
bool echoRead(const EchoParameter& p, const RecordCore& r);

} // namespace kamkes
