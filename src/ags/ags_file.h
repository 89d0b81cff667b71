// The text of an AGS4 file: groups one after the other, each a GROUP row, its HEADING, UNIT and
// TYPE rows (the units and data types of the dictionary) and its DATA rows; every field in double
// quotes, a quote inside doubled, ASCII only, lines ending in CR LF, a blank line between groups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ags/ags_dictionary.h"

namespace kamkes::ags {

using Row = std::vector<std::string>;

// The rows of one group, with the headings it carries (a choice of the group's, in the
// dictionary's order).
class GroupData {
public:
    // Every heading of the group, or all but those named in `leaveOut`.
    explicit GroupData(const Group& group);
    GroupData(const Group& group, const std::vector<std::string_view>& leaveOut);

    const Group& group() const { return *group_; }
    const std::vector<const Heading*>& headings() const { return headings_; }
    const std::vector<Row>& rows() const { return rows_; }

    // A new row, every field empty.
    Row& addRow();
    // The field of a heading in a row, as ASCII (asciiText); throws std::out_of_range for a
    // heading the group does not carry.
    void set(Row& row, std::string_view heading, std::string_view utf8) const;
    const std::string& get(const Row& row, std::string_view heading) const;
    // The rows in the order of their fields, first field first.
    void sortRows();

private:
    std::size_t index(std::string_view heading) const;

    const Group* group_;
    std::vector<const Heading*> headings_;
    std::vector<Row> rows_;
};

std::string fileText(const std::vector<GroupData>& groups);

} // namespace kamkes::ags
