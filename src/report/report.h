// The two text outputs of a run: the report file and the console. Every line goes out through here.
#pragma once

#include <ostream>

#include "report/line.h"

namespace kamkes {

class Report {
public:
    Report(std::ostream& file, std::ostream& console, Encoding enc = Encoding::Cp857)
        : Report(file, console, OutputEncodings{enc, enc}) {}
    Report(std::ostream& file, std::ostream& console, OutputEncodings enc)
        : file_(file), console_(console), enc_(enc.report), consoleEnc_(enc.console) {}

    // The encoding of the report file; lines are built in code page 857 and converted on the way
    // out, to the report's encoding or the console's.
    Encoding encoding() const { return enc_; }

    // A report line, without its trailing blank run, ended by "\n".
    void line(const Line& l);
    // n empty report lines.
    void empty(int n = 1);
    // A console line, every character as built.
    void say(const Line& l);
    // n empty console lines.
    void sayEmpty(int n = 1);

private:
    std::ostream& file_;
    std::ostream& console_;
    Encoding enc_;
    Encoding consoleEnc_;
};

} // namespace kamkes
