/*
 * Writes "ÇİZELGE 4": a heading of peak and end-of-test stresses grouped by stress model, then one
 * row for the whole test from table4Row. Unlike the other tables, it has no loop over readings.
 * When NQEVAL is not zero, it adds a line with the most GRDQ iterations and the time of that
 * reading.
 */
#include "report/table_catalogue.h"
#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {
namespace {

void writeHeading(Report& out) {
    writeTableTitle(out, 62, "ÇİZELGE 4", 9);
    // Seventeen widths, one per column of table 4 in the catalogue; numbering goes on from 58,
    // after the 57 columns of the three detailed tables.
    out.line(columnNumbers(58, {3, 5, 5, 6, 5, 6, 6, 6, 6, 6, 5, 4, 7, 5, 5, 5, 8}));
    out.empty();
    out.line(Line().blanks(37).text(
        "EN YÜKSEK DAYANIMDAKİ VE DENEY SONUNDAKİ GERİLMELER (kPa)"));
    out.line(Line().blanks(37).repeat('-', 57));
    out.line(Line().blanks(7).text("ORTALAMA KES.DÜZ").blanks(12).text("GERÇEK KESME DÜZLEMİ")
                 .blanks(14).text("BETA, MOM. İHMAL").blanks(11).text("ORT.ASAL GER. & DV/DU"));
    out.line(Line().blanks(7).repeat('-', 16).blanks(12).repeat('-', 20).blanks(14)
                 .repeat('-', 16).blanks(11).repeat('-', 21));
    out.line(Line().blanks(5).text("EN Y").blanks(9).text("DENEY SN").blanks(9).text("EN Y")
                 .blanks(9).text("DENEY SN").blanks(11).text("EN Y").blanks(8).text("DENEY SN")
                 .blanks(9).text("EN Y").blanks(9).text("DENEY SN").blanks(4).text("T (IMAXP)"));
    out.line(Line().blanks(5).repeat('-', 4).blanks(9).repeat('-', 8).blanks(9).repeat('-', 4)
                 .blanks(9).repeat('-', 8).blanks(11).repeat('-', 4).blanks(8).repeat('-', 8)
                 .blanks(9).repeat('-', 4).blanks(9).repeat('-', 8).blanks(4).repeat('-', 9));
    out.line(Line().blanks(1).text("TNSAVP").blanks(2).text("SSAVP TNSAVP").blanks(2)
                 .text("SSAVP").blanks(2).text("TNSAVE    SS    TNSAVE    SS").blanks(5)
                 .text("TNNB    SSNB   TNNB  SSNB    AVPRST DVOVDU AVPRST DVOVDU   (dakika)"));
    out.line(Line().blanks(1).repeat('-', 129));
}

} // namespace

void writeTable4(const RecordCore& r, Report& out) {
    writeHeading(out);
    out.line(table4Row(r));
    // Any nonzero NQEVAL, negative included, adds the iteration line.
    if (r.NQEVAL != 0.0f) {
        out.empty();
        // Both formats come from the catalogue by key, so a changed width there moves this line
        // too: ITGRDQ prints in 2 places, and T in 5 with 1 decimal.
        const CellFormat& count = valueField("iteration.ITGRDQ").format;
        const CellFormat& time = valueField("iteration.T").format;
        // IMAXIT indexes both ITGRDQ and T, so the count and the time printed belong to the same
        // reading.
        out.line(Line().blanks(1).text("*** GRDQ İÇİN MAKSİMUM İTERASYON SAYISI =")
                     .blanks(count.lead).i(r.ITGRDQ[r.IMAXIT], count.width).text(" (T= ")
                     .blanks(time.lead).f(r.T[r.IMAXIT], time.width, time.decimals)
                     .text(" dakika olduğunda.)"));
    }
}

} // namespace kamkes
