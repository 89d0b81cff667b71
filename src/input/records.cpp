#include "input/records.h"

#include "input/fields.h"
#include "report/messages.h"
#include "report/cp857.h"
#include "report/text_encoding.h"

namespace kamkes {
namespace {

// A title line as stored: its first 80 characters, padded with blanks. In UTF-8 output a line
// counts characters and is taken as UTF-8 when valid, else as code page 857 (text_encoding.h).
std::string titleText(std::string_view line, Encoding enc) {
    const auto length = static_cast<std::size_t>(recordSpec(RecordId::Title).fields[0].width());
    std::string title = leadingChars(line, length, enc);
    title.append(length - charCount(title, enc), ' ');
    return title;
}

// A line break in a title (a workbook's cell may hold one; a line of a data file cannot) would
// break the report's fixed lines: it is shown as `\x0A`, as the report shows a control character
// of a file name.
std::string lineBreaksShown(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\n') shown += "\\x0A";
        else shown += c;
    }
    return shown;
}

} // namespace

void readGeneralRecords(RecordCore& r, RecordSource& file) {
    const RecordPlace at{r.ITEST + 1};
    readRecord(file, recordSpec(RecordId::General1), r, at);
    if (r.PPRISM != 0.0f && r.PPRISM != 1.0f) {
        fieldError(file, RecordId::General1, "PPRISM", at.test,
                   [&](const std::string& place) { return msg::pprismOutOfRange(place, r.PPRISM); });
    }
    readRecord(file, recordSpec(RecordId::General2), r, at);
    readRecord(file, recordSpec(RecordId::General3), r, at);
}

int readTitleLines(RecordCore& r, RecordSource& file, Encoding enc) {
    const RecordSpec& titleLine = recordSpec(RecordId::Title);
    file.enterTest(r, r.ITEST + 1);
    int read = 0;
    for (auto& title : r.TITLE) {
        const RecordValues* values = file.next(titleLine, {r.ITEST + 1, read + 1});
        if (values == nullptr) break;
        if (read == 0) file.noteRecord(RecordId::Title, values->line);
        ++read;
        if (file.watch() != nullptr) file.watch()->recordRead(titleLine, {r.ITEST + 1, read}, *values);
        const std::string text = lineBreaksShown(values->fields[0].text);
        title = (file.titlesInUtf8() && enc == Encoding::Cp857) ? titleText(toCp857(text), enc)
                                                                : titleText(text, enc);
    }
    return read;
}

void readTestRecords(RecordCore& r, RecordSource& file) {
    r.PGSASM = 0;
    const RecordPlace at{r.ITEST + 1};
    readRecord(file, recordSpec(RecordId::Test4), r, at);
    readRecord(file, recordSpec(RecordId::Test5), r, at);
    readRecord(file, recordSpec(RecordId::Test6), r, at);
    if (r.PFIXDR != 0.0f && r.PFIXDR != 1.0f && r.PFIXDR != 2.0f && r.PFIXDR != 3.0f) {
        fieldError(file, RecordId::Test6, "PFIXDR", at.test,
                   [&](const std::string& place) { return msg::pfixdrOutOfRange(place, r.PFIXDR); });
    }
    if (r.PFIXDR > 1.0f) readRecord(file, recordSpec(RecordId::Test7), r, at);
    if (r.PPRISM == 1.0f) readRecord(file, recordSpec(RecordId::Test8), r, at);
}

void checkTestCount(const RecordCore& r, const RecordSource& file) {
    if (r.ITEST >= MAXTST) {
        throw file.errorAt(RecordId::Title, nullptr, msg::tooManyTests(r.ITEST + 1, MAXTST));
    }
}

void checkReadingCount(const RecordCore& r, const RecordSource& file) {
    const bool screened = r.PDATCH > 0.0f;
    const int least = screened ? 1 : 2;
    if (r.NRDG < least || r.NRDG > MAXRDG) {
        fieldError(file, RecordId::Test6, "NRDG", r.ITEST, [&](const std::string& place) {
            return msg::readingsOutOfRange(place, r.RNRDG, screened, MAXRDG);
        });
    }
}

} // namespace kamkes
