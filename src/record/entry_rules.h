// What a cell of the input workbook may hold, column by column: a code field's values with their
// meanings, a number's range (what cannot be, and what is unusual), and the default the program
// puts in place of a blank. The template's data validation, its input prompts, the shading of
// unusual values and the how-to sheet's table of columns are all made from here; a new column of
// the workbook gets its rule by one line in src/record/entry_rules.cpp.
#pragma once

#include <span>
#include <string_view>

namespace kamkes {

// One value of a code field and what it selects.
struct CodeValue {
    const char* value; // as typed: "0", "1", "-1"
    const char* meaningTr;
    const char* meaningEn;
};

struct EntryRule {
    enum class Kind {
        Codes,  // one of `codes`
        Number, // a decimal number within [least, most]
        Whole,  // a whole number within [least, most]
        Date,   // a date (yyyy-mm-dd)
        Text,   // free text of at most `most` characters (0: any length)
        List,   // text, one of a list that the workbook's writer supplies (the sample types'
                // codes, the words of a choice)
    };
    const char* column; // a field's name ("ALFN"), or the label key of another column
    Kind kind;
    double least = 0;   // Number, Whole: below is impossible; Text: unused
    double most = 0;    // Number, Whole: above is impossible; Text: the most characters
    double usualLeast = 0; // Number: a value outside [usualLeast, usualMost] is unusual (a slip
    double usualMost = 0;  // of unit or digit?); both 0: no usual range
    const char* fallback = ""; // the value the program puts for a blank cell, pre-filled
    std::span<const CodeValue> codes{};

    bool hasUsualRange() const { return usualLeast != 0 || usualMost != 0; }
};

// The rule of a column by its field's name or label key; nullptr when it has none.
const EntryRule* entryRule(std::string_view column);
std::span<const EntryRule> entryRules();

} // namespace kamkes
