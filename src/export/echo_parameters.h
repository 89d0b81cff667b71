// The parameters of a test, each once, in the order of the report's echo: the general values and
// options of records 1 to 3, the test's parameters, and the values set-up derives (the lateral-
// load device, the base correction, the prismatic specimen); then, in their groups, the values of
// the data file the echo does not show. Each with its unit, the decimals the page shows it with,
// and the fields in which the report's echo prints it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "record/record.h"

namespace kamkes {

enum class EchoGroup { General, Options, Test, Device, Base, Specimen };

// Which tests the page and the workbook show the parameter for.
enum class EchoShown { Always, Device /* WQ not 0 */, Base /* DH > 0 */, Prism /* PPRISM > 0 */ };

// Where the value comes from: a record of the data file (record 7 only when PFIXDR > 1), or set-up.
enum class EchoSource { Record, Record7, SetUp };

// The blocks of the report's echo, and the value each shows: the general values and options as
// read (E1 to E3, only for a test entered at the general records); the test's parameters after
// set-up (E6, its rod fields only with WQ > 0; the lateral-load device E7 with WQ not 0; the
// specimen E9 and E10 with PPRISM > 0); and the base correction after it (E8, with DH > 0).
enum class EchoBlock { General, Options, Test, TestRod, Device, Base, Specimen };

// A field of the echo: the label before it ("ALFN=") and its width and decimals (0 decimals for an
// integer field of `integer`). `altLabel`: the label in the other form of the line, when there
// is one (" X1=" with a lateral-load device, "GS(AS)=" for an assumed GS).
struct EchoField {
    EchoBlock block;
    std::string_view name; // the parameter
    std::string_view label;
    int width;
    int decimals;
    std::string_view altLabel = {};
    bool integer = false;
};

// Every field of the echo, block by block in the order of the report's lines.
std::span<const EchoField> echoFields();

struct EchoParameter {
    EchoGroup group;
    std::string_view name;
    std::string_view unit; // UTF-8; empty for a pure number
    int decimals;          // the most of its echo fields; of a value the echo does not show, as shown
    float RecordCore::*real = nullptr;
    int RecordCore::*count = nullptr; // set instead of `real` for the integers
    EchoShown shown = EchoShown::Always;
    EchoSource source = EchoSource::Record;
    bool echoed = true; // false for a value of the data file that the report's echo does not show
};

const std::vector<EchoParameter>& echoParameters();
// The position of a parameter in echoParameters(); -1 for an unknown name.
int echoParameterIndex(std::string_view name);

float echoValue(const EchoParameter& p, const RecordCore& r);

// The decimals a value of the parameter is shown with: a value of the data file with all the
// decimals it was written with (at least those of the echo); a value set-up computed with the
// echo's decimals, as the report rounds it.
int shownDecimals(const EchoParameter& p, float value, bool asRead);
bool echoShown(const EchoParameter& p, const RecordCore& r);
// True when the value was read from the data file (and not derived by set-up).
bool echoRead(const EchoParameter& p, const RecordCore& r);

} // namespace kamkes
