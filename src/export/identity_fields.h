// The identity of a project and of a test's specimen as the exports and the input workbook name
// them: each field with its label key (export/labels.h) and unit, in the order they are shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/labels.h"
#include "record/identity.h"

namespace kamkes {

struct SampleField {
    std::string SampleIdentity::*member;
    const char* key;     // the label of its column
    const char* meaning; // the label of its meaning
    const char* unit;    // "m" for the depths, else ""
    const char* name;    // a name without blanks, for attributes ("sample-id")
};
struct ProjectField {
    std::string ProjectIdentity::*member;
    const char* key;
    const char* name;    // a name without blanks, for attributes ("project-id")
    const char* meaning; // the label of its meaning (the input workbook's prompt)
    enum class Text { Plain, Date, File } text = Text::Plain; // Date: yyyy-mm-dd; File: a path
    // Where the results come from (the plots' provenance names it), or only what the signed
    // report carries in its head and signature block.
    bool provenance = true;
};

const std::vector<SampleField>& sampleFields();
const std::vector<ProjectField>& projectFields();

// True for the fields that say how the engineer fits the test (its set, whether it enters the set's
// envelope and why not), which are not where the specimen comes from.
bool isChoiceField(const SampleField& f);

// The non-empty fields of a specimen's identity in one line (without the choice fields), each after its name:
// "KONUM NO SK-3 · NUMUNE REF B1 · ... · ÖRNEK DERİNLİĞİ 2.6 m"; the same for a project (the
// fields of its provenance only).
std::string sampleLine(const SampleIdentity& s, Lang lang);

// A date yyyy-mm-dd as people of the language read it: 15.12.2026 in Turkish, as it is in
// English; a text that is no such date as it is. A time of the run, yyyy-mm-ddThh:mm:ssZ, the
// same, with the hour and minute: "15.12.2026 14:05 UTC".
std::string shownDate(std::string_view date, Lang lang);
std::string shownTime(std::string_view time, Lang lang);
std::string projectLine(const ProjectIdentity& p, Lang lang);

} // namespace kamkes
