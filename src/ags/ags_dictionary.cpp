/*
 * Holds, as constant tables, the AGS4 groups with their headings (name, status, data type, unit,
 * description), the units and data types those headings use with their descriptions, and the
 * abbreviations allowed for pick-list headings. Lookups are linear searches over these tables.
 * group and heading throw std::out_of_range for an unknown name, while unitDescription,
 * typeDescription and findAbbreviation return an empty view or null. The abbreviation list is
 * merged once, on first use, with the catalogue's sample types and is then kept for the rest of
 * the program.
 */
#include "ags/ags_dictionary.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/sample_types.h"

namespace kamkes::ags {
namespace {

// Short aliases for the four statuses keep each table row on one line; KR is both key and
// required, which statusText writes as "KEY+REQUIRED".
constexpr Status K = Status::Key, KR = Status::KeyRequired, R = Status::Required, O = Status::Other;

// Each row holds a name, a status, a data type, a unit (empty when there is none) and a
// description.
constexpr Heading kProj[] = {
    {"PROJ_ID", KR, "ID", "", "Project identifier"},
    {"PROJ_NAME", O, "X", "", "Project title"},
    {"PROJ_CLNT", O, "X", "", "Client name"},
    {"PROJ_MEMO", O, "X", "", "General project comments"},
};

constexpr Heading kTran[] = {
    {"TRAN_ISNO", KR, "X", "", "Issue sequence reference"},
    {"TRAN_DATE", R, "DT", "yyyy-mm-dd", "Date of production of data file"},
    {"TRAN_PROD", R, "X", "", "Data file producer"},
    {"TRAN_STAT", R, "X", "", "Status of data within submission"},
    {"TRAN_DESC", O, "X", "", "Description of data transferred"},
    {"TRAN_AGS", R, "X", "", "AGS Edition Reference"},
    {"TRAN_RECV", R, "X", "", "Data file recipient"},
    {"TRAN_DLIM", O, "X", "", "Record Link data type Delimiter"},
    {"TRAN_RCON", O, "X", "", "Concatenator"},
    {"TRAN_REM", O, "X", "", "Remarks"},
};

constexpr Heading kUnit[] = {
    {"UNIT_UNIT", KR, "X", "", "Unit"},
    {"UNIT_DESC", R, "X", "", "Description"},
};

constexpr Heading kType[] = {
    {"TYPE_TYPE", KR, "X", "", "Data type code"},
    {"TYPE_DESC", R, "X", "", "Description"},
};

constexpr Heading kAbbr[] = {
    {"ABBR_HDNG", KR, "X", "", "Field heading in group"},
    {"ABBR_CODE", KR, "X", "", "Abbreviation used"},
    {"ABBR_DESC", R, "X", "", "Description of abbreviation"},
    {"ABBR_LIST", O, "X", "", "Source of abbreviation"},
};

// DICT's own headings; its PA, PT and PU types point at the ABBR, TYPE and UNIT lists, as kTypes
// describes those codes.
constexpr Heading kDict[] = {
    {"DICT_TYPE", KR, "PA", "", "Flag to indicate definition is a GROUP or HEADING (i.e. can be either of GROUP or HEADING)"},
    {"DICT_GRP", KR, "X", "", "Group name"},
    {"DICT_HDNG", K, "X", "", "Heading name (Note: This data is REQUIRED where DICT_TYPE='HEADING')"},
    {"DICT_STAT", O, "PA", "", "Heading status KEY, REQUIRED or OTHER  (Note: This data is REQUIRED where DICT_TYPE='HEADING')"},
    {"DICT_DTYP", O, "PT", "", "Type of data and format  (Note: This data is REQUIRED where DICT_TYPE='HEADING')"},
    {"DICT_DESC", R, "X", "", "Description"},
    {"DICT_UNIT", O, "PU", "", "Units  (Note: This data is REQUIRED where DICT_TYPE='HEADING')"},
    {"DICT_EXMP", O, "X", "", "Example"},
    {"DICT_PGRP", O, "X", "", "Parent group name  (Note: This data is REQUIRED where DICT_TYPE='GROUP')"},
    {"DICT_REM", O, "X", "", "Remarks"},
};

// LOCA carries only its key here.
constexpr Heading kLoca[] = {
    {"LOCA_ID", K, "ID", "", "Location identifier"},
};

// Several arrays of headings one after the other, as one array.
template <std::size_t... N>
constexpr auto joined(const std::array<Heading, N>&... parts) {
    // Value-initialised so the function stays constexpr; its size is the sum of the parts, for
    // example 5 + 2 + 7 = 14 for kShbg.
    std::array<Heading, (N + ...)> out{};
    std::size_t k = 0;
    // Through the fold expression below, each part's rows are copied in order after the rows of
    // the parts before it.
    const auto append = [&](const auto& part) {
        for (const Heading& h : part) out[k++] = h;
    };
    (append(parts), ...);
    return out;
}

// The keys of a sample, which SHBG and SHBT carry before the specimen's and their own.
constexpr std::array<Heading, 5> kSampleKeys{{
    {"LOCA_ID", K, "ID", "", "Location identifier"},
    {"SAMP_TOP", K, "2DP", "m", "Depth to top of sample"},
    {"SAMP_REF", K, "X", "", "Sample reference"},
    {"SAMP_TYPE", K, "PA", "", "Sample type"},
    {"SAMP_ID", K, "ID", "", "Sample unique identifier"},
}};
// Specimen keys, which come after the sample keys in both SHBG and SHBT.
constexpr std::array<Heading, 2> kSpecimenKeys{{
    {"SPEC_REF", K, "X", "", "Specimen reference"},
    {"SPEC_DPTH", K, "2DP", "m", "Depth to top of test specimen"},
}};

// SAMP holds nothing but the sample's keys.
constexpr auto kSamp = kSampleKeys;

// A wedge test has no residual stage (no large displacement, no reversals): the residual
// headings of SHBG and SHBT are never written, and the end of a test goes into headings of the
// program's own (below).
constexpr auto kShbg = joined(kSampleKeys, kSpecimenKeys, std::array<Heading, 7>{{
    {"SHBG_TYPE", O, "PA", "", "Test type"},
    {"SHBG_COND", O, "PA", "", "Sample condition"},
    {"SHBG_PCOH", O, "2SF", "kPa", "Peak cohesion intercept"},
    {"SHBG_PHI", O, "1DP", "deg", "Peak angle of friction"},
    {"SHBG_REM", O, "X", "", "Remarks including commentary on effect of specimen disturbance on test result"},
    {"SHBG_METH", O, "X", "", "Test method"},
    {"SHBG_LAB", O, "X", "", "Name of testing laboratory/organization"},
}});

// Holds 5 + 2 + 19 = 26 headings; the rows ending in false are the ones the comments below
// describe as outside the standard.
constexpr auto kShbt = joined(kSampleKeys, kSpecimenKeys, std::array<Heading, 19>{{
    {"SHBT_TESN", K, "X", "", "Shear box stage/specimen reference"},
    {"SHBT_BDEN", O, "2DP", "Mg/m3", "Initial bulk density"},
    {"SHBT_DDEN", O, "2DP", "Mg/m3", "Initial dry density"},
    {"SHBT_NORM", O, "0DP", "kPa", "Normal stress applied"},
    {"SHBT_PEAK", O, "1DP", "kPa", "Peak shear stress"},
    {"SHBT_PDIS", O, "2DP", "mm", "Horizontal displacement at peak shear stress"},
    {"SHBT_PDIN", O, "2DP", "mm", "Vertical displacement at peak shear stress"},
    {"SHBT_PDEN", O, "XN", "Mg/m3", "Particle density with prefix # if value assumed"},
    {"SHBT_IVR", O, "3DP", "", "Initial voids ratio"},
    {"SHBT_MCI", O, "X", "%", "Initial water/moisture content"},
    {"SHBT_CRIT", O, "X", "", "Failure/residual strength criterion used"},
    {"SHBT_REM", O, "X", "", "Remarks"},
    {"SHBT_PVST", O, "0DP", "kPa", "Normal (vertical) stress at peak shear stress"},
    // The standard has no date or operator of a shear box test; these follow the names other
    // test groups use for them (FGHG_DATE "Test date", FGHG_OPER "Name of test operator").
    {"SHBT_DATE", O, "DT", "yyyy-mm-dd", "Test date", false},
    {"SHBT_OPER", O, "X", "", "Name of test operator", false},
    // The end of a wedge test: the reading the test ended at, on the true shear plane. Not a
    // residual strength, which needs large displacement or reversals.
    {"SHBT_ESTR", O, "1DP", "kPa", "Shear stress at the end of a wedge shear test (the reading the test ended at; not a residual strength: the test has no residual stage)", false},
    {"SHBT_ENST", O, "0DP", "kPa", "Normal stress at the end of a wedge shear test, on the shear plane", false},
    {"SHBT_EDIS", O, "2DP", "mm", "Displacement along the inclined shear plane at the end of a wedge shear test, corrected for the rotation of the block", false},
    {"SHBT_EDIN", O, "2DP", "mm", "Displacement normal to the inclined shear plane at the end of a wedge shear test (positive: the block moves away from the plane, dilation)", false},
}});

// Every group in a fixed order. The second entry names another group in this list (PROJ for LOCA,
// LOCA for SAMP and so on), or is empty for the first six.
constexpr Group kGroups[] = {
    {"PROJ", "", "Project Information", kProj},
    {"TRAN", "", "Data File Transmission Information / Data Status", kTran},
    {"UNIT", "", "Definition of Units", kUnit},
    {"TYPE", "", "Definition of Data Types", kType},
    {"ABBR", "", "Abbreviation Definitions", kAbbr},
    {"DICT", "", "User Defined Groups and Headings", kDict},
    {"LOCA", "PROJ", "Location Details", kLoca},
    {"SAMP", "LOCA", "Sample Information", kSamp},
    {"SHBG", "SAMP", "Shear Box Testing - General", kShbg},
    {"SHBT", "SHBG", "Shear Box Testing - Data", kShbt},
};

// A code and its description, used for both the unit list and the data type list.
struct Described {
    std::string_view name;
    std::string_view description;
};

// Every non-empty unit in the heading tables above has an entry here, so unitDescription finds
// each of them.
constexpr Described kUnits[] = {
    {"%", "percentage"},
    {"deg", "degree (angle)"},
    {"kPa", "kiloPascal"},
    {"m", "metre"},
    {"Mg/m3", "megagrams per cubic metre"},
    {"mm", "millimetre"},
    {"yyyy-mm-dd", "year month day"},
};

// Likewise, every data type used in the heading tables has an entry here.
constexpr Described kTypes[] = {
    {"0DP", "Value; required number of decimal places, 0"},
    {"1DP", "Value; required number of decimal places, 1"},
    {"2DP", "Value; required number of decimal places, 2"},
    {"2SF", "Value; required number of significant figures, 2"},
    {"3DP", "Value; required number of decimal places, 3"},
    {"DT", "Date time in international format"},
    {"ID", "Unique Identifier"},
    {"PA", "Text listed in ABBR Group"},
    {"PT", "Text listed in TYPE Group"},
    {"PU", "Text listed in UNIT Group"},
    {"X", "Text"},
    {"XN", "Text/numeric"},
};

// Allowed codes for the PA headings DICT_STAT, DICT_TYPE and SHBG_COND, plus the two wedge codes
// of SHBG_TYPE, which end in false as codes outside the standard list.
constexpr Abbreviation kAbbreviations[] = {
    {"DICT_STAT", "KEY", "Key field"},
    {"DICT_STAT", "OTHER", "Other field"},
    {"DICT_STAT", "REQUIRED", "Required field"},
    {"DICT_TYPE", "GROUP", "Flag to indicate definition is a GROUP"},
    {"DICT_TYPE", "HEADING", "Flag to indicate definition is a HEADING"},
    {"SHBG_COND", "REMOULDED", "Remoulded"},
    {"SHBG_COND", "UNDISTURBED", "Undisturbed"},
    // The wedge shear test has no code in the standard list of SHBG_TYPE (shear boxes and ring
    // shear only).
    {"SHBG_TYPE", kInSituWedge, "In situ wedge shear test: a wedge cut in the ground, pushed along an inclined shear plane", false},
    {"SHBG_TYPE", kPrismWedge, "Wedge shear test on a prismatic specimen in a box, pushed along an inclined shear plane", false},
};

// Returns the first entry whose name matches; an unknown name gives an empty view, not an
// exception.
std::string_view describe(std::span<const Described> list, std::string_view name) {
    for (const auto& d : list) {
        if (d.name == name) return d.description;
    }
    return {};
}

} // namespace

// Every enumerator has a case, so the empty view after the switch is reached only by a value
// outside them.
std::string_view statusText(Status s) {
    switch (s) {
    case Status::Key: return "KEY";
    case Status::KeyRequired: return "KEY+REQUIRED";
    case Status::Required: return "REQUIRED";
    case Status::Other: return "OTHER";
    }
    return {};
}

// A view of the static table, valid for the rest of the program.
std::span<const Group> groups() { return kGroups; }

// Searches by exact name; an unknown name throws std::out_of_range with that name in the message.
const Group& group(std::string_view name) {
    for (const auto& g : kGroups) {
        if (g.name == name) return g;
    }
    throw std::out_of_range("no AGS group " + std::string(name));
}

// The same search within one group's headings; the message names both the heading and the group.
const Heading& heading(const Group& g, std::string_view name) {
    for (const auto& h : g.headings) {
        if (h.name == name) return h;
    }
    throw std::out_of_range("no AGS heading " + std::string(name) + " in " + std::string(g.name));
}

// Both lookups return an empty view for a code that is not listed.
std::string_view unitDescription(std::string_view unit) { return describe(kUnits, unit); }
std::string_view typeDescription(std::string_view type) { return describe(kTypes, type); }

// The vector is built on the first call under C++'s thread-safe static initialisation, and the
// returned span stays valid afterwards.
std::span<const Abbreviation> abbreviations() {
    // The program's own list and the sample types of the identity's catalogue.
    static const std::vector<Abbreviation> all = [] {
        std::vector<Abbreviation> v(std::begin(kAbbreviations), std::end(kAbbreviations));
        // The catalogue's sample types follow the fixed list, each as a SAMP_TYPE code with its
        // English description.
        for (const SampleType& t : sampleTypes()) v.push_back({"SAMP_TYPE", t.code, t.descriptionEn});
        return v;
    }();
    return all;
}

// Matches heading and code together and returns the first match, or null when that code is not
// listed for that heading. The pointer refers into the static list built above.
const Abbreviation* findAbbreviation(std::string_view heading, std::string_view code) {
    for (const auto& a : abbreviations()) {
        if (a.heading == heading && a.code == code) return &a;
    }
    return nullptr;
}

} // namespace kamkes::ags
