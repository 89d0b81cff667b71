#include "report/table_catalogue.h"
#include "report/tables.h"

namespace kamkes {

Line readingRow(const ReadingTable& t, const RecordCore& r, int i) {
    Line l;
    for (const TableColumn& c : t.columns) {
        const CellFormat f = formatAt(c, r, i);
        l.blanks(f.lead);
        if (!shownAt(c.shown, r, i)) {
            l.blanks(f.width);
        } else if (const auto* real = std::get_if<RArr RecordCore::*>(&c.member)) {
            l.f((r.**real)[i], f.width, f.decimals);
        } else {
            l.i((r.*std::get<IArr RecordCore::*>(c.member))[i], f.width);
        }
    }
    return l;
}

Line table4Row(const RecordCore& r) {
    Line l;
    for (const TestColumn& c : table4Columns()) {
        l.blanks(c.format.lead).f((r.*c.member)[readingIndex(c.at, r)], c.format.width, c.format.decimals);
    }
    return l;
}

} // namespace kamkes
