#include "driver/standard_fds.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kamkes {

bool openClosedStandardFds() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free descriptor is taken: this one, as those below it are open.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd) return false;
    }
    return true;
}

} // namespace kamkes
