/*
 * Collects a run's plots as named SVG texts. It makes one per test, one for the file's envelope
 * when the run has one, and one per specimen set with an entering test. writePlotFiles hands that
 * list, with the kept files, to writeExportFolder as the plots export.
 */
#include "plot/plot_files.h"

#include "export/export_names.h"
#include "plot/envelope_plot.h"
#include "plot/shear_test_plot.h"

namespace kamkes {

NamedFiles plotFiles(const RunExport& run, Lang lang) {
    NamedFiles files;
    for (const auto& t : run.tests) files.emplace_back(testPlotName(t.number), testPlotSvg(t, lang, &run));
    if (run.envelope) files.emplace_back(kEnvelopePlotName, envelopePlotSvg(*run.envelope, lang, &run));
    // One plot per specimen set that has a test in its envelope.
    for (const SpecimenSet& s : specimenSets(run)) {
        if (s.entering() > 0) files.emplace_back(setPlotName(s.number), setEnvelopePlotSvg(s, run, lang));
    }
    return files;
}

void writePlotFiles(const std::filesystem::path& dir, const RunExport& run, const KeptFiles& kept,
                    Lang lang) {
    writeExportFolder(dir, ExportKind::Plots, plotFiles(run, lang), kept);
}

} // namespace kamkes
