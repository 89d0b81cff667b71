// Descriptors 0, 1 and 2 that are closed when the program starts are opened on /dev/null before
// any file is opened: otherwise the report (or the data file) would get one of them, and the
// console text or an error message would be written into the report.
#pragma once

namespace kamkes {

// False when a closed one cannot be opened (no /dev/null): the program must not go on.
bool openClosedStandardFds();

} // namespace kamkes
