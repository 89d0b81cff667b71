/*
 * Builds the text of an AGS4 file from GroupData objects. Each GroupData chooses the headings it
 * carries from a dictionary group once, at construction, and every row it adds has one field per
 * chosen heading, so set and get find a field by that heading's position in the choice. fileText
 * then writes each group as GROUP, HEADING, UNIT and TYPE lines followed by its DATA rows, with
 * every field quoted by appendField.
 */
#include "ags/ags_file.h"

#include <algorithm>
#include <stdexcept>

#include "ags/ascii_text.h"

namespace kamkes::ags {
namespace {

// A quote inside the text is written twice, so a"b becomes "a""b".
void appendField(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Works for fields held as std::string or std::string_view: the descriptor, then a comma and a
// quoted field for each entry, then CR LF.
template <typename Field>
void appendLine(std::string& out, std::string_view descriptor, const std::vector<Field>& fields) {
    appendField(out, descriptor);
    for (const auto& f : fields) {
        out += ',';
        appendField(out, f);
    }
    out += "\r\n";
}

} // namespace

GroupData::GroupData(const Group& group) : GroupData(group, {}) {}

GroupData::GroupData(const Group& group, const std::vector<std::string_view>& leaveOut)
    : group_(&group) {
    for (const Heading& h : group.headings) {
        if (std::find(leaveOut.begin(), leaveOut.end(), h.name) == leaveOut.end())
            headings_.push_back(&h);
    }
}

// The row's field count follows headings_, so a heading dropped through leaveOut has no field and
// set or get on it throws from index.
Row& GroupData::addRow() { return rows_.emplace_back(headings_.size()); }

std::size_t GroupData::index(std::string_view heading) const {
    for (std::size_t k = 0; k < headings_.size(); ++k) {
        if (headings_[k]->name == heading) return k;
    }
    throw std::out_of_range("group " + std::string(group_->name) + " has no heading " +
                            std::string(heading));
}

void GroupData::set(Row& row, std::string_view heading, std::string_view utf8) const {
    row.at(index(heading)) = asciiText(utf8);
}

const std::string& GroupData::get(const Row& row, std::string_view heading) const {
    return row.at(index(heading));
}

// Compares whole rows: rows with equal first fields are ordered by their second field, and so on.
void GroupData::sortRows() { std::sort(rows_.begin(), rows_.end()); }

std::string fileText(const std::vector<GroupData>& groups) {
    std::string out;
    for (const GroupData& g : groups) {
        // The blank line between groups is this extra CR LF, written before every group but the
        // first.
        if (!out.empty()) out += "\r\n";
        appendLine(out, "GROUP", std::vector<std::string_view>{g.group().name});
        std::vector<std::string_view> names, units, types;
        for (const Heading* h : g.headings()) {
            names.push_back(h->name);
            units.push_back(h->unit);
            types.push_back(h->type);
        }
        appendLine(out, "HEADING", names);
        appendLine(out, "UNIT", units);
        appendLine(out, "TYPE", types);
        for (const Row& row : g.rows()) appendLine(out, "DATA", row);
    }
    return out;
}

} // namespace kamkes::ags
