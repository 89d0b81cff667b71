#include "envelope/collect.h"

namespace kamkes {

void collectTest(TestRecord& r) { (void)r; }

void runEndOfData(TestRecord& r, Report& out) {
    (void)r;
    (void)out;
}

} // namespace kamkes
