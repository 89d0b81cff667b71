// The plots of a run as files: one per evaluated test and one of the failure envelopes.
#pragma once

#include <filesystem>

#include "export/export_folder.h"
#include "export/labels.h"
#include "export/run_export.h"

namespace kamkes {

// test-NN.svg for every evaluated test and envelope.svg when the envelope analysis ran, by name.
NamedFiles plotFiles(const RunExport& run, Lang lang);

// The files above in the folder, their texts in the language. Throws ExportError.
void writePlotFiles(const std::filesystem::path& dir, const RunExport& run, const KeptFiles& kept,
                    Lang lang = Lang::Tr);

} // namespace kamkes
