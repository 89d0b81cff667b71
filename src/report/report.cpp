#include "report/report.h"

namespace kamkes {

void Report::line(const Line& l) {
    file_ << l.report() << '\n';
}

void Report::empty(int n) {
    for (int k = 0; k < n; ++k) file_ << '\n';
}

void Report::say(const Line& l) {
    console_ << l.console() << '\n';
}

void Report::sayEmpty(int n) {
    for (int k = 0; k < n; ++k) console_ << '\n';
}

} // namespace kamkes
