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

// What keeps the identity from keying the AGS rows, in the messages' words, each at the cell it
// is about.
struct IdentityProblem {
    int test = 0;                                 // 0: the project
    std::string SampleIdentity::*field = nullptr; // the test's cell; nullptr: the project's id
    // Only an AGS file needs what is missing (the project id, the location ids); the other
    // problems are the identity contradicting itself, an error wherever it is read.
    bool missing = false;
    std::string text;
};

// The problems of an identity: the project's id missing or blank in ASCII (PROJ_ID is
// required), a test without a location id; an id that ASCII writes blank; two ids that ASCII
// writes alike; a depth that is not a decimal number of metres, or negative, or a specimen above
// the top of its sample; two depths that the file's two decimals make one; a sample id given to
// two samples (another location, reference, type or top); a specimen with two depths; a date
// that is not yyyy-mm-dd. Empty when nothing keeps the rows from being keyed.
std::vector<IdentityProblem> agsIdentityProblems(const ProjectIdentity& project,
                                                 const std::vector<TestIdentity>& tests);

// The file's text; the remarks and descriptions of the program's own in the language.
std::string agsText(const RunExport& run, Lang lang);

// The file as the new file `path`, created like every export file (never over an existing file).
// Throws ExportError.
void writeAgsFile(const std::filesystem::path& path, const RunExport& run, const KeptFiles& kept,
                  Lang lang);

} // namespace kamkes
