// kamkes: evaluation of in-situ and prismatic wedge shear tests on soil.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "driver/command_line.h"
#include "driver/options.h"
#include "driver/standard_fds.h"
#include "driver/terminal.h"
#include "export/pending_files.h"
#include "report/messages.h"

namespace {

// One line, written without asking for memory.
void sayOutOfMemory() {
    const std::string_view text = kamkes::msg::outOfMemory();
    [[maybe_unused]] const ssize_t n = ::write(2, text.data(), text.size());
}

// Memory running out where an exception cannot pass (a destructor, a function that may not
// throw) still ends with the one line and status 1 rather than an abort.
[[noreturn]] void onTerminate() {
    // No destructor runs from here: the files the run has begun go as on a signal.
    kamkes::pending::removeAll();
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            sayOutOfMemory();
            std::_Exit(1);
        } catch (...) {
        }
    }
    std::abort();
}

} // namespace

int main(int argc, char** argv) {
    if (!kamkes::openClosedStandardFds()) return 1;
    // The language first: memory may run out at once, and that message speaks it too.
    kamkes::msg::setLanguage(kamkes::languageOf(argc, argv));
    std::set_terminate(onTerminate);
    try {
        std::ios::sync_with_stdio(false);
        std::cin.tie(&std::cout);
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        return kamkes::runCommandLine(args, std::cin, std::cout, std::cerr,
                                      kamkes::isUtf8Terminal(STDOUT_FILENO), kamkes::localeEncoding());
    } catch (const std::bad_alloc&) {
        // The report was flushed as far as it was written when its stream was closed on the way.
        std::cout.flush();
        sayOutOfMemory();
        return 1;
    }
}
