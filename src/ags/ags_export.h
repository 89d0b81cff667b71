// The AGS4 file of a run (--ags), for a ground-model database: the shear strength of every
// evaluated test in SHBT, keyed by the identity of its specimen (location, sample, specimen), one
// SHBG row per specimen set with the linear failure envelope when the run fitted it through that
// set's tests, the LOCA and SAMP rows the keys need, and PROJ, TRAN, UNIT, TYPE, ABBR and DICT
// as the format asks. The README's "AGS4 export" has the whole mapping.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/labels.h"
#include "export/output_file.h"
#include "export/run_export.h"

namespace kamkes {

// The identity of one test of the input, known before the run.
struct TestIdentity {
    int test = 0;
    SampleIdentity sample;
};

// What keeps the identity from keying the AGS rows, one text per fault in the messages' words:
// the project's id missing (PROJ_ID is required), a test without a location id, a depth that is
// not a decimal number of metres, a date that is not yyyy-mm-dd. Empty when nothing does.
std::vector<std::string> agsIdentityProblems(const ProjectIdentity& project,
                                             const std::vector<TestIdentity>& tests);

// The file's text; the remarks and descriptions of the program's own in the language.
std::string agsText(const RunExport& run, Lang lang);

// The file as the new file `path`, created like every export file (never over an existing file).
// Throws ExportError.
void writeAgsFile(const std::filesystem::path& path, const RunExport& run, const KeptFiles& kept,
                  Lang lang);

} // namespace kamkes
