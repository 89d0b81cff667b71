// What each field of the data file means, for people: its unit and a one-line meaning in
// Turkish and in English. The input workbook's header rows and its template are made from them.
#pragma once

#include <span>
#include <string_view>

namespace kamkes {

struct FieldNote {
    const char* name;      // the field's name in the record catalogue
    const char* unit;      // unit as the exports name it ("der", "bölüm"); "" for none
    const char* meaningTr; // one line, Turkish
    const char* meaningEn; // one line, English
};

// The note of a field by its name; nullptr when there is none.
const FieldNote* fieldNote(std::string_view name);
std::span<const FieldNote> fieldNotes();

} // namespace kamkes
