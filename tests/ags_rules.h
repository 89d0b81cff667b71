// The AGS4 format rules, checked on a file the way a checker of the AGS data format does, written
// from the rules themselves and owing nothing to the program's writer: the file is read as bytes,
// and every group and heading is looked up in a standard dictionary read from an AGS file of its
// own (tests/data/ags4/dictionary.ags, an excerpt of the AGS 4.1.1 dictionary).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kamkes::test {

// A group of an AGS file as read: its headings, units, types and data rows.
struct AgsGroup {
    std::string name;
    std::vector<std::string> headings, units, types;
    std::vector<std::vector<std::string>> rows; // DATA rows, without the descriptor
    int line = 0;                               // of the GROUP row

    // The field of a heading in a row; empty when the group lacks the heading.
    std::string value(const std::vector<std::string>& row, const std::string& heading) const;
    int column(const std::string& heading) const; // -1 when missing
};

// Reads the groups of an AGS file, leniently (for the tests that look at the values); the
// checks below say what is wrong with the form.
std::vector<AgsGroup> readAgsGroups(const std::string& bytes);
const AgsGroup* findGroup(const std::vector<AgsGroup>& groups, const std::string& name);

struct AgsHeadingDef {
    std::string name, status, type, unit;
};
struct AgsGroupDef {
    std::string name, parent;
    std::vector<AgsHeadingDef> headings; // in the dictionary's order
};

struct AgsDictionary {
    std::map<std::string, AgsGroupDef> groups;
};

// The DICT group of a dictionary file.
AgsDictionary readAgsDictionary(const std::string& bytes);
// tests/data/ags4/dictionary.ags, read once.
const AgsDictionary& standardDictionary();

// A broken rule: its number as the AGS4 rules number it ("1", "2a", "10c", ...), the line (1-based,
// 0 for the whole file) and what is wrong.
struct AgsFinding {
    std::string rule;
    int line = 0;
    std::string text;
};

// Checks rules 1 to 10, 13 to 19 (11, record links, and 20, associated files, concern data the
// program does not write; 12 allows what the others do not forbid).
std::vector<AgsFinding> checkAgsFile(const std::string& bytes, const AgsDictionary& standard);

// The findings one per line, "rule 10c, line 42: ...", for a test's failure message.
std::string describe(const std::vector<AgsFinding>& findings);

} // namespace kamkes::test
