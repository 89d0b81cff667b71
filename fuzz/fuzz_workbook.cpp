// Fuzz target: the input workbook's reader and the run on what it reads. The first byte chooses
// what the rest is: the whole file (the ZIP container itself), or one part of a small valid
// workbook whose other parts stay as they are (the tests, readings or project sheet, the workbook,
// its formats, its relationships, its shared strings), or the content of an OpenDocument
// spreadsheet; the parts are
// put in a ZIP container here, so that the mutations reach the XML and the cells rather than end
// at a checksum. A run must end with the report or with an input error; anything else (a crash, a
// sanitizer report, a hang, a runaway allocation, an export that is not well-formed: every export of
// the run is built and checked as in fuzz_data_file.cpp, with the texts the workbook's cells
// gave) is a finding. The run is the program's run in memory (driver/memory_run.h); a whole file
// that is not a ZIP container is read as a data file there, as the program reads it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "convert/converters.h"
#include "convert/input_book.h"
#include "driver/memory_run.h"
#include "export_form.h"
#include "input/data_file.h"
#include "zip/zip_archive.h"
#include "zip/zip_reader.h"

namespace {

// Two tests, the second entered at its title lines, with three readings each.
constexpr char kData[] =
    "      0.      1.      3.      0.      0.      0.      .3\n"
    "     0.6     1.9    4.34    6.14            23.4    1.73\n"
    "                    .001    .001                                 .000254\n"
    "FUZZ 1\n\n\n"
    "     35.      0.     31.    15.7    60.4   1.826     17.    7.61      0.\n"
    "      0.    2.12     2.8     0.8      3.     1.5      2.    60.4      0.\n"
    "     -1.      3.      0.\n"
    " 10   0     720     130     420     750     181\n"
    "      3     700     138     410     750     221\n"
    "      6     680     146     400     750     261\n"
    "FUZZ 2\n\n\n"
    "     35.      0.     31.    15.7    60.4   1.826     17.    7.61      0.\n"
    "      0.    2.12     2.8     0.8      3.     1.5      2.    60.4      0.\n"
    "      1.      3.      0.\n"
    " 11   0     719     126     424     750     180\n"
    "      3     700     131     410     750     240\n"
    "      6     680     136     399     750     300\n";

const std::string& baseBook() {
    static const std::string book = [] {
        std::FILE* fp = fmemopen(const_cast<char*>(kData), sizeof kData - 1, "rb");
        kamkes::DataFile data(fp, "FUZZ.DAT");
        return kamkes::inputBookXlsx(kamkes::bookOfSource(data), kamkes::Lang::Tr, 0);
    }();
    return book;
}

constexpr const char* kParts[] = {
    "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml",
    "xl/workbook.xml",          "xl/styles.xml",            "xl/_rels/workbook.xml.rels",
    nullptr,                    "xl/sharedStrings.xml",
};

// The shared strings every book is given (its sheets write their texts inline): a sheet that a
// mutation points at them, and the part itself, reach the reader of shared strings.
constexpr char kSharedStrings[] =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>BH_x002D_1</t></si>"
    "<si><r><t>_x005F_x0041_</t></r><r><t>1</t></r></si><si/></sst>";

std::string withPart(std::string_view part, std::string_view bytes) {
    kamkes::ZipReader base{std::string(baseBook())};
    kamkes::ZipArchive zip(0);
    for (const std::string& name : base.names()) {
        std::string b = name == part ? std::string(bytes) : base.read(name);
        if (name == "xl/_rels/workbook.xml.rels" && name != part) {
            b.insert(b.rfind("</Relationships>"),
                     "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>");
        }
        zip.add(name, b);
    }
    const std::string_view shared = part == kParts[7] ? bytes : std::string_view(kSharedStrings);
    zip.add(kParts[7], std::string(shared));
    return std::string(zip.finish());
}

std::string odsOf(std::string_view content) {
    kamkes::ZipArchive zip(0);
    zip.add("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    zip.add("content.xml", content);
    return std::string(zip.finish());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    const unsigned mode = bytes[0] % 9;
    std::string file;
    if (mode == 0) {
        file = rest;
    } else if (mode == 7) {
        file = odsOf(rest);
    } else {
        file = withPart(kParts[mode - 1], rest);
    }
    kamkes::MemoryRunRequest q;
    q.dataName = "FUZZ.xlsx";
    q.dataBytes = std::move(file);
    q.reportName = "FUZZ.OUT";
    q.runSeconds = 1767225600; // 2026-01-01T00:00:00Z
    // A clear input error is one of the two proper ends of a run.
    const kamkes::MemoryRunResult result = kamkes::runInMemory(q);
    if (!result.run) return 0; // the workbook could not be opened: a message, no report
    if (const std::string f = kamkes::form::exportsFault(*result.run, kamkes::Lang::Tr, true, true); !f.empty()) {
        std::fprintf(stderr, "an export is not well-formed: %s\n", f.c_str());
        std::abort();
    }
    return 0;
}
