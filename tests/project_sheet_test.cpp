// The project sheet of an input workbook: every item the catalogue names is written by the
// workbook's writer, read back by the reader as typed, and a date of issue that is no date is an
// error at its cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "convert/converters.h"
#include "convert/input_book.h"
#include "export/identity_fields.h"
#include "input/data_file.h"
#include "input/input_error.h"
#include "spreadsheet/book_source.h"

namespace kamkes {
namespace {

// Enough of a data file for bookOfSource to build an InputBook. These tests use it only as a book
// to attach a project identity to.
constexpr char kData[] =
    "       1       0       1       0       0       0      .3\n"
    "      .6     1.9    4.34    6.14            23.4    1.73\n"
    "    12.5  2.8125      0.      0.      0.      0.      0.      0.\n"
    "PROJECT SHEET\n\n\n"
    "     35.      0.     31.    15.7    60.4   1.826     17.    7.61      0.\n"
    "      0.    2.12     2.8     0.8      3.     1.5      2.    60.4      0.\n"
    "     -1.      2.      0.\n"
    " 10   0     720     130     420     750     181\n"
    "      3     700     138     410     750     221\n";

InputBook bookWith(const ProjectIdentity& project) {
    // The size leaves out the literal's terminating NUL so it is not read as data. fmemopen's
    // parameter is not const, hence the cast, and the stream is opened for reading only.
    std::FILE* fp = fmemopen(const_cast<char*>(kData), sizeof kData - 1, "rb");
    DataFile data(fp, "d.dat");
    InputBook book = bookOfSource(data);
    // The project is replaced after reading, so the identity that gets written comes from the
    // argument alone.
    book.project = project;
    return book;
}

ProjectIdentity everyItem() {
    ProjectIdentity p;
    int k = 0;
    for (const ProjectField& f : projectFields()) {
        // Each item gets its own numbered text with Turkish letters, so a swapped item or a lost
        // non-ASCII byte shows up. Date items get a well-formed date, since anything else is an
        // error, as the next test shows.
        p.*(f.member) = f.text == ProjectField::Text::Date ? "2026-12-15" : "value " + std::to_string(++k) + " ğüşİ";
    }
    return p;
}

TEST(ProjectSheet, EveryItemIsWrittenAndReadBackAsTyped) {
    for (const Lang lang : {Lang::Tr, Lang::En}) {
        const ProjectIdentity given = everyItem();
        // The book is written in each language and read back from the written workbook.
        WorkbookSource read("b.xlsx", inputBookXlsx(bookWith(given), lang, 0));
        for (const ProjectField& f : projectFields()) {
            EXPECT_EQ(read.project().*(f.member), given.*(f.member)) << f.key;
        }
        // None given: every item empty.
        WorkbookSource none("b.xlsx", inputBookXlsx(bookWith({}), lang, 0));
        // An empty identity must come back empty, with no item filled in by the writer or the
        // reader.
        EXPECT_TRUE(none.project().empty());
    }
}

TEST(ProjectSheet, ADateOfIssueThatIsNoDateIsAnErrorAtItsCell) {
    // The three bad dates are a day-first order, a thirteenth month, and no date at all.
    for (const char* bad : {"15.12.2026", "2026-13-01", "soon"}) {
        ProjectIdentity p;
        p.issueDate = bad;
        try {
            WorkbookSource read("b.xlsx", inputBookXlsx(bookWith(p), Lang::En, 0));
            ADD_FAILURE() << bad << " was read";
        } catch (const InputError& e) {
            const std::string said = e.what();
            // The message must name a cell in column B of the project sheet and quote the rejected
            // text.
            EXPECT_NE(said.find("project!B"), std::string::npos) << said;
            EXPECT_NE(said.find(std::string("'") + bad + "'"), std::string::npos) << said;
        }
    }
}

} // namespace
} // namespace kamkes
