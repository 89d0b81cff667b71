// What the names of the outputs mean: every quantity of every table once, with its unit, its
// meaning and its sign convention in the language, and the rules an engineer needs to read the
// tables (how the peak and the end of test are chosen, what the marked rows are). The names and
// units come from the table catalogue and the parameter list, the words from the labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/labels.h"

namespace kamkes {

struct GlossaryEntry {
    std::string_view name;
    std::string_view unit;    // as the report writes it (UTF-8); unitLabel() gives it in a language
    std::string_view meaning; // in the language
    std::string_view sign;    // its sign convention in the language; empty when the sign says nothing
};

// The quantities of the result tables, of the peak and end-of-test table, of the envelope analysis
// and its diagnostics, of the data check, and the parameters, in that order, each once.
std::vector<GlossaryEntry> glossary(Lang lang);

// The meaning of a quantity with its sign convention, for the title of a column header; empty for
// a name the glossary does not have.
std::string quantityTitle(std::string_view name, Lang lang);

// A rule of reading the outputs: a title and its text.
struct GlossaryNote {
    std::string_view key; // stable: "peak", "end", "marked", "planes", "signs", "stages"
    std::string_view title;
    std::string_view text;
};
std::vector<GlossaryNote> glossaryNotes(Lang lang);

} // namespace kamkes
