// An input workbook to write (.xlsx): the project's identity, one row per test and one per reading,
// each cell a number (its text as the file keeps it), a text, or nothing; and the workbook's
// markup around them: three header rows from the record catalogue, frozen, data validation for
// the code fields and counts, and a sheet that explains how to fill it in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/labels.h"
#include "record/identity.h"

namespace kamkes {

struct BookCell {
    enum class Kind { None, Number, Text };
    Kind kind = Kind::None;
    std::string text; // Number: a decimal number as XML Schema writes a double; Text: UTF-8
};

struct InputBook {
    ProjectIdentity project;
    // One row per test, a cell per column of bookTestColumns(); one row per reading, a cell per
    // column of bookReadingColumns().
    std::vector<std::vector<BookCell>> tests;
    std::vector<std::vector<BookCell>> readings;
};

// The bytes of the workbook, its sheets named and explained in `lang`; `modified` (seconds since
// 1970) stamps the ZIP members.
std::string inputBookXlsx(const InputBook& book, Lang lang, std::int64_t modified);

} // namespace kamkes
