// kamkes: evaluation of in-situ and prismatic wedge shear tests on soil.
#include <iostream>

#include "driver/run.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(&std::cout);
    return kamkes::runDialogue(std::cin, std::cout, std::cerr);
}
