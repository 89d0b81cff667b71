// The two text outputs of a run: the report file and the console. Every line goes out through here.
#pragma once

#include <ostream>

#include "report/line.h"

namespace kamkes {

class Report {
public:
    Report(std::ostream& file, std::ostream& console) : file_(file), console_(console) {}

    // A report line, without its trailing blank run, ended by "\n".
    void line(const Line& l);
    // n empty report lines.
    void empty(int n = 1);
    // A console line, every character as built.
    void say(const Line& l);
    // n empty console lines.
    void sayEmpty(int n = 1);

    std::ostream& file() { return file_; }
    std::ostream& console() { return console_; }

private:
    std::ostream& file_;
    std::ostream& console_;
};

} // namespace kamkes
