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
};

// The envelope charts (when the run fitted envelopes), then one chart per evaluated test.
std::vector<Chart> runCharts(const RunExport& run, Lang lang, const ChartSources& at);

} // namespace kamkes
