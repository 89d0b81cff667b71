// Texts from outside the program (title lines, file names, the quoted field of an input error) in
// each output's own safe form: in the plots and the page a control character is shown by its sign,
// in the workbook it is escaped and reads back as itself, a CSV file (for programs) carries it as
// it is; a byte that is not UTF-8 never reaches a file, nor a control character the terminal.
#include <gtest/gtest.h>

#include <string>

#include "export/export_text.h"
#include "export/run_export.h"
#include "plot/svg.h"
#include "report/messages.h"
#include "report/text_encoding.h"
#include "workbook/xlsx_sheet.h"

namespace kamkes::test {
namespace {

struct Case {
    const char* what;
    std::string text;
    std::string xml;      // in a plot or the page
    std::string workbook; // a cell of the workbook
};

TEST(ExportText, PlotsPageAndWorkbookShowOrEscapeWhatTheyCannotCarry) {
    const Case cases[] = {
        {"plain", "TNSAVE (kPa)", "TNSAVE (kPa)", "TNSAVE (kPa)"},
        {"markup", "a<b & \"c\" 'd'", "a&lt;b &amp; &quot;c&quot; &apos;d&apos;", "a&lt;b &amp; &quot;c&quot; 'd'"},
        {"Turkish letters", "ŞĞÜ çığ", "ŞĞÜ çığ", "ŞĞÜ çığ"},
        {"tab and line feed stay", "a\tb\nc", "a\tb\nc", "a\tb\nc"},
        {"carriage return", "a\rb", "a\xE2\x90\x8D" "b", "a_x000D_b"},
        {"escape sequence", "\x1B[31mred", "\xE2\x90\x9B[31mred", "_x001B_[31mred"},
        {"NUL and DEL", std::string("a\0b\x7F", 4), "a\xE2\x90\x80" "b\xE2\x90\xA1", std::string("a_x0000_b\x7F")},
        {"C1 control (NEL)", "a\xC2\x85" "b", "a\xEF\xBF\xBD" "b", "a\xC2\x85" "b"},
        {"noncharacter U+FFFE", "a\xEF\xBF\xBE", "a\xEF\xBF\xBD", "a_xFFFE_"},
        {"a byte that is not UTF-8", "TAR\x98H", "TAR\xEF\xBF\xBDH", "TAR\xEF\xBF\xBDH"},
        {"U+FFFD itself stays", "\xEF\xBF\xBD", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
        {"a text that reads as the workbook's escape", "a_x0041_b _x12_", "a_x0041_b _x12_", "a_x005F_x0041_b _x12_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(xmlEscape(c.text), c.xml);
        EXPECT_TRUE(isValidUtf8(xmlEscape(c.text)));
        std::string cell;
        appendXmlText(cell, c.text);
        EXPECT_EQ(cell, c.workbook);
    }
}

TEST(ExportText, MessagesAndTheReportShowControlCharactersOfNamesAsHex) {
    EXPECT_EQ(visibleControls("o\nut\x1B[2J\x7F.out"), "o\\x0Aut\\x1B[2J\\x7F.out");
    EXPECT_EQ(visibleControls("\x80\x9E kept"), "\x80\x9E kept"); // code page 857 letters
    const msg::LanguageScope english(Lang::En);
    EXPECT_EQ(msg::line(msg::cannotCreateOutput("a\rb", "File exists")),
              "kamkes: cannot create output file 'a\\x0Db': File exists\n");
    EXPECT_EQ(msg::notANumber("THETA", "  3\x1B[2J "), "THETA: '3\\x1B[2J' is not a number");
}

TEST(ExportText, TheInputErrorOfARunIsKeptInUtf8) {
    ExportCollector c;
    // The field as a code page 857 data file has it, and as a UTF-8 one has it.
    c.inputError("d.dat:63:1: error: 'TAR\x98H: 0' is not a number");
    EXPECT_EQ(c.result().notes.inputError, "d.dat:63:1: error: 'TARİH: 0' is not a number");
    c.inputError("d.dat:63:1: error: 'TARİH: 0' is not a number");
    EXPECT_EQ(c.result().notes.inputError, "d.dat:63:1: error: 'TARİH: 0' is not a number");
}

} // namespace
} // namespace kamkes::test
