/*
 * Builds single table rows from the column catalogue: readingRow walks a ReadingTable's columns
 * for one reading, and table4Row walks table4Columns for the peak and end values; each cell reads
 * a RecordCore array through a member pointer.
 */
#include "report/table_catalogue.h"
#include "report/tables.h"

namespace kamkes {

Line readingRow(const ReadingTable& t, const RecordCore& r, int i) {
    Line l;
    const bool lateral = r.QRDG[i] > 0.0f;
    for (const TableColumn& c : t.columns) {
        // A reading with QRDG at or below 0 uses the column's withoutLateral layout, but only when
        // that layout has a nonzero width.
        const CellFormat& f = !lateral && c.withoutLateral.width > 0 ? c.withoutLateral : c.format;
        if (f.lead > 0) l.blanks(f.lead);
        if (c.shown != Shown::Always && !shownAt(c.shown, r, i)) {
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
        if (c.format.lead > 0) l.blanks(c.format.lead);
        l.f((r.*c.member)[readingIndex(c.at, r)], c.format.width, c.format.decimals);
    }
    return l;
}

} // namespace kamkes
