// The page of a run for people: one self-contained HTML5 document (style sheet inside, the plots
// as inline SVG, no script, nothing fetched), printable on A4. The summary of every test first,
// then each test with its parameters, curves and readings, then the failure envelopes.
#pragma once

#include <filesystem>
#include <string>

#include "export/labels.h"
#include "export/output_file.h"
#include "export/run_export.h"
#include "html/html_doc.h"

namespace kamkes {

// The header names the program, the files and the time of the run's provenance.
std::string htmlPage(const RunExport& run, Lang lang);
// The same page handed to `sink` in pieces as it is written, for a file: the megabytes of a large
// run never sit in memory at once.
void writeHtmlPage(const RunExport& run, Lang lang, const HtmlDoc::Sink& sink);

// The page as the new file `file`: a file of that name is never replaced. Throws ExportError.
void writeHtmlFile(const std::filesystem::path& file, const RunExport& run, const KeptFiles& kept,
                   Lang lang);

} // namespace kamkes
