/*
 * Writes the DrawingML of charts and of the drawings that place them on a sheet. chartPart builds
 * one chart: a rich title of title, subtitle and notes, then an optional hand-placed plot area.
 * After that come a scatter chart of series, each of which refers to cells with a cached copy or
 * carries literal numbers, then two crossing value axes and a legend. Within one chart,
 * ChartValuesMarkup writes the markup of a cell range once and repeats it for later series.
 * drawingPart anchors chart k to its cells and to relationship rId<k+1>, which the package must
 * define in the same order.
 */
#include "workbook/xlsx_chart.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <utility>
#include <vector>

#include "workbook/xlsx_sheet.h"

namespace kamkes {
namespace {

constexpr std::string_view kChartNs = "http://schemas.openxmlformats.org/drawingml/2006/chart";
constexpr std::string_view kMainNs = "http://schemas.openxmlformats.org/drawingml/2006/main";

// Axis identifiers, unique within a chart.
constexpr std::string_view kXAxis = "10", kYAxis = "20";

// DrawingML lengths are English metric units: 12700 to the point.
std::string emu(double points) { return std::to_string(static_cast<long>(std::lround(points * 12700.0))); }


void appendText(std::string& x, std::string_view text) { appendXmlText(x, text); }

// A paragraph of rich text in a title.
void appendParagraph(std::string& x, std::string_view text, int hundredths, bool bold) {
    // The same size and weight go to the paragraph's default and to its run.
    const std::string run = "sz=\"" + std::to_string(hundredths) + "\" b=\"" + (bold ? "1" : "0") + "\"";
    x += "<a:p><a:pPr><a:defRPr " + run + "/></a:pPr><a:r><a:rPr " + run + "/><a:t>";
    appendText(x, text);
    x += "</a:t></a:r></a:p>";
}

// A title of paragraphs: the first in `hundredths` of a point, the others smaller.
void appendTitle(std::string& x, const std::vector<std::string_view>& lines, int hundredths, bool bold, bool upright) {
    x += "<c:title><c:tx><c:rich>";
    // An upright title is turned by -5400000, that is -90° in 60000ths of a degree, to read bottom
    // to top beside the y axis.
    x += upright ? "<a:bodyPr rot=\"-5400000\" vert=\"horz\"/>" : "<a:bodyPr/>";
    x += "<a:lstStyle/>";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The first line takes the given size and weight. The others take three quarters of it,
        // not bold: 1000 gives 750, that is 7.5 pt. Empty lines after the first are dropped.
        if (k == 0) appendParagraph(x, lines[k], hundredths, bold);
        else if (!lines[k].empty()) appendParagraph(x, lines[k], hundredths * 3 / 4, false);
    }
    x += "</c:rich></c:tx><c:overlay val=\"0\"/></c:title>";
}

void appendLine(std::string& x, double points, std::string_view colour, std::string_view dash) {
    x += "<a:ln w=\"" + emu(points) + "\" cap=\"rnd\"><a:solidFill><a:srgbClr val=\"";
    x += colour;
    x += "\"/></a:solidFill><a:prstDash val=\"";
    x += dash;
    x += "\"/><a:round/></a:ln>";
}

void appendPoint(std::string& x, std::size_t idx, std::string_view value) {
    char digits[24];
    // 24 characters hold any 64-bit index (at most 20 digits).
    const auto end = std::to_chars(digits, digits + sizeof digits, idx).ptr;
    x += "<c:pt idx=\"";
    x.append(digits, end);
    x += "\"><c:v>";
    x += value;
    x += "</c:v></c:pt>";
}

// The values along one axis: the cells' reference and a copy of their numbers, or the chart's own
// numbers. A cell that holds no number (empty, or the text of a value that is not finite) has no
// point, and the line has a gap there.
void appendValues(std::string& x, const ChartValues& v, const Workbook& wb) {
    if (!v.fromCells) {
        // The count includes the numbers skipped below. Each point keeps its index k, so a skipped
        // value leaves a gap rather than shifting later points.
        x += "<c:numLit><c:formatCode>General</c:formatCode><c:ptCount val=\"" + std::to_string(v.numbers.size()) + "\"/>";
        char digits[32];
        for (std::size_t k = 0; k < v.numbers.size(); ++k) {
            if (!std::isfinite(v.numbers[k])) continue;
            // With no format given, to_chars writes the shortest text that reads back as the same
            // float.
            const auto end = std::to_chars(digits, digits + sizeof digits, v.numbers[k]).ptr;
            appendPoint(x, k, std::string_view(digits, static_cast<std::size_t>(end - digits)));
        }
        x += "</c:numLit>";
        return;
    }
    const CellColumn& c = v.cells;
    // at() throws std::out_of_range for a sheet index beyond the workbook.
    const ExportTable& table = wb.sheets.at(c.sheet).table;
    std::string column = "$"; // built in steps: g++ 12 warns wrongly of "$" + a temporary
    column += columnLetters(c.column);
    column += '$';
    x += "<c:numRef><c:f>";
    // Body rows are 0-based and the header takes row 1, so row r is sheet row r + 2: first 0 and
    // last 9 give rows 2 to 11.
    std::string reference = quotedSheetName(table.name) + "!" + column + std::to_string(c.first + 2);
    // A single cell is written without a range.
    if (c.last != c.first) reference += ":" + column + std::to_string(c.last + 2);
    appendText(x, reference);
    x += "</c:f><c:numCache><c:formatCode>General</c:formatCode><c:ptCount val=\"" +
         std::to_string(c.last - c.first + 1) + "\"/>";
    CellText cell;
    // Rows past the table's end, and rows shorter than the column, get no point.
    for (std::size_t r = c.first; r <= c.last && r < table.rowCount(); ++r) {
        if (c.column >= table.rowSize(r)) continue;
        table.cell(r, c.column, cell);
        // The point's index is relative to the range's first row, matching the count above.
        if (cell.numeric()) appendPoint(x, r - c.first, cell.text());
    }
    x += "</c:numCache></c:numRef>";
}

// Values given as the chart's own numbers never match, so they are written in full each time.
bool sameCells(const ChartValues& a, const ChartValues& b) {
    return a.fromCells && b.fromCells && a.cells.sheet == b.cells.sheet && a.cells.column == b.cells.column &&
           a.cells.first == b.cells.first && a.cells.last == b.cells.last;
}

// The values of the series of one chart, each set of cells written once: the curves of a chart
// share their abscissae.
class ChartValuesMarkup {
public:
    // done_ keeps pointers to the ChartValues seen, so those series must outlive this object;
    // chartPart keeps both within one call. Lookup is a linear scan.
    explicit ChartValuesMarkup(const Workbook& wb) : wb_(wb) {}
    void append(std::string& x, const ChartValues& v) {
        for (const auto& [values, markup] : done_) {
            if (sameCells(*values, v)) {
                x += markup;
                return;
            }
        }
        std::string markup;
        appendValues(markup, v, wb_);
        x += markup;
        // Only cell ranges are remembered.
        if (v.fromCells) done_.emplace_back(&v, std::move(markup));
    }

private:
    const Workbook& wb_;
    std::vector<std::pair<const ChartValues*, std::string>> done_;
};

void appendSeries(std::string& x, const ChartSeries& s, std::size_t k, ChartValuesMarkup& values) {
    // idx and order are both k, the index chartPart uses to delete a series' legend entry.
    const std::string n = std::to_string(k);
    x += "<c:ser><c:idx val=\"" + n + "\"/><c:order val=\"" + n + "\"/><c:tx><c:v>";
    appendText(x, s.name);
    x += "</c:v></c:tx><c:spPr>";
    // A width of 0 writes no line, leaving only the markers.
    if (s.lineWidth > 0.0) appendLine(x, s.lineWidth, s.colour, s.dash);
    else x += "<a:ln><a:noFill/></a:ln>";
    x += "</c:spPr><c:marker><c:symbol val=\"";
    x += s.marker;
    x += "\"/>";
    // With no marker, no size or outline is written.
    if (std::string_view(s.marker) != "none") {
        // open markers: a point under another stays seen
        x += "<c:size val=\"" + std::to_string(s.markerSize) + "\"/><c:spPr><a:noFill/>";
        appendLine(x, 1.25, s.colour, "solid");
        x += "</c:spPr>";
    }
    x += "</c:marker>";
    // The labels show only the series' name, 8 pt in its colour, to the right of each point;
    // chartPart removes the series from the legend.
    if (s.nameOnPoints) {
        x += "<c:dLbls><c:spPr><a:noFill/><a:ln><a:noFill/></a:ln></c:spPr><c:txPr><a:bodyPr/><a:lstStyle/><a:p>"
             "<a:pPr><a:defRPr sz=\"800\"><a:solidFill><a:srgbClr val=\"";
        x += s.colour;
        x += "\"/></a:solidFill></a:defRPr></a:pPr><a:endParaRPr lang=\"en-US\"/></a:p></c:txPr><c:dLblPos val=\"r\"/>"
             "<c:showLegendKey val=\"0\"/><c:showVal val=\"0\"/><c:showCatName val=\"0\"/><c:showSerName val=\"1\"/>"
             "<c:showPercent val=\"0\"/><c:showBubbleSize val=\"0\"/></c:dLbls>";
    }
    x += "<c:xVal>";
    values.append(x, s.x);
    x += "</c:xVal><c:yVal>";
    values.append(x, s.y);
    x += "</c:yVal><c:smooth val=\"0\"/></c:ser>";
}

// A value axis at the bottom (x) or the left (y), its numbers at the edge of the plot wherever the
// other axis crosses it.
std::string number(double v) {
    char buf[32];
    // Ten significant digits, so the axis bounds and plot fractions keep their precision: 0.125
    // gives "0.125".
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

void appendAxis(std::string& x, bool horizontal, std::string_view title, const std::optional<EqualScales>& equal) {
    x += "<c:valAx><c:axId val=\"";
    x += horizontal ? kXAxis : kYAxis;
    x += "\"/><c:scaling><c:orientation val=\"minMax\"/>";
    // Only equal-scale charts fix the axis bounds; other charts let the reader scale them.
    if (equal) {
        x += "<c:max val=\"" + number(horizontal ? equal->xMax : equal->yMax) + "\"/><c:min val=\"" +
             number(horizontal ? equal->xMin : equal->yMin) + "\"/>";
    }
    x += "</c:scaling><c:delete val=\"0\"/><c:axPos val=\"";
    x += horizontal ? "b" : "l";
    x += "\"/><c:majorGridlines><c:spPr>";
    appendLine(x, 0.5, "D9D9D9", "solid");
    x += "</c:spPr></c:majorGridlines>";
    appendTitle(x, {title}, 800, false, !horizontal);
    x += "<c:numFmt formatCode=\"General\" sourceLinked=\"0\"/><c:majorTickMark val=\"out\"/>"
         "<c:minorTickMark val=\"none\"/><c:tickLblPos val=\"low\"/><c:spPr>";
    appendLine(x, 0.75, "808080", "solid");
    x += "</c:spPr><c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz=\"800\"/></a:pPr><a:endParaRPr lang=\"en-US\"/>"
         "</a:p></c:txPr><c:crossAx val=\"";
    x += horizontal ? kYAxis : kXAxis;
    x += "\"/><c:crosses val=\"autoZero\"/><c:crossBetween val=\"midCat\"/>";
    // The same major unit on both axes makes the gridlines equal squares.
    if (equal) x += "<c:majorUnit val=\"" + number(equal->major) + "\"/>";
    x += "</c:valAx>";
}

} // namespace

// "Tests 'A'" becomes "'Tests ''A'''".
std::string quotedSheetName(std::string_view name) {
    std::string q = "'";
    for (char c : name) {
        if (c == '\'') q += '\'';
        q += c;
    }
    return q + "'";
}

std::string chartPart(const Chart& chart, const Workbook& wb) {
    std::string x(kXmlDeclaration);
    x.reserve(4096 + chart.series.size() * 2048);
    x += "<c:chartSpace xmlns:c=\"";
    x += kChartNs;
    x += "\" xmlns:a=\"";
    x += kMainNs;
    x += "\" xmlns:r=\"";
    x += kRelationshipsNs;
    x += "\"><c:date1904 val=\"0\"/><c:roundedCorners val=\"0\"/><c:chart>";
    // The title's lines are the title, the subtitle, then each note. appendTitle drops those after
    // the first that are empty.
    std::vector<std::string_view> title{chart.title, chart.subtitle};
    title.insert(title.end(), chart.notes.begin(), chart.notes.end());
    appendTitle(x, title, 1000, true, false);
    x += "<c:autoTitleDeleted val=\"0\"/><c:plotArea>";
    // The edge mode makes x and y the inner plot area's top-left corner and w and h its size, all
    // as fractions of the chart.
    if (const auto& e = chart.equal) {
        x += "<c:layout><c:manualLayout><c:layoutTarget val=\"inner\"/><c:xMode val=\"edge\"/><c:yMode val=\"edge\"/>"
             "<c:x val=\"" + number(e->x) + "\"/><c:y val=\"" + number(e->y) + "\"/><c:w val=\"" + number(e->w) +
             "\"/><c:h val=\"" + number(e->h) + "\"/></c:manualLayout></c:layout>";
    } else {
        x += "<c:layout/>";
    }
    x += "<c:scatterChart><c:scatterStyle val=\"lineMarker\"/>"
         "<c:varyColors val=\"0\"/>";
    // A new cache per chart: a cell range is written out again in every chart that uses it.
    ChartValuesMarkup values(wb);
    for (std::size_t k = 0; k < chart.series.size(); ++k) appendSeries(x, chart.series[k], k, values);
    x += "<c:axId val=\"";
    x += kXAxis;
    x += "\"/><c:axId val=\"";
    x += kYAxis;
    x += "\"/></c:scatterChart>";
    appendAxis(x, true, chart.xTitle, chart.equal);
    appendAxis(x, false, chart.yTitle, chart.equal);
    x += "</c:plotArea><c:legend><c:legendPos val=\"";
    // Envelope charts keep their legend to the right so the plot area keeps its placed fractions;
    // the others put it below.
    x += chart.equal ? "r" : "b";
    x += "\"/>";
    for (std::size_t k = 0; k < chart.series.size(); ++k) {
        // Series labelled on their points are taken out of the legend by their index k.
        if (chart.series[k].nameOnPoints) x += "<c:legendEntry><c:idx val=\"" + std::to_string(k) + "\"/><c:delete val=\"1\"/></c:legendEntry>";
    }
    x += "<c:overlay val=\"0\"/><c:txPr><a:bodyPr/><a:lstStyle/><a:p>"
         "<a:pPr><a:defRPr sz=\"800\"/></a:pPr><a:endParaRPr lang=\"en-US\"/></a:p></c:txPr></c:legend>"
         "<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart></c:chartSpace>";
    return x;
}

// Returns the drawing part that anchors each of a sheet's charts to cells given by chartCells.
std::string drawingPart(const WorkbookSheet& sheet) {
    std::string x(kXmlDeclaration);
    x += "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" xmlns:a=\"";
    x += kMainNs;
    x += "\">";
    const auto marker = [&](const char* tag, int column, int row) {
        x += "<xdr:";
        x += tag;
        x += "><xdr:col>" + std::to_string(column) + "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" +
             std::to_string(row) + "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:";
        x += tag;
        x += '>';
    };
    for (std::size_t k = 0; k < sheet.charts.size(); ++k) {
        const ChartCells at = chartCells(sheet.layout, k);
        // A chart of equal scales keeps its size in pixels whatever the font makes of the cells:
        // its plot area, placed by fractions, then holds the same kPa per pixel on both axes.
        const bool fixed = sheet.charts[k].equal.has_value();
        // A one-cell anchor fixes the top-left cell and gives the size in EMU. A two-cell anchor
        // stretches the chart from one cell to another.
        x += fixed ? "<xdr:oneCellAnchor>" : "<xdr:twoCellAnchor>";
        marker("from", at.fromColumn, at.fromRow);
        if (fixed) {
            x += "<xdr:ext cx=\"" + std::to_string(kEqualChartWidthEmu) + "\" cy=\"" +
                 std::to_string(kEqualChartHeightEmu) + "\"/>";
        } else {
            marker("to", at.toColumn, at.toRow);
        }
        // Each chart's frame gets its own id, counting up from 2.
        x += "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"" + std::to_string(k + 2) + "\" name=\"";
        appendText(x, sheet.charts[k].title);
        x += "\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><xdr:xfrm><a:off x=\"0\" y=\"0\"/>"
             "<a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic><a:graphicData uri=\"";
        x += kChartNs;
        x += "\"><c:chart xmlns:c=\"";
        x += kChartNs;
        x += "\" xmlns:r=\"";
        x += kRelationshipsNs;
        // rId<k+1> must match the relationship that packWorkbook writes for the sheet's (k+1)th
        // chart.
        x += "\" r:id=\"rId" + std::to_string(k + 1) + "\"/></a:graphicData></a:graphic></xdr:graphicFrame>"
             "<xdr:clientData/></xdr:";
        x += fixed ? "oneCellAnchor>" : "twoCellAnchor>";
    }
    x += "</xdr:wsDr>";
    return x;
}

} // namespace kamkes
