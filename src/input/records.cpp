#include "input/records.h"

#include "input/fields.h"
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

void readGeneralRecords(RecordCore& r, DataFile& file) {
    const RecordPlace at{r.ITEST + 1};
    readRecord(file, recordSpec(RecordId::General1), r, at);
    if (r.PPRISM != 0.0f && r.PPRISM != 1.0f) {
        dataError(file, msg::pprismOutOfRange(at.test), fieldColumn(RecordId::General1, "PPRISM"));
    }
    readRecord(file, recordSpec(RecordId::General2), r, at);
    readRecord(file, recordSpec(RecordId::General3), r, at);
}

int readTitleLines(RecordCore& r, DataFile& file, Encoding enc) {
    int read = 0;
    for (auto& title : r.TITLE) {
        std::string line;
        if (!file.next(line)) break;
        title = titleText(line, enc);
        ++read;
    }
    return read;
}

void readTestRecords(RecordCore& r, DataFile& file) {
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
}

void checkTestCount(const RecordCore& r, const DataFile& file) {
    if (r.ITEST >= MAXTST) dataError(file, msg::tooManyTests(r.ITEST + 1, MAXTST));
}

void checkReadingCount(const RecordCore& r, const DataFile& file) {
    const bool screened = r.PDATCH > 0.0f;
    const int least = screened ? 1 : 2;
    if (r.NRDG < least || r.NRDG > MAXRDG) {
        dataError(file, msg::readingsOutOfRange(r.ITEST, r.NRDG, screened, MAXRDG));
    }
}

} // namespace kamkes
