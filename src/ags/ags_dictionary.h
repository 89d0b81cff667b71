// The part of the AGS 4.1.1 data dictionary that the AGS export writes: its groups with the
// headings it fills (in the dictionary's order, with status, data type, unit and description),
// the descriptions of the units and data types it uses, the standard abbreviations its texts may
// meet, and what the program defines itself: two abbreviations of the test type and two headings
// the standard lacks (the date and the operator of a test). Descriptions are the dictionary's own
// English texts.
#pragma once

#include <span>
#include <string_view>

namespace kamkes::ags {

// The edition of the dictionary (TRAN_AGS).
inline constexpr char kVersion[] = "4.1.1";

enum class Status { Key, KeyRequired, Required, Other };

// The status as the dictionary writes it: "KEY", "KEY+REQUIRED", "REQUIRED", "OTHER".
std::string_view statusText(Status s);

struct Heading {
    std::string_view name;
    Status status;
    std::string_view type; // data type: "X", "ID", "PA", "2DP", "2SF", "DT", ...
    std::string_view unit; // empty for none
    std::string_view description;
    bool standard = true;  // false: defined by the program in DICT
};

struct Group {
    std::string_view name;
    std::string_view parent; // empty for none
    std::string_view description;
    std::span<const Heading> headings;
};

// The groups in the order the export writes them: PROJ, TRAN, UNIT, TYPE, ABBR, DICT, LOCA,
// SAMP, SHBG, SHBT.
std::span<const Group> groups();
// A group by name; throws std::out_of_range for one the export does not write.
const Group& group(std::string_view name);
const Heading& heading(const Group& g, std::string_view name);

std::string_view unitDescription(std::string_view unit); // empty when unknown
std::string_view typeDescription(std::string_view type); // empty when unknown

// An abbreviation (a PA value) with its description and where it comes from.
struct Abbreviation {
    std::string_view heading;
    std::string_view code;
    std::string_view description;
    bool standard = true; // false: the program's own
};
// Every abbreviation the export may write from the standard list or of its own.
std::span<const Abbreviation> abbreviations();
const Abbreviation* findAbbreviation(std::string_view heading, std::string_view code);

// The program's codes of SHBG_TYPE and the sample condition it states.
inline constexpr char kInSituWedge[] = "INSITU WEDGE";
inline constexpr char kPrismWedge[] = "PRISM WEDGE";
inline constexpr char kUndisturbed[] = "UNDISTURBED";

} // namespace kamkes::ags
