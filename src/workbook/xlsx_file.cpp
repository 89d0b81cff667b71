#include "workbook/xlsx_file.h"

#include <algorithm>
#include <stdexcept>

#include "report/messages.h"
#include "workbook/xlsx_sheet.h"
#include "zip/zip_archive.h"

namespace kamkes {
namespace {

constexpr std::string_view kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kSheetType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr std::string_view kRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string sheetPart(std::size_t k) { return "xl/worksheets/sheet" + std::to_string(k + 1) + ".xml"; }

std::string contentTypes(std::size_t sheets) {
    std::string x(kXmlHead);
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    for (std::size_t k = 0; k < sheets; ++k) {
        x += "<Override PartName=\"/" + sheetPart(k) + "\" ContentType=\"";
        x += kSheetType;
        x += "\"/>";
    }
    x += "</Types>";
    return x;
}

std::string packageRelations() {
    std::string x(kXmlHead);
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"";
    x += kRelations;
    x += "/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "<Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
         "Target=\"docProps/core.xml\"/></Relationships>";
    return x;
}

// The document's time of creation and change: the run's time, as the run stamps it elsewhere.
std::string coreProperties(std::string_view created) {
    std::string x(kXmlHead);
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

// A sheet's name in a reference: always quoted, a quote in it doubled.
std::string quotedSheetName(std::string_view name) {
    std::string q = "'";
    for (char c : name) {
        if (c == '\'') q += '\'';
        q += c;
    }
    return q + "'";
}

std::string workbookPart(const Workbook& wb) {
    std::string x(kXmlHead);
    x += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"";
    x += kRelations;
    x += "\"><bookViews><workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" windowHeight=\"9660\"/>"
         "</bookViews><sheets>";
    for (std::size_t k = 0; k < wb.sheets.size(); ++k) {
        x += "<sheet name=\"";
        appendXmlText(x, wb.sheets[k].name);
        x += "\" sheetId=\"" + std::to_string(k + 1) + "\" r:id=\"rId" + std::to_string(k + 1) + "\"/>";
    }
    x += "</sheets>";
    // The header row printed at the top of every page of every sheet.
    if (!wb.sheets.empty()) {
        x += "<definedNames>";
        for (std::size_t k = 0; k < wb.sheets.size(); ++k) {
            x += "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" + std::to_string(k) + "\">";
            appendXmlText(x, quotedSheetName(wb.sheets[k].name));
            x += "!$1:$1</definedName>";
        }
        x += "</definedNames>";
    }
    x += "</workbook>";
    return x;
}

std::string workbookRelations(std::size_t sheets) {
    std::string x(kXmlHead);
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::size_t k = 0; k < sheets; ++k) {
        x += "<Relationship Id=\"rId" + std::to_string(k + 1) + "\" Type=\"";
        x += kRelations;
        x += "/worksheet\" Target=\"worksheets/sheet" + std::to_string(k + 1) + ".xml\"/>";
    }
    x += "<Relationship Id=\"rId" + std::to_string(sheets + 1) + "\" Type=\"";
    x += kRelations;
    x += "/styles\" Target=\"styles.xml\"/></Relationships>";
    return x;
}

// The cell formats: the plain one, the header row (bold, centred, wrapped, a rule below), NaN and
// infinities aligned like the numbers around them, and a number format per count of decimals
// ("0", "0.0", "0.00", ...) up to the most any cell has.
std::string styles(const Workbook& wb) {
    int most = 0;
    for (const auto& sheet : wb.sheets) most = std::max(most, sheet.mostDecimals());
    const int formats = most + 1;
    std::string x(kXmlHead);
    x += "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts count=\"" +
         std::to_string(formats) + "\">";
    for (int d = 0; d < formats; ++d) {
        x += "<numFmt numFmtId=\"" + std::to_string(164 + d) + "\" formatCode=\"0";
        if (d > 0) x += '.' + std::string(static_cast<std::size_t>(d), '0');
        x += "\"/>";
    }
    x += "</numFmts><fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
         "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
         "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
         "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
         "<border><left/><right/><top/><bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/></border>"
         "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
         "</cellStyleXfs><cellXfs count=\"" +
         std::to_string(XlsxStyle::kFirstNumber + formats) +
         "\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
         "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\" "
         "applyAlignment=\"1\"><alignment horizontal=\"center\" wrapText=\"1\"/></xf>"
         "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\">"
         "<alignment horizontal=\"right\"/></xf>";
    for (int d = 0; d < formats; ++d) {
        x += "<xf numFmtId=\"" + std::to_string(164 + d) +
             "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>";
    }
    x += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    return x;
}

void packWorkbook(const Workbook& wb, ZipArchive& zip) {
    zip.add("[Content_Types].xml", contentTypes(wb.sheets.size()));
    zip.add("_rels/.rels", packageRelations());
    zip.add("docProps/core.xml", coreProperties(wb.createdUtc));
    zip.add("xl/workbook.xml", workbookPart(wb));
    zip.add("xl/_rels/workbook.xml.rels", workbookRelations(wb.sheets.size()));
    zip.add("xl/styles.xml", styles(wb));
    ByteBuffer sheet;
    for (std::size_t k = 0; k < wb.sheets.size(); ++k) zip.add(sheetPart(k), worksheetPart(sheet, wb.sheets[k], k == 0));
}

} // namespace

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
    writeOutputFile(target, zip.finish(), OutputMode::Create, kept);
}

} // namespace kamkes
