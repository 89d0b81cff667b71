// The four standard rods of the lateral-load device.
#pragma once

#include "record/record.h"

namespace kamkes {

// Copies DIAROD, HTROD, WROD and CGDISR of rod type RODNUM (truncated toward zero; every type
// other than 2, 3 and 4 is rod type 1) into the record.
void lookupRod(RecordCore& r);

} // namespace kamkes
