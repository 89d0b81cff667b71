// A workbook: the tables of a run as sheets, with how each is viewed and printed and the charts
// drawn over it, written as an Office Open XML file by xlsx_file.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/export_table.h"

namespace kamkes {

// How a sheet is viewed and printed. The widths of its columns, the height of its header row, the
// orientation of its pages and how many pages its columns are spread over follow from its cells.
struct SheetLayout {
    int frozenRows = 1;     // kept in view at the top: the header row
    int frozenColumns = 0;  // kept in view at the left: the columns that name a row
    bool autoFilter = true; // filter buttons on the header row, over every row of the table
    int titleRows = 1;      // printed at the top of every page
    int titleColumns = 0;   // printed at the left of every page
    // Page header and footer in the spreadsheet's codes (&L &C &R the three parts, &P the page,
    // &N the pages, &A the sheet's name; a literal & doubled); empty for none.
    std::string header, footer;
    // A sheet of charts: no table; the charts `chartsAcross` to a row, two rows of charts to a
    // page.
    int chartsAcross = 0;

    // The layout of a table: its header row frozen and printed on every page, its key columns
    // too, a filter over it.
    static SheetLayout of(const ExportTable& table);
};

// The cells of one column of a sheet's table: rows `first` to `last` of its body (0-based, the
// header row not counted).
struct CellColumn {
    std::size_t sheet = 0; // index into Workbook::sheets
    std::size_t column = 0;
    std::size_t first = 0, last = 0;
};

// The values of a chart's series along one axis: cells of a sheet, or numbers of the chart's own
// (a fitted line). A chart keeps a copy of what it shows, so that a reader draws it without
// calculating: read from the same cells.
struct ChartValues {
    bool fromCells = false;
    CellColumn cells;
    std::vector<float> numbers; // when not from cells; a value that is not finite is left out
};

struct ChartSeries {
    std::string name;
    ChartValues x, y;
    const char* colour = "000000"; // RRGGBB
    double lineWidth = 1.5;        // points; 0: markers only
    const char* dash = "solid";    // a preset dash of DrawingML: "solid", "dash", "sysDot", ...
    const char* marker = "none";   // "circle", "square", "diamond", "triangle", "none"
    int markerSize = 5;
    bool nameOnPoints = false; // its name written beside its points (a test's number), not in the legend
};

// The size of a chart of equal scales: 544 × 320 pixels in EMU (9525 to a pixel), the block of
// cells of the other charts in the common font.
inline constexpr long long kEqualChartWidthEmu = 544LL * 9525, kEqualChartHeightEmu = 320LL * 9525;

// Axes of one scale: a kPa of σ as long as a kPa of τ. The plot area is placed by hand (fractions
// of the chart) and each axis spans what that area holds at the common scale.
struct EqualScales {
    double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0, major = 1.0;
    double x = 0.0, y = 0.0, w = 1.0, h = 1.0; // the plot area inside the chart
};

// A scatter chart with lines, its axes titled; notes of what it cannot draw under its title.
struct Chart {
    std::string title, subtitle;
    std::vector<std::string> notes;
    std::string xTitle, yTitle;
    std::vector<ChartSeries> series;
    std::optional<EqualScales> equal; // the envelope charts
};

struct WorkbookSheet {
    ExportTable table;
    SheetLayout layout;
    std::vector<Chart> charts; // in reading order, `layout.chartsAcross` to a row
};

struct Workbook {
    // The run's time, stamped into the document properties and the archive's members.
    std::int64_t created = 0; // seconds since 1970 (UTC)
    std::string createdUtc;   // the same in ISO 8601, "2026-12-14T21:50:45Z"
    std::vector<WorkbookSheet> sheets;

    // Appends a table with the layout of a table; returns its index.
    std::size_t add(ExportTable table);
};

} // namespace kamkes
