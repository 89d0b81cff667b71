/*
 * Checks a text file of quoted, comma-separated rows against the numbered rules its findings name,
 * and reads such files for tests. splitLines and splitFields turn bytes into numbered lines and
 * fields, reporting line ends and quoting as findings. readAgsGroups builds AgsGroup records from
 * GROUP, HEADING, UNIT, TYPE and DATA rows and drops those findings; readAgsDictionary turns a
 * DICT group into an AgsDictionary, and standardDictionary keeps one read from the test data.
 * checkAgsFile makes passes over the bytes, the order of rows, the file's own DICT, UNIT, TYPE and
 * ABBR lists, each group's headings, keys, parents and values, and the groups the whole file
 * needs, collecting findings that describe() prints.
 */
#include "ags_rules.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>

#include "e2e_support.h"

namespace kamkes::test {
namespace {

// number counts lines from 1, one per line feed.
struct Line {
    int number = 0;
    std::string text; // without its line end
};

// The lines of the file; a line that does not end in CR LF is rule 2a.
std::vector<Line> splitLines(const std::string& bytes, std::vector<AgsFinding>& out) {
    std::vector<Line> lines;
    std::string cur;
    int number = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Only one CR before the line feed is taken as the line end: a line "A" followed by CR,
        // CR, LF keeps "A" and one CR, which is reported below as a CR inside the line.
        if (c == '\n') {
            if (cur.empty() || cur.back() != '\r') {
                out.push_back({"2a", number, "the line ends in LF without CR"});
            } else {
                cur.pop_back();
            }
            // Empty lines are kept too, so every line keeps its number in the file.
            lines.push_back({number++, cur});
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Text after the last line feed is still a line, with its own finding; a lone trailing CR
    // there is dropped as if it were the line end.
    if (!cur.empty()) {
        out.push_back({"2a", number, "the last line has no line end"});
        if (cur.back() == '\r') cur.pop_back();
        lines.push_back({number, cur});
    }
    for (auto& l : lines) {
        if (l.text.find('\r') != std::string::npos)
            out.push_back({"2a", l.number, "a CR inside the line"});
    }
    return lines;
}

// The fields of a line; a field not in quotes is rule 5, fields not separated by commas or a
// field that runs past the end of the line (a line break inside it) rule 6.
bool splitFields(const Line& line, std::vector<std::string>& fields, std::vector<AgsFinding>& out) {
    // Fields are cleared first and left partial when the line fails; the first fault ends the
    // line, so it gets at most one finding.
    const std::string& s = line.text;
    fields.clear();
    std::size_t i = 0;
    while (true) {
        // Every field, the first too, must open with a double quote; a comma ending the line, as
        // in "A", leaves i at 4 and is reported as a field at column 5.
        if (i >= s.size() || s[i] != '"') {
            out.push_back({"5", line.number,
                           "a field not in double quotes at column " + std::to_string(i + 1)});
            return false;
        }
        std::string f;
        ++i;
        bool closed = false;
        while (i < s.size()) {
            // Inside quotes two double quotes are one literal quote and a single one closes the
            // field.
            if (s[i] == '"') {
                if (i + 1 < s.size() && s[i + 1] == '"') {
                    f += '"';
                    i += 2;
                    continue;
                }
                closed = true;
                ++i;
                break;
            }
            f += s[i++];
        }
        if (!closed) {
            out.push_back({"6", line.number, "a field runs on past the end of the line"});
            return false;
        }
        fields.push_back(f);
        if (i == s.size()) return true;
        if (s[i] == ',') {
            ++i;
            continue;
        }
        // After a closing quote, a semicolon, tab, space or bar is a wrong separator (rule 6); any
        // other character means the quote ended the field too early, as in "ab"c" (rule 5).
        const bool separator = s[i] == ';' || s[i] == '\t' || s[i] == ' ' || s[i] == '|';
        out.push_back({separator ? "6" : "5", line.number,
                       separator ? "fields separated by something else than a comma"
                                 : "a double quote inside a field that is not doubled"});
        return false;
    }
}

// Exactly n decimals: 0 means a whole number, else a point and n digits, so for n = 2 "1.50"
// passes and "1.5" fails.
bool isDecimals(const std::string& v, int n) {
    static const std::regex whole("-?[0-9]+");
    if (n == 0) return std::regex_match(v, whole);
    return std::regex_match(v, std::regex("-?[0-9]+\\.[0-9]{" + std::to_string(n) + "}"));
}

// Significant digits are counted over the integer and fraction digits together with leading zeros
// dropped: "0.0250" gives 00250, then 250, three figures.
bool isSignificant(const std::string& v, int n) {
    static const std::regex number("-?([0-9]+)(\\.([0-9]+))?");
    std::smatch m;
    if (!std::regex_match(v, m, number)) return false;
    std::string digits = m[1].str() + m[3].str();
    // Any zero passes, whatever n is.
    if (digits.find_first_not_of('0') == std::string::npos) return true; // zero
    digits.erase(0, digits.find_first_not_of('0'));
    if (m[2].matched) return static_cast<int>(digits.size()) == n;
    // A whole number: its trailing zeros may or may not be significant.
    const std::size_t least = digits.find_last_not_of('0') + 1;
    return static_cast<int>(least) <= n && n <= static_cast<int>(digits.size());
}

// In the format y, m, d, h and s stand for digits and every other character must appear as it
// stands; a value of another length fails.
bool isDate(const std::string& v, const std::string& format) {
    if (v.size() != format.size()) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(v[i])) != 0;
        if (std::string("ymdhs").find(format[i]) != std::string::npos ? !digit : v[i] != format[i])
            return false;
    }
    // Only a format beginning with year, month and day gets the calendar check: month 1 to 12, a
    // day within the month, and day 29 of month 2 only in a year divisible by 4 but not 100, or by
    // 400.
    if (format.rfind("yyyy-mm-dd", 0) == 0) {
        const int y = std::stoi(v.substr(0, 4)), mo = std::stoi(v.substr(5, 2)),
                  d = std::stoi(v.substr(8, 2));
        constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1]) return false;
        if (mo == 2 && d == 29 && !((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return false;
    }
    return true;
}

// Whether a value has the form of its data type (rule 8); types without a form pass.
bool hasForm(const std::string& v, const std::string& type, const std::string& unit) {
    // Types such as 2DP, 3SF or 2SCI carry a one-digit count; SCI wants one digit before the
    // point, n after it and an exponent.
    static const std::regex numeric("([0-9])(DP|SF|SCI)");
    std::smatch m;
    if (std::regex_match(type, m, numeric)) {
        const int n = m[1].str()[0] - '0';
        if (m[2] == "DP") return isDecimals(v, n);
        if (m[2] == "SF") return isSignificant(v, n);
        return std::regex_match(
            v, std::regex("-?[0-9]\\.[0-9]{" + std::to_string(n) + "}[eE][-+]?[0-9]+"));
    }
    // For a date, the unit row gives the format the value must follow.
    if (type == "DT") return isDate(v, unit);
    if (type == "YN") return v == "Y" || v == "N";
    return true;
}

// The status, type and unit of a heading, from the standard dictionary (standard true) or from the
// file's DICT.
struct HeadingInfo {
    std::string status, type, unit;
    bool standard = false;
};

// A substring test, so a status holding both KEY and REQUIRED counts for each.
bool contains(const std::string& status, const char* word) {
    return status.find(word) != std::string::npos;
}

} // namespace

// An absent heading and a row too short both read as an empty string, like an empty field; callers
// that must tell them apart ask column() first.
std::string AgsGroup::value(const std::vector<std::string>& row, const std::string& heading) const {
    const int c = column(heading);
    return c < 0 || c >= static_cast<int>(row.size()) ? std::string()
                                                      : row[static_cast<std::size_t>(c)];
}

// The first column with that heading, or -1.
int AgsGroup::column(const std::string& heading) const {
    const auto it = std::find(headings.begin(), headings.end(), heading);
    return it == headings.end() ? -1 : static_cast<int>(it - headings.begin());
}

// Lenient reading: findings are thrown away, lines that fail to split are skipped, rows before the
// first named GROUP are dropped, and a repeated HEADING, UNIT or TYPE row replaces the earlier
// one.
std::vector<AgsGroup> readAgsGroups(const std::string& bytes) {
    std::vector<AgsFinding> ignored;
    std::vector<AgsGroup> groups;
    std::vector<std::string> f;
    for (const Line& l : splitLines(bytes, ignored)) {
        if (l.text.empty() || !splitFields(l, f, ignored) || f.empty()) continue;
        const std::vector<std::string> rest(f.begin() + 1, f.end());
        if (f[0] == "GROUP" && f.size() > 1) {
            // The group's line is that of its GROUP row; checkAgsFile points its group findings
            // there.
            groups.push_back({f[1], {}, {}, {}, {}, l.number});
        } else if (!groups.empty()) {
            AgsGroup& g = groups.back();
            if (f[0] == "HEADING")
                g.headings = rest;
            else if (f[0] == "UNIT")
                g.units = rest;
            else if (f[0] == "TYPE")
                g.types = rest;
            else if (f[0] == "DATA")
                g.rows.push_back(rest);
        }
    }
    return groups;
}

const AgsGroup* findGroup(const std::vector<AgsGroup>& groups, const std::string& name) {
    for (const auto& g : groups) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

// Heading rows are appended in DICT order, which the order check in checkAgsFile relies on; a
// heading row before its GROUP row creates the group with an empty name and parent until that row
// comes. Without DICT the dictionary is empty.
AgsDictionary readAgsDictionary(const std::string& bytes) {
    AgsDictionary d;
    const auto groups = readAgsGroups(bytes);
    const AgsGroup* dict = findGroup(groups, "DICT");
    if (!dict) return d;
    for (const auto& r : dict->rows) {
        const std::string grp = dict->value(r, "DICT_GRP");
        if (dict->value(r, "DICT_TYPE") == "GROUP") {
            d.groups[grp].name = grp;
            d.groups[grp].parent = dict->value(r, "DICT_PGRP");
        } else {
            d.groups[grp].headings.push_back(
                {dict->value(r, "DICT_HDNG"), dict->value(r, "DICT_STAT"),
                 dict->value(r, "DICT_DTYP"), dict->value(r, "DICT_UNIT")});
        }
    }
    return d;
}

// Read once, on the first call, and shared by every later call.
const AgsDictionary& standardDictionary() {
    static const AgsDictionary d = readAgsDictionary(readFile(testDataPath("ags4/dictionary.ags")));
    return d;
}

std::vector<AgsFinding> checkAgsFile(const std::string& bytes, const AgsDictionary& standard) {
    std::vector<AgsFinding> out;
    // Rule 1: ASCII only.
    int line = 1;
    for (unsigned char c : bytes) {
        if (c >= 0x80) {
            out.push_back({"1", line, "a byte outside ASCII"});
            break;
        }
        if (c == '\n') ++line;
    }

    // Rules 2 to 6: the rows, their descriptors, fields and order.
    enum class Expect { Group, Heading, Unit, Type, Data };
    // The kind of row due next: it starts at Group and stays at Data after a TYPE row, where DATA
    // rows repeat and a new GROUP may begin.
    Expect expect = Expect::Group;
    std::vector<AgsGroup> groups;
    std::set<std::string> names;
    std::vector<std::string> f;
    for (const Line& l : splitLines(bytes, out)) {
        if (l.text.empty()) continue;
        if (!splitFields(l, f, out)) continue;
        static const std::set<std::string> kDescriptors{"GROUP", "HEADING", "UNIT", "TYPE", "DATA"};
        // splitFields succeeded, so f holds at least one field.
        if (!kDescriptors.count(f[0])) {
            out.push_back(
                {"3", l.number, "the line starts with '" + f[0] + "', not a data descriptor"});
            continue;
        }
        const std::vector<std::string> rest(f.begin() + 1, f.end());
        if (f[0] == "GROUP") {
            // A GROUP row is in order at the start or after a group's TYPE row, even with no DATA
            // rows between.
            if (expect != Expect::Group && expect != Expect::Data) {
                out.push_back(
                    {"2b", l.number,
                     "a GROUP row before the group above has its HEADING, UNIT and TYPE rows"});
            }
            if (rest.size() != 1)
                out.push_back({"4", l.number, "a GROUP row holds other fields than the name"});
            const std::string name = rest.empty() ? "" : rest[0];
            // A repeated group name is reported but still added, so findGroup later finds only the
            // first group of that name.
            if (!names.insert(name).second)
                out.push_back({"2", l.number, "group " + name + " twice"});
            groups.push_back({name, {}, {}, {}, {}, l.number});
            expect = Expect::Heading;
            continue;
        }
        // A row before any GROUP has no group to belong to and is skipped.
        if (groups.empty()) {
            out.push_back({"2", l.number, "a " + f[0] + " row before any GROUP row"});
            continue;
        }
        AgsGroup& g = groups.back();
        const std::pair<const char*, Expect> order[] = {{"HEADING", Expect::Heading},
                                                        {"UNIT", Expect::Unit},
                                                        {"TYPE", Expect::Type},
                                                        {"DATA", Expect::Data}};
        Expect here = Expect::Data;
        for (const auto& [d, e] : order) {
            if (f[0] == d) here = e;
        }
        // An out-of-order row is still taken as its kind says: a UNIT row straight after GROUP is
        // reported, stored, and a TYPE row is then expected.
        if (here != expect && !(here == Expect::Data && expect == Expect::Data)) {
            out.push_back({"2b", l.number, "a " + f[0] + " row out of order in group " + g.name});
        }
        // Every row but HEADING needs one field per heading; before any HEADING row the count is
        // zero, so any row with fields is reported.
        if (here != Expect::Heading && rest.size() != g.headings.size()) {
            out.push_back({"4", l.number,
                           "a " + f[0] + " row with " + std::to_string(rest.size()) +
                               " fields for " + std::to_string(g.headings.size()) + " headings"});
        }
        switch (here) {
        case Expect::Heading:
            g.headings = rest;
            expect = Expect::Unit;
            break;
        case Expect::Unit:
            g.units = rest;
            expect = Expect::Type;
            break;
        case Expect::Type:
            g.types = rest;
            expect = Expect::Data;
            break;
        default: g.rows.push_back(rest); break;
        }
    }
    if (groups.empty()) out.push_back({"2", 0, "no group"});
    // After a group, expect is Heading, Unit, Type or Data, so anything but Data means the last
    // group is incomplete; with no group the finding above is made instead.
    if (expect != Expect::Data && expect != Expect::Group) {
        out.push_back({"2b", 0, "the last group lacks its HEADING, UNIT or TYPE row"});
    }

    // The headings the file defines in DICT.
    std::map<std::string, std::map<std::string, HeadingInfo>> defined;
    std::set<std::string> definedGroups;
    // DICT GROUP rows only name groups; heading rows record status, type and unit, and a missing
    // status, type or description is reported at the DICT group's line.
    if (const AgsGroup* dict = findGroup(groups, "DICT")) {
        for (const auto& r : dict->rows) {
            const std::string grp = dict->value(r, "DICT_GRP");
            if (dict->value(r, "DICT_TYPE") == "GROUP") {
                definedGroups.insert(grp);
                continue;
            }
            const std::string hd = dict->value(r, "DICT_HDNG");
            defined[grp][hd] = {dict->value(r, "DICT_STAT"), dict->value(r, "DICT_DTYP"),
                                dict->value(r, "DICT_UNIT"), false};
            for (const char* required : {"DICT_STAT", "DICT_DTYP", "DICT_DESC"}) {
                if (dict->value(r, required).empty()) {
                    out.push_back(
                        {"18", dict->line, "DICT defines " + hd + " without " + required});
                }
            }
        }
    }

    std::set<std::string> units, types;
    std::set<std::pair<std::string, std::string>> abbreviations;
    // The file's own lists: units from UNIT, types from TYPE, heading-code pairs from ABBR, each
    // empty when its group is absent.
    if (const AgsGroup* u = findGroup(groups, "UNIT")) {
        for (const auto& r : u->rows) units.insert(u->value(r, "UNIT_UNIT"));
    }
    if (const AgsGroup* t = findGroup(groups, "TYPE")) {
        for (const auto& r : t->rows) types.insert(t->value(r, "TYPE_TYPE"));
    }
    if (const AgsGroup* a = findGroup(groups, "ABBR")) {
        for (const auto& r : a->rows)
            abbreviations.insert({a->value(r, "ABBR_HDNG"), a->value(r, "ABBR_CODE")});
    }

    static const std::regex groupName("[A-Z0-9]{4}");
    // Four letters or digits, an underscore and one to four more; the first four are captured to
    // check them against group names.
    static const std::regex headingName("([A-Z0-9]{4})_[A-Z0-9_]{1,4}");
    for (const AgsGroup& g : groups) {
        const auto def = standard.groups.find(g.name);
        const bool standardGroup = def != standard.groups.end();
        // Rule 19: names; rule 9: from the dictionary or DICT.
        if (!std::regex_match(g.name, groupName))
            out.push_back({"19", g.line, "group name " + g.name});
        if (!standardGroup && !definedGroups.count(g.name)) {
            out.push_back({"9", g.line, "group " + g.name + " is neither standard nor in DICT"});
        }
        std::vector<HeadingInfo> info(g.headings.size());
        int lastStandard = -1;
        bool otherSeen = false;
        std::set<std::string> seen;
        for (std::size_t k = 0; k < g.headings.size(); ++k) {
            const std::string& h = g.headings[k];
            std::smatch m;
            // When the name does not match, m is left empty, which skips the prefix check further
            // down.
            if (!std::regex_match(h, m, headingName))
                out.push_back({"19", g.line, "heading name " + h});
            if (!seen.insert(h).second) out.push_back({"7", g.line, "heading " + h + " twice"});
            int at = -1;
            // The heading's index in the standard group's list; if the dictionary lists it more
            // than once, the last index is taken.
            if (standardGroup) {
                for (std::size_t s = 0; s < def->second.headings.size(); ++s) {
                    if (def->second.headings[s].name == h) at = static_cast<int>(s);
                }
            }
            // Standard headings keep the dictionary's order and come before any DICT heading: with
            // dictionary order A, B, C, headings A, C, B report B, whose index 1 is below the 2 of
            // C.
            if (at >= 0) {
                const AgsHeadingDef& d = def->second.headings[static_cast<std::size_t>(at)];
                info[k] = {d.status, d.type, d.unit, true};
                // Rule 7: standard headings in the dictionary's order, others after them.
                if (at < lastStandard || otherSeen)
                    out.push_back({"7", g.line, "heading " + h + " out of order"});
                lastStandard = at;
            } else if (defined[g.name].count(h)) {
                info[k] = defined[g.name][h];
                otherSeen = true;
                if (m.size() > 1 && !standard.groups.count(m[1]) && !definedGroups.count(m[1])) {
                    out.push_back(
                        {"19", g.line, "heading " + h + " does not start with a group's name"});
                }
                // Rule 18: the file uses it as DICT defines it.
                if (k < g.types.size() && g.types[k] != info[k].type) {
                    out.push_back({"18", g.line,
                                   h + " has type " + g.types[k] + ", DICT says " + info[k].type});
                }
                if (k < g.units.size() && g.units[k] != info[k].unit) {
                    out.push_back({"18", g.line,
                                   h + " has unit " + g.units[k] + ", DICT says " + info[k].unit});
                }
            } else {
                out.push_back(
                    {"9", g.line,
                     "heading " + h + " of " + g.name + " is neither standard nor in DICT"});
            }
        }
        // Rules 15 and 17: every unit and type of the UNIT and TYPE rows listed.
        for (const auto& u : g.units) {
            // An empty unit is allowed, for headings without one.
            if (!u.empty() && !units.count(u))
                out.push_back({"15", g.line, "unit " + u + " not in UNIT"});
        }
        for (const auto& t : g.types) {
            // Every type, even an empty one, must be listed in TYPE.
            if (!types.count(t)) out.push_back({"17", g.line, "type " + t + " not in TYPE"});
        }

        // Rule 10a: the key headings there, and each key combination once.
        std::vector<std::string> keyHeadings;
        // Key headings come from the standard dictionary in its order, then from DICT in the name
        // order of its map.
        if (standardGroup) {
            for (const auto& d : def->second.headings) {
                if (contains(d.status, "KEY")) keyHeadings.push_back(d.name);
            }
        }
        for (const auto& [name, d] : defined[g.name]) {
            if (contains(d.status, "KEY")) keyHeadings.push_back(name);
        }
        for (const auto& k : keyHeadings) {
            if (g.column(k) < 0)
                out.push_back({"10a", g.line, "key heading " + k + " missing from " + g.name});
        }
        // Each row's key is its values under those headings, an absent column reading as empty;
        // every repeat of a key already seen is a finding.
        std::set<std::vector<std::string>> keySets;
        for (const auto& r : g.rows) {
            std::vector<std::string> key;
            for (const auto& k : keyHeadings) key.push_back(g.value(r, k));
            if (!keyHeadings.empty() && !keySets.insert(key).second) {
                out.push_back({"10a", g.line, "a key of " + g.name + " twice"});
            }
        }
        // Rule 10b: required headings there and filled.
        if (standardGroup) {
            for (const auto& d : def->second.headings) {
                if (!contains(d.status, "REQUIRED")) continue;
                // A missing required heading is reported once and its rows go unchecked; otherwise
                // each empty value is its own finding.
                if (g.column(d.name) < 0) {
                    out.push_back({"10b", g.line, "required heading " + d.name + " missing"});
                    continue;
                }
                for (const auto& r : g.rows) {
                    if (g.value(r, d.name).empty())
                        out.push_back({"10b", g.line, d.name + " empty"});
                }
            }
        }
        // Rule 10c: the parent row of every row.
        if (standardGroup && !def->second.parent.empty() && def->second.parent != "-" &&
            def->second.parent != "PROJ") {
            // Groups whose parent is empty, "-" or PROJ are skipped; when the parent group is
            // absent from the file, only a group with rows is reported.
            const AgsGroup* parent = findGroup(groups, def->second.parent);
            const auto pdef = standard.groups.find(def->second.parent);
            if (!parent) {
                if (!g.rows.empty())
                    out.push_back(
                        {"10c", g.line, "parent group " + def->second.parent + " missing"});
            } else if (pdef != standard.groups.end()) {
                // The parent's key headings come from the standard dictionary; each child row must
                // carry, under the same headings, values that some parent row has.
                std::vector<std::string> pkeys;
                for (const auto& d : pdef->second.headings) {
                    if (contains(d.status, "KEY")) pkeys.push_back(d.name);
                }
                std::set<std::vector<std::string>> parents;
                for (const auto& r : parent->rows) {
                    std::vector<std::string> key;
                    for (const auto& k : pkeys) key.push_back(parent->value(r, k));
                    parents.insert(key);
                }
                for (const auto& r : g.rows) {
                    std::vector<std::string> key;
                    for (const auto& k : pkeys) key.push_back(g.value(r, k));
                    if (!parents.count(key))
                        out.push_back(
                            {"10c", g.line,
                             "a row of " + g.name + " without its " + parent->name + " row"});
                }
            }
        }

        // Rules 8, 15, 16, 17 on the values.
        for (const auto& r : g.rows) {
            // Values past the last heading are skipped; a heading without a TYPE or UNIT field
            // gets an empty one, whose form check passes.
            for (std::size_t k = 0; k < r.size() && k < g.headings.size(); ++k) {
                const std::string& v = r[k];
                if (v.empty()) continue;
                const std::string type = k < g.types.size() ? g.types[k] : "";
                const std::string unit = k < g.units.size() ? g.units[k] : "";
                if (!hasForm(v, type, unit)) {
                    out.push_back(
                        {"8", g.line, g.headings[k] + " '" + v + "' is not in the form " + type});
                }
                // A PA value must appear in ABBR as a code of the same heading; PU and PT values
                // must be in UNIT and TYPE.
                if (type == "PA" && !abbreviations.count({g.headings[k], v})) {
                    out.push_back({"16", g.line, g.headings[k] + " '" + v + "' not in ABBR"});
                }
                if (type == "PU" && !units.count(v))
                    out.push_back({"15", g.line, "unit " + v + " not in UNIT"});
                if (type == "PT" && !types.count(v))
                    out.push_back({"17", g.line, "type " + v + " not in TYPE"});
            }
        }
    }

    // Rules 13 and 14: one project, one transmission; 15 to 17: the groups that list.
    for (const auto& [name, rule] : {std::pair{"PROJ", "13"}, std::pair{"TRAN", "14"}}) {
        const AgsGroup* g = findGroup(groups, name);
        if (!g || g->rows.size() != 1)
            out.push_back({rule, 0, std::string(name) + " without exactly one DATA row"});
    }
    for (const auto& [name, rule] : {std::pair{"UNIT", "15"}, std::pair{"TYPE", "17"}}) {
        if (!findGroup(groups, name)) out.push_back({rule, 0, std::string(name) + " missing"});
    }
    return out;
}

// One line per finding; no findings give an empty string.
std::string describe(const std::vector<AgsFinding>& findings) {
    std::ostringstream s;
    for (const auto& f : findings)
        s << "rule " << f.rule << ", line " << f.line << ": " << f.text << "\n";
    return s.str();
}

} // namespace kamkes::test
