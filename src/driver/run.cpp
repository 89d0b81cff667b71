#include "driver/run.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>

#include "driver/fd_stream.h"
#include "driver/test_loop.h"
#include "input/input_error.h"
#include "report/console.h"
#include "report/echo.h"

namespace kamkes {
namespace {

constexpr std::size_t kNameLength = 12;

// Reads one answer; false at the end of the input.
bool readAnswer(std::istream& in, std::string& answer) {
    if (!std::getline(in, answer)) return false;
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    return true;
}

// The first 12 characters of an answer, padded with blanks.
std::string fileNameField(const std::string& answer) {
    std::string name = answer.substr(0, kNameLength);
    name.resize(kNameLength, ' ');
    return name;
}

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace

int runDialogue(std::istream& in, std::ostream& console, std::ostream& err) {
    writeBanner(console);
    std::string dataAnswer;
    std::string outAnswer;
    writeDataFilePrompt(console);
    if (!readAnswer(in, dataAnswer)) {
        err << "kamkes: end of input where the data file name was expected\n";
        return 1;
    }
    writeOutputFilePrompt(console);
    if (!readAnswer(in, outAnswer)) {
        err << "kamkes: end of input where the output file name was expected\n";
        return 1;
    }

    auto r = std::make_unique<TestRecord>();
    r->DATFIL = fileNameField(dataAnswer);
    r->OUTFIL = fileNameField(outAnswer);
    const std::string dataName = withoutTrailingBlanks(r->DATFIL);
    const std::string outName = withoutTrailingBlanks(r->OUTFIL);

    std::unique_ptr<DataFile> data;
    try {
        data = std::make_unique<DataFile>(dataName);
    } catch (const InputError& e) {
        err << "kamkes: " << e.what() << '\n';
        return 1;
    }

    // Created exclusively: an existing file of that name is never touched.
    const int fd = ::open(outName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        err << "kamkes: cannot create output file '" << outName << "': " << std::strerror(errno)
            << '\n';
        return 1;
    }
    FdBuf fileBuf(fd);
    std::ostream file(&fileBuf);
    Report out(file, console);

    int status = 0;
    try {
        writeTitleLine(*r, out);
        r->PI = 3.141593f;
        r->CKGKPA = 98.07f;
        r->CKGNWT = 9.807f;
        r->ITEST = 0;
        r->AMLP1L = 0.0f;
        runTests(*r, *data, out);
    } catch (const InputError& e) {
        err << "kamkes: " << e.what() << '\n';
        status = 1;
    }
    file.flush();
    console.flush();
    if (!fileBuf.close()) {
        err << "kamkes: cannot write output file '" << outName << "': " << fileBuf.errorText()
            << '\n';
        return 1;
    }
    return status;
}

} // namespace kamkes
