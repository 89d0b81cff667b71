/*
 * Writes the screening table after two empty lines. When no reading was flagged it writes one
 * fixed line instead. Otherwise it writes a heading, a 60-dash rule and one row per ScreenRow,
 * laid out field by field from screeningColumns().
 */
#include "report/screening_report.h"

#include "report/table_catalogue.h"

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
        Line l;
        for (const ScreenColumn& c : screeningColumns()) {
            l.blanks(c.format.lead).f(row.*c.member, c.format.width, c.format.decimals);
        }
        out.line(l);
    }
}

} // namespace kamkes
