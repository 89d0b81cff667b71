/*
 * Packs a Workbook into a zip archive of Office Open XML parts. These are the content types, the
 * package relationships, the core properties, the workbook with its sheet list and defined names,
 * the workbook's relationships and the styles. Each sheet follows, and a sheet with charts also
 * gets its drawing, its chart parts and their relationships. Sheets are named by index; drawings
 * and charts are counted across the workbook with a PartNumbers. contentTypes and packWorkbook
 * must advance it in the same order, or the overrides will name parts that do not exist.
 * writeWorkbookFile turns a std::length_error raised while packing into an ExportError and writes
 * the archive as a new file.
 */
#include "workbook/xlsx_file.h"

#include <algorithm>
#include <stdexcept>

#include "report/messages.h"
#include "workbook/xlsx_chart.h"
#include "workbook/xlsx_sheet.h"
#include "zip/zip_archive.h"

namespace kamkes {
namespace {

constexpr std::string_view kSheetType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

// k is the 0-based sheet index: sheet 0 is sheet1.xml.
std::string sheetPart(std::size_t k) { return "xl/worksheets/sheet" + std::to_string(k + 1) + ".xml"; }
// Drawings and charts are 1-based; callers pre-increment their counter before naming a part.
std::string drawingPartName(std::size_t n) { return "xl/drawings/drawing" + std::to_string(n) + ".xml"; }
std::string chartPartName(std::size_t n) { return "xl/charts/chart" + std::to_string(n) + ".xml"; }

// Drawings and charts are numbered across the workbook, in the order of the sheets.
struct PartNumbers {
    std::size_t drawing = 0, chart = 0;
};

std::string relationships(std::string_view body) {
    std::string x(kXmlDeclaration);
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    x += body;
    x += "</Relationships>";
    return x;
}

// The id becomes "rId<id>", and the type is appended to the relationships namespace.
std::string relationship(std::size_t id, std::string_view type, std::string_view target) {
    std::string x = "<Relationship Id=\"rId" + std::to_string(id) + "\" Type=\"";
    x += kRelationshipsNs;
    x += '/';
    x += type;
    x += "\" Target=\"";
    x += target;
    x += "\"/>";
    return x;
}

std::string contentTypes(const Workbook& wb) {
    std::string x(kXmlDeclaration);
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    // One override per sheet, named just as packWorkbook names the sheet parts.
    for (std::size_t k = 0; k < wb.sheets.size(); ++k) {
        x += "<Override PartName=\"/" + sheetPart(k) + "\" ContentType=\"";
        x += kSheetType;
        x += "\"/>";
    }
    PartNumbers n;
    // This walks the sheets as packWorkbook does, skipping those without charts: if only the
    // second sheet has three charts, it gets drawing1 and chart1 to chart3.
    for (const auto& sheet : wb.sheets) {
        if (sheet.charts.empty()) continue;
        x += "<Override PartName=\"/" + drawingPartName(++n.drawing) +
             "\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>";
        for (std::size_t k = 0; k < sheet.charts.size(); ++k) {
            x += "<Override PartName=\"/" + chartPartName(++n.chart) +
                 "\" ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>";
        }
    }
    x += "</Types>";
    return x;
}

// rId1 points to the workbook and rId2 to the core properties.
std::string packageRelations() {
    std::string x(kXmlDeclaration);
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"";
    x += kRelationshipsNs;
    x += "/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "<Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
         "Target=\"docProps/core.xml\"/></Relationships>";
    return x;
}

// The document's time of creation and change: the run's time, as the run stamps it elsewhere.
std::string coreProperties(std::string_view created) {
    std::string x(kXmlDeclaration);
    x += "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<dc:creator>kamkes</dc:creator>"
         "<dcterms:created xsi:type=\"dcterms:W3CDTF\">";
    appendXmlText(x, created);
    x += "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">";
    appendXmlText(x, created);
    x += "</dcterms:modified></cp:coreProperties>";
    return x;
}

std::string workbookPart(const Workbook& wb) {
    std::string x(kXmlDeclaration);
    x += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"";
    x += kRelationshipsNs;
    x += "\"><bookViews><workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" windowHeight=\"9660\"/>"
         "</bookViews><sheets>";
    for (std::size_t k = 0; k < wb.sheets.size(); ++k) {
        x += "<sheet name=\"";
        appendXmlText(x, wb.sheets[k].table.name);
        // sheetId and r:id are both k+1; r:id matches workbookRelations' rId<k+1>.
        x += "\" sheetId=\"" + std::to_string(k + 1) + "\" r:id=\"rId" + std::to_string(k + 1) + "\"/>";
    }
    x += "</sheets>";
    // The range each filter covers (the programs want it named so), and the header row and key
    // columns printed on every page.
    std::string names;
    for (std::size_t k = 0; k < wb.sheets.size(); ++k) {
        const ExportTable& table = wb.sheets[k].table;
        const SheetLayout& layout = wb.sheets[k].layout;
        // A table without columns, such as the charts sheet, gets no defined names.
        if (table.columns.empty()) continue;
        const std::string sheet = quotedSheetName(table.name) + '!';
        const std::string local = " localSheetId=\"" + std::to_string(k) + "\"";
        if (layout.autoFilter) {
            names += "<definedName name=\"_xlnm._FilterDatabase\"" + local + " hidden=\"1\">";
            // The filter spans from A1 to the last column and the last body row plus the header:
            // 10 body rows end at row 11.
            appendXmlText(names, sheet + "$A$1:$" + columnLetters(table.columns.size() - 1) + "$" +
                                     std::to_string(table.rowCount() + 1));
            names += "</definedName>";
        }
        std::string titles;
        // titleColumns 2 prints columns A to B, titleRows 1 prints row 1, and both are joined by a
        // comma into one Print_Titles name.
        if (layout.titleColumns > 0) {
            const std::string last = columnLetters(static_cast<std::size_t>(layout.titleColumns) - 1);
            titles = sheet + "$A:$" + last;
        }
        if (layout.titleRows > 0) {
            if (!titles.empty()) titles += ',';
            titles += sheet + "$1:$" + std::to_string(layout.titleRows);
        }
        if (!titles.empty()) {
            names += "<definedName name=\"_xlnm.Print_Titles\"" + local + ">";
            appendXmlText(names, titles);
            names += "</definedName>";
        }
    }
    if (!names.empty()) x += "<definedNames>" + names + "</definedNames>";
    x += "</workbook>";
    return x;
}

// Worksheets take rId1 to rIdN in sheet order, and the styles take rIdN+1, after them.
std::string workbookRelations(std::size_t sheets) {
    std::string body;
    for (std::size_t k = 0; k < sheets; ++k) {
        body += relationship(k + 1, "worksheet", "worksheets/sheet" + std::to_string(k + 1) + ".xml");
    }
    body += relationship(sheets + 1, "styles", "styles.xml");
    return relationships(body);
}

// The cell formats: the plain one, the header row (bold, centred, wrapped, a rule below), NaN and
// infinities aligned like the numbers around them, the header upright, a text wrapped in its cell,
// and a number format per count of decimals ("0", "0.0", "0.00", ...) up to the most any cell
// has. The cells of the table stand at the top of their rows, beside a text of several lines.
std::string styles(const Workbook& wb) {
    // One number format for each count of decimals, 0 up to the most that any sheet's table uses.
    int most = 0;
    for (const auto& sheet : wb.sheets) most = std::max(most, sheet.table.mostDecimals());
    const int formats = most + 1;
    std::string x(kXmlDeclaration);
    x += "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts count=\"" +
         std::to_string(formats) + "\">";
    for (int d = 0; d < formats; ++d) {
        // Custom number formats are numbered from 164, above the built-in ones: 2 decimals is id
        // 166 with code "0.00".
        x += "<numFmt numFmtId=\"" + std::to_string(164 + d) + "\" formatCode=\"0";
        if (d > 0) x += '.' + std::string(static_cast<std::size_t>(d), '0');
        x += "\"/>";
    }
    // The fonts are plain and bold; the fills are the two that spreadsheet readers expect first;
    // the borders are none and a thin rule below.
    x += "</numFmts><fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
         "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
         "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
         "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
         "<border><left/><right/><top/><bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/></border>"
         "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
         "</cellStyleXfs><cellXfs count=\"" +
         std::to_string(XlsxStyle::kFirstNumber + formats) +
         "\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\">"
         "<alignment vertical=\"top\"/></xf>"
         "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\" "
         "applyAlignment=\"1\"><alignment horizontal=\"center\" vertical=\"top\" wrapText=\"1\"/></xf>"
         "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\">"
         "<alignment horizontal=\"right\" vertical=\"top\"/></xf>"
         "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\" "
         "applyAlignment=\"1\"><alignment horizontal=\"center\" vertical=\"top\" textRotation=\"90\" wrapText=\"1\"/></xf>"
         "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\">"
         "<alignment vertical=\"top\" wrapText=\"1\"/></xf>";
    // Each number-format entry follows the fixed ones in order of decimals. The count above adds
    // XlsxStyle::kFirstNumber, so the fixed entries written before these must number exactly
    // XlsxStyle::kFirstNumber.
    for (int d = 0; d < formats; ++d) {
        x += "<xf numFmtId=\"" + std::to_string(164 + d) +
             "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" applyAlignment=\"1\">"
             "<alignment vertical=\"top\"/></xf>";
    }
    x += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    return x;
}

// Adds every part to the archive. Drawings and charts are numbered as contentTypes numbered them.
void packWorkbook(const Workbook& wb, ZipArchive& zip) {
    zip.add("[Content_Types].xml", contentTypes(wb));
    zip.add("_rels/.rels", packageRelations());
    zip.add("docProps/core.xml", coreProperties(wb.createdUtc));
    zip.add("xl/workbook.xml", workbookPart(wb));
    zip.add("xl/_rels/workbook.xml.rels", workbookRelations(wb.sheets.size()));
    zip.add("xl/styles.xml", styles(wb));
    // One buffer is passed to every worksheetPart call.
    ByteBuffer sheet;
    PartNumbers n;
    for (std::size_t k = 0; k < wb.sheets.size(); ++k) {
        const WorkbookSheet& ws = wb.sheets[k];
        zip.add(sheetPart(k), worksheetPart(sheet, ws, k == 0));
        if (ws.charts.empty()) continue;
        // the sheet's drawing, and the drawing's charts
        const std::string drawing = drawingPartName(++n.drawing);
        zip.add("xl/worksheets/_rels/sheet" + std::to_string(k + 1) + ".xml.rels",
                relationships(relationship(1, "drawing", "../" + drawing.substr(3))));
        zip.add(drawing, drawingPart(ws));
        std::string charts;
        for (std::size_t c = 0; c < ws.charts.size(); ++c) {
            const std::string chart = chartPartName(++n.chart);
            // Within each drawing, chart c takes rId<c+1>, the id drawingPart gives it.
            charts += relationship(c + 1, "chart", "../" + chart.substr(3));
            zip.add(chart, chartPart(ws.charts[c], wb));
        }
        // n.drawing still holds this sheet's drawing number, as the loop only advances n.chart.
        zip.add("xl/drawings/_rels/drawing" + std::to_string(n.drawing) + ".xml.rels", relationships(charts));
    }
}

} // namespace

// Returns the whole archive in memory instead of writing a file.
std::string xlsxPackage(const Workbook& wb) {
    ZipArchive zip(wb.created);
    packWorkbook(wb, zip);
    return std::string(zip.finish());
}

void writeWorkbookFile(const std::filesystem::path& target, const Workbook& wb, const KeptFiles& kept) {
    ZipArchive zip(wb.created);
    try {
        packWorkbook(wb, zip);
    } catch (const std::length_error&) {
        throw ExportError(msg::cannotWrite(target.string(), msg::workbookTooLarge()));
    }
    // The archive is only written after packing has succeeded, in Create mode, with `kept` passed
    // on.
    writeOutputFile(target, zip.finish(), OutputMode::Create, kept);
}

} // namespace kamkes
