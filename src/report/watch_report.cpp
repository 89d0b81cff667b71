/*
 * Writes two warnings to both the report and the console. The negative shear-displacement warning
 * is built once as eight lines and sent to each. The iteration-limit message goes to both.
 */
#include "report/watch_report.h"

#include <vector>

#include "report/frame.h"

namespace kamkes {
namespace {

std::vector<Line> warningLines(const RecordCore& r) {
    std::vector<Line> lines(8);
    lines[2].blanks(28).text("******** UYARI ********");
    lines[3].blanks(4).text(" DENEY NO.");
    for (int k = 1; k <= r.NNEGT; ++k) lines[4].i(r.NEGTST[k], 6);
    lines[5].blanks(4).text(" SONUÇLARINDA, 1.6 MM DEN BÜYÜK, SIRASIYLA,");
    for (int k = 1; k <= r.NNEGT; ++k) lines[6].i(r.NEGCNT[k], 6);
    lines[7].blanks(4).text(
        " EKSİ KESME ÖTELENMESİ VAR.  ÇIKTILARI İNCELEYİP VERİLERİ DENETLEYİNİZ !!!");
    return lines;
}

} // namespace

void writeNegativeShearWarning(const RecordCore& r, Report& out) {
    if (r.NNEGT == 0) return;
    const auto lines = warningLines(r);
    for (const auto& l : lines) out.line(l);

    out.sayEmpty(3);
    out.say(starLine());
    out.say(framedLine(68, "", 0));
    for (const auto& l : lines) out.say(l);
    out.say(starLine());
    out.sayEmpty(3);
}

void writeIterationFailure(Report& out) {
    Line msg;
    msg.blanks(1).text(
        "İTERASYON SAYISI 16 YI GEÇİYOR.  LÜTFEN VERİLERİ EKSİK NOKTA (.) V.S. YÖNÜNDEN "
        "DENETLEYİNİZ !");
    out.empty(2);
    out.line(msg);
    out.sayEmpty(2);
    out.say(msg);
}

} // namespace kamkes
