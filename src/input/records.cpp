#include "input/records.h"

#include "input/fields.h"
#include "report/echo.h"
#include "report/messages.h"
#include "report/text_encoding.h"

namespace kamkes {
namespace {

// A title line as stored: its first 80 characters, padded with blanks. In UTF-8 output a line
// counts characters and is taken as UTF-8 when valid, else as code page 857 (text_encoding.h).
std::string titleText(const std::string& line, Encoding enc) {
    const auto length = static_cast<std::size_t>(recordSpec(RecordId::Title).fields[0].width());
    std::string title = leadingChars(line, length, enc);
    title.append(length - charCount(title, enc), ' ');
    return title;
}

} // namespace

void readGeneralRecords(TestRecord& r, DataFile& file, Report& out) {
    const RecordPlace at{r.ITEST + 1};
    readRecord(file, recordSpec(RecordId::General1), r, at);
    if (r.PPRISM != 0.0f && r.PPRISM != 1.0f) {
        dataError(file, msg::pprismOutOfRange(at.test), fieldColumn(RecordId::General1, "PPRISM"));
    }
    if (r.POISNR == 0.0f) r.POISNR = 0.3f;
    r.DENSTL = 7.85f;
    readRecord(file, recordSpec(RecordId::General2), r, at);
    readRecord(file, recordSpec(RecordId::General3), r, at);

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
    const RecordPlace at{r.ITEST + 1};
    readRecord(file, recordSpec(RecordId::Test4), r, at);
    readRecord(file, recordSpec(RecordId::Test5), r, at);
    readRecord(file, recordSpec(RecordId::Test6), r, at);
    if (r.PFIXDR != 0.0f && r.PFIXDR != 1.0f && r.PFIXDR != 2.0f && r.PFIXDR != 3.0f) {
        dataError(file, msg::pfixdrOutOfRange(at.test), fieldColumn(RecordId::Test6, "PFIXDR"));
    }
    if (r.PFIXDR > 1.0f) readRecord(file, recordSpec(RecordId::Test7), r, at);
    if (r.PPRISM == 1.0f) readRecord(file, recordSpec(RecordId::Test8), r, at);
    return true;
}

} // namespace kamkes
