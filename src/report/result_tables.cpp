#include "report/result_tables.h"

#include "report/tables.h"

namespace kamkes {

void writeResultTables(const TestRecord& r, Report& out) {
    // PAROUT: 8 no tables, 7 the summary only, 6 the summary and table 4, anything else the three
    // detailed tables and table 4.
    if (r.PAROUT == 8.0f) return;
    if (r.PAROUT == 6.0f || r.PAROUT == 7.0f) {
        writeSummaryTable(r, out);
    } else {
        writeTable1(r, out);
        writeTable2(r, out);
        writeTable3(r, out);
    }
    if (r.PAROUT != 7.0f) writeTable4(r, out);
}

} // namespace kamkes
