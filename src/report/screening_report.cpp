#include "report/screening_report.h"

namespace kamkes {

void writeScreening(const std::vector<ScreenRow>& rows, Report& out) {
    out.empty(2);
    if (rows.empty()) {
        out.line(Line().blanks(2).text(
            "*** BU DENEY VERİLERİNDE HERHANGİ BİR YANLIŞ BULUNAMAMIŞTIR. ***"));
        return;
    }
    out.line(Line().blanks(3).text(
        "TIMACT   HIGHDX   TLOWDX   HIGHDY   TLOWDY   HIGHTL  TLOWTL"));
    out.line(Line().blanks(3).repeat('-', 60));
    for (const ScreenRow& row : rows) {
        out.line(Line()
                     .f(row.TIMACT, 8, 2)
                     .f(row.HIGHDX, 9, 2)
                     .f(row.TLOWDX, 9, 2)
                     .f(row.HIGHDY, 9, 2)
                     .f(row.TLOWDY, 9, 2)
                     .f(row.HIGHTL, 9, 2)
                     .f(row.TLOWTL, 9, 2));
    }
}

} // namespace kamkes
