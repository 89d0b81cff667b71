// The charts of a run's workbook: τ against UBAR of every evaluated test, and the failure
// envelopes on the true shear plane (the collected stresses at the peak and at the end of the
// tests with the lines fitted through them). Every series shows cells of the workbook's sheets.
#pragma once

#include <cstddef>
#include <vector>

#include "export/labels.h"
#include "export/run_export.h"
#include "workbook/workbook.h"

namespace kamkes {

// The fitted envelopes drawn as lines: normal stresses from 0 to a tenth beyond the largest
// collected one, and the shear stress of each envelope the run fitted with finite parameters,
// at the peak and at the end of the tests.
ExportTable envelopeLinesTable(const EnvelopeSnapshot& e, Lang lang);

// Where the charts find their cells: the sheets of the readings (readingsTable()), of the
// collected values (collectedTable()) and of the envelopes' lines (envelopeLinesTable()).
struct ChartSources {
    std::size_t readings = 0;
    std::size_t collected = 0;
    std::size_t lines = 0;
    std::size_t setPoints = 0; // setPointsTable()
    std::size_t setLines = 0;  // setLinesTable()
};

// The tests of every specimen set, one row each: σ and τ on the true shear plane at the peak and
// at the end of the test, and why it does not enter the set's envelope (or that its peak is a
// lower bound). The sets' charts show its cells.
ExportTable setPointsTable(const RunExport& run, Lang lang);

// The lines of the sets' own fits drawn in their charts: τ at 25 normal stresses across each chart.
ExportTable setLinesTable(const RunExport& run, Lang lang);

// The envelope charts of all tests of the file (when the run fitted envelopes), those of each
// specimen set, then one chart per evaluated test. Every envelope chart has one scale on both
// axes and its tests' numbers beside their points.
std::vector<Chart> runCharts(const RunExport& run, Lang lang, const ChartSources& at);

} // namespace kamkes
