/*
 * Sends report lines to the report file and console lines to the console, each followed by a
 * newline, in each stream's own encoding.
 */
#include "report/report.h"

namespace kamkes {

void Report::line(const Line& l) {
    // Code page 857 lines go out as their raw bytes, written by length.
    if (enc_ == Encoding::Cp857) {
        const std::string_view bytes = l.reportCp857();
        file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file_.put('\n');
    } else {
        file_ << l.report(enc_) << '\n';
    }
}

void Report::empty(int n) {
    for (int k = 0; k < n; ++k) file_ << '\n';
}

void Report::say(const Line& l) {
    if (consoleEnc_ == Encoding::Cp857) {
        console_ << l.console() << '\n';
    } else {
        console_ << l.console(consoleEnc_) << '\n';
    }
}

void Report::sayEmpty(int n) {
    for (int k = 0; k < n; ++k) console_ << '\n';
}

} // namespace kamkes
