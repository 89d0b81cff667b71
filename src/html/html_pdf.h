// The page printed to PDF (--pdf) by a headless Chromium, the browser most readers print the page
// with: A4 as the page's print style sheet lays it out, the data file and the part at the top of
// every page, "k / n" at the bottom.
#pragma once

#include <filesystem>
#include <string>

#include "export/labels.h"
#include "export/output_file.h"
#include "export/run_export.h"

namespace kamkes {

// The Chromium on the PATH (chromium, chromium-browser); empty when there is none.
std::string findChromium();

// Prints the page of the run to the new file `file`, through `browser`: the page is written to a
// private temporary folder, printed there, and the PDF written through an OutputFile (a file of
// that name is never replaced). A browser that fails, hangs for ten minutes or writes no PDF is an
// ExportError, and no file is left.
void writePdfFile(const std::filesystem::path& file, const RunExport& run, const KeptFiles& kept, Lang lang,
                  const std::string& browser);

} // namespace kamkes
