#include "input/records.h"

#include "input/fields.h"
#include "input/input_error.h"
#include "report/echo.h"
#include "report/text_encoding.h"

namespace kamkes {
namespace {

std::string recordName(int record, const TestRecord& r) {
    return "record " + std::to_string(record) + " of test " + std::to_string(r.ITEST + 1);
}

void limitError(const DataFile& file, const TestRecord& r, const std::string& what) {
    throw InputError(file.name() + ": line " + std::to_string(file.line()) + ": test " +
                     std::to_string(r.ITEST + 1) + ": " + what);
}

// A title line as stored: its first 80 characters, padded with blanks. In UTF-8 output a line
// counts characters and is taken as UTF-8 when valid, else as code page 857 (text_encoding.h).
std::string titleText(const std::string& line, Encoding enc) {
    constexpr std::size_t kTitleLength = 80;
    std::string title = leadingChars(line, kTitleLength, enc);
    title.append(kTitleLength - charCount(title, enc), ' ');
    return title;
}

} // namespace

void readGeneralRecords(TestRecord& r, DataFile& file, Report& out) {
    readParameterRecord(file, recordName(1, r),
                        {&r.PDATCH, &r.PAROUT, &r.PARREG, &r.WQ, &r.TYPQDV, &r.PPRISM, &r.POISNR,
                         nullptr, nullptr});
    if (r.PPRISM != 0.0f && r.PPRISM != 1.0f) {
        limitError(file, r, "PPRISM must be 0 (in-situ wedge) or 1 (prismatic specimen)");
    }
    if (r.POISNR == 0.0f) r.POISNR = 0.3f;
    r.DENSTL = 7.85f;
    readParameterRecord(file, recordName(2, r),
                        {&r.TKNESS, &r.TLP1MN, &r.WLP, &r.WBC, &r.FRCOEF, &r.DBPI, &r.DENSOL,
                         &r.APG, &r.DPG});
    readParameterRecord(file, recordName(3, r),
                        {&r.WHJ, &r.DSB, &r.CONDX, &r.CONDY, &r.CONYMP, &r.CONRPB, &r.HTQPRP,
                         &r.PRCONQ, &r.DIVPRQ});

    writeGeneralEcho(r, out);

    if (r.DSB <= 0.0f) r.DSB = 1.2f;
    if (r.CONDX == 0.0f) r.CONDX = 0.001f;
    if (r.CONDY == 0.0f) r.CONDY = 0.001f;
    if (r.CONYMP == 0.0f) r.CONYMP = 0.001f;
    if (r.CONRPB == 0.0f) r.CONRPB = 0.001f;
    if (r.DIVPRQ == 0.0f) r.DIVPRQ = 0.000254f;
    if (r.WHJ <= 0.0f) r.WHJ = 10.44f;
    if (r.TKNESS <= 0.0f) r.TKNESS = 1.0f;

    writeOptionEcho(r, out);
}

bool readTestRecords(TestRecord& r, DataFile& file, Report& out) {
    writeTitleSeparator(out);
    for (auto& title : r.TITLE) {
        std::string line;
        if (!file.next(line)) return false;
        title = titleText(line, out.encoding());
        writeTitleEcho(title, out);
    }
    r.PGSASM = 0;
    readParameterRecord(file, recordName(4, r),
                        {&r.ALFN, &r.THETA, &r.L, &r.B, &r.A, &r.D, &r.HTLC, &r.WLC, &r.WEXTRA});
    readParameterRecord(file, recordName(5, r),
                        {&r.DETMDM, &r.DELYPI, &r.VPTI, &r.D1, &r.D2, &r.D3, &r.TO, &r.ZEROF,
                         &r.DH});
    readParameterRecord(file, recordName(6, r),
                        {&r.PARFPL, &r.RNRDG, &r.PFIXDR, &r.XSBTPQ, &r.YSBTPQ, &r.ANPQIN,
                         &r.RODNUM, &r.SPRCON, &r.CONDES});
    if (r.PFIXDR != 0.0f && r.PFIXDR != 1.0f && r.PFIXDR != 2.0f && r.PFIXDR != 3.0f) {
        limitError(file, r, "PFIXDR must be 0, 1, 2 or 3");
    }
    if (r.PFIXDR > 1.0f) {
        readParameterRecord(file, recordName(7, r),
                            {&r.WBOX, &r.X1C, &r.Y1C, &r.XBARQT, &r.YBARQT, &r.DIAROD, &r.HTROD,
                             &r.CGDISR, nullptr});
    }
    if (r.PPRISM == 1.0f) {
        readParameterRecord(file, recordName(8, r),
                            {&r.HTIPWM, &r.AMLP1L, &r.WTSPEC, &r.WATCON, &r.GS, &r.CLRNCE,
                             &r.EXTASC, &r.WTFLOW, &r.PGT45D});
    }
    return true;
}

} // namespace kamkes
