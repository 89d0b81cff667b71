/*
 * Writes "ÇİZELGE 3". Its heading first groups the measured dial values and the lateral-load
 * values under two underlined captions, then gives the name and unit lines, a 122-dash rule and
 * one row per reading.
 */
#include "report/table_heading.h"
#include "report/tables.h"

namespace kamkes {

void writeTable3(const RecordCore& r, Report& out) {
    const ReadingTable& t = readingTable(TableId::Table3);
    writeTableTitle(out, 62, t.title, 9);
    // Column numbers go on from 39, after the 19 columns each of the first two tables.
    out.line(columnNumbers(39, {2, 4, 5, 5, 4, 4, 5, 4, 5, 4, 4, 5, 5, 4, 5, 5, 4, 5, 5}));
    out.empty();
    out.line(Line().blanks(10).text("ÖLÇÜLEN DEĞERLER").blanks(24)
                 .text("YANAL YÜKLE İLGİLİ DEĞERLER      "));
    out.line(Line().blanks(10).repeat('-', 16).blanks(24).repeat('-', 27));
    out.line(Line().blanks(3).text(
        "T   DXABS DY1ABS DTMLP2 DRPB SLATLD DEFSUP GRADQ GRDQC ANGLQ  WQNC  PWQRTI TNSAVP SSAVP "
        "AVPRST DVOVDU ALPHA ALPHAR   DGR"));
    out.line(Line().blanks(1).text(
        "(min) (mm)   (mm)   (mm)  (mm)  (N)    (mm)  (der) (der) (der)  (N)    (%)   (kPa)  "
        "(kPa)  (kPa)  oran  (der) (der)"));
    out.line(Line().blanks(1).repeat('-', 122));
    for (int i = 1; i <= r.NRDG; ++i) out.line(readingRow(t, r, i));
}

} // namespace kamkes
