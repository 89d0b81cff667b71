#include "report/result_tables.h"

namespace kamkes {

void writeResultTables(const TestRecord& r, Report& out) {
    (void)r;
    (void)out;
}

} // namespace kamkes
