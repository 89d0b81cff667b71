#include "driver/dialogue.h"

#include <limits>
#include <string>

#include "driver/run.h"
#include "report/console.h"
#include "report/messages.h"

namespace kamkes {
namespace {

constexpr std::size_t kNameLength = 12;

// Bytes of an answer that are kept: a name uses its first 12 characters (of at most 4 bytes
// each in UTF-8); the rest of the line is read past, so a runaway line costs no memory.
constexpr std::size_t kAnswerKept = 4 * kNameLength + 1;

// Reads one answer; false at the end of the input.
bool readAnswer(std::istream& in, std::string& answer) {
    answer.clear();
    char c = 0;
    if (!in.get(c)) return false;
    while (c != '\n') {
        if (answer.size() == kAnswerKept) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            break;
        }
        answer += c;
        if (!in.get(c)) break;
    }
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    return true;
}

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace

int runDialogue(std::istream& in, std::ostream& console, std::ostream& err, OutputEncodings enc) {
    writeBanner(console, enc.console);
    std::string dataAnswer;
    std::string outAnswer;
    writeDataFilePrompt(console, enc.console);
    if (!readAnswer(in, dataAnswer)) {
        err << msg::consoleLine(msg::endOfInputAtPrompt(true), enc.console);
        return kExitFailure;
    }
    writeOutputFilePrompt(console, enc.console);
    if (!readAnswer(in, outAnswer)) {
        err << msg::consoleLine(msg::endOfInputAtPrompt(false), enc.console);
        return kExitFailure;
    }

    // A name is the first 12 characters of its answer, typed in the console's encoding; trailing
    // blanks are not part of it.
    const std::string dataName =
        dataAnswer.substr(0, leadingCharsBytes(dataAnswer, kNameLength, enc.console));
    const std::string outName =
        outAnswer.substr(0, leadingCharsBytes(outAnswer, kNameLength, enc.console));
    return runOnFiles({withoutTrailingBlanks(dataName), withoutTrailingBlanks(outName),
                       shownName(dataName, enc.report), shownName(outName, enc.report)},
                      console, err, enc);
}

} // namespace kamkes
