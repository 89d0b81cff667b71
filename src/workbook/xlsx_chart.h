// The charts of a workbook as DrawingML: each chart a part of its own (a scatter chart with
// lines, its series naming the cells they show and keeping a copy of their values, so that a
// reader draws them without calculating), and for every sheet with charts the drawing that
// anchors them to its cells.
#pragma once

#include <string>
#include <string_view>

#include "workbook/workbook.h"

namespace kamkes {

// The chart part of `chart`; the cells of its series are cells of `wb`'s sheets.
std::string chartPart(const Chart& chart, const Workbook& wb);

// The drawing part of a sheet with charts: chart k in the cells chartCells() gives it, through
// the drawing's relationship "rId<k+1>".
std::string drawingPart(const WorkbookSheet& sheet);

// A sheet's name as a reference names it: always quoted, a quote in it doubled.
std::string quotedSheetName(std::string_view name);

} // namespace kamkes
