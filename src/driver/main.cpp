// kamkes: evaluation of in-situ and prismatic wedge shear tests on soil.
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "driver/command_line.h"
#include "driver/terminal.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(&std::cout);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return kamkes::runCommandLine(args, std::cin, std::cout, std::cerr,
                                  kamkes::isUtf8Terminal(STDOUT_FILENO));
}
