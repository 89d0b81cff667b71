/*
 * Takes a test record by reference and leaves it unchanged.
 */
#include "report/prepare.h"

namespace kamkes {

void prepareResults(TestRecord& r) { (void)r; }

} // namespace kamkes
