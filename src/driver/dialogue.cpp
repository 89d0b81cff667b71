#include "driver/dialogue.h"

#include <string>

#include "driver/run.h"
#include "report/console.h"

namespace kamkes {
namespace {

constexpr std::size_t kNameLength = 12;

// Reads one answer; false at the end of the input.
bool readAnswer(std::istream& in, std::string& answer) {
    if (!std::getline(in, answer)) return false;
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    return true;
}

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace

int runDialogue(std::istream& in, std::ostream& console, std::ostream& err, Encoding enc) {
    writeBanner(console, enc);
    std::string dataAnswer;
    std::string outAnswer;
    writeDataFilePrompt(console, enc);
    if (!readAnswer(in, dataAnswer)) {
        err << "kamkes: end of input where the data file name was expected\n";
        return kExitFailure;
    }
    writeOutputFilePrompt(console, enc);
    if (!readAnswer(in, outAnswer)) {
        err << "kamkes: end of input where the output file name was expected\n";
        return kExitFailure;
    }

    // A name is the first 12 characters of its answer; trailing blanks are not part of it.
    const std::string dataName = dataAnswer.substr(0, leadingCharsBytes(dataAnswer, kNameLength, enc));
    const std::string outName = outAnswer.substr(0, leadingCharsBytes(outAnswer, kNameLength, enc));
    return runOnFiles({withoutTrailingBlanks(dataName), withoutTrailingBlanks(outName),
                       outsideText(dataName, enc), outsideText(outName, enc)},
                      console, err, enc);
}

} // namespace kamkes
