#include "export/pending_files.h"

#include <atomic>
#include <climits>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kamkes::pending {
namespace {

// An entry is written whole before it is marked used, and marked free before it is given up, so
// that a signal arriving at any moment sees only whole entries.
struct Entry {
    volatile std::sig_atomic_t used = 0;
    bool created = false; // a file created under its final name, with a folder descriptor of its own
    int dirFd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    char name[256] = {};
};

Entry gEntries[256];

struct FolderEntry {
    volatile std::sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
};

FolderEntry gFolders[8];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void removeEntry(Entry& e) {
    struct stat st {};
    if (::fstatat(e.dirFd, e.name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == e.dev && st.st_ino == e.ino) {
        ::unlinkat(e.dirFd, e.name, 0);
    }
}

extern "C" void onSignal(int sig) {
    const int savedErrno = errno;
    removeAll();
    // The signal's own action now ends the process, with the status a shell expects.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    errno = savedErrno;
}

} // namespace

namespace {

// Takes the first free entry of a table: `fill` writes it whole, and only then is it marked used.
template <typename E, std::size_t N, typename Fill>
int claim(E (&table)[N], Fill fill) {
    for (std::size_t k = 0; k < N; ++k) {
        if (table[k].used) continue;
        fill(table[k]);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        table[k].used = 1;
        return static_cast<int>(k);
    }
    return -1;
}

template <typename E, std::size_t N>
void release(E (&table)[N], int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= N) return;
    table[entry].used = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

void copyName(char* to, std::string_view name) {
    std::memcpy(to, name.data(), name.size());
    to[name.size()] = '\0';
}

} // namespace

int add(int dirFd, std::string_view name, dev_t dev, ino_t ino) {
    if (name.size() >= sizeof gEntries[0].name) return -1;
    return claim(gEntries, [&](Entry& e) {
        e.created = false;
        e.dirFd = dirFd;
        e.dev = dev;
        e.ino = ino;
        copyName(e.name, name);
    });
}

void remove(int entry) { release(gEntries, entry); }

int addCreated(int dirFd, std::string_view name, dev_t dev, ino_t ino) {
    if (name.size() >= sizeof gEntries[0].name) return -1;
    const int fd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int entry = claim(gEntries, [&](Entry& e) {
        e.created = true;
        e.dirFd = fd;
        e.dev = dev;
        e.ino = ino;
        copyName(e.name, name);
    });
    if (entry < 0) ::close(fd);
    return entry;
}

namespace {

void endCreated(bool removeFiles) noexcept {
    for (Entry& e : gEntries) {
        if (!e.used || !e.created) continue;
        if (removeFiles) removeEntry(e);
        e.used = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        ::close(e.dirFd);
    }
}

} // namespace

void keepCreated() noexcept { endCreated(false); }

void removeCreated() noexcept { endCreated(true); }

int addFolder(std::string_view path) {
    if (path.size() >= sizeof gFolders[0].path) return -1;
    return claim(gFolders, [&](FolderEntry& f) { copyName(f.path, path); });
}

void removeFolder(int entry) { release(gFolders, entry); }

void removeAll() noexcept {
    for (Entry& e : gEntries) {
        if (!e.used) continue;
        removeEntry(e);
        e.used = 0;
    }
    for (FolderEntry& f : gFolders) {
        if (!f.used) continue;
        ::rmdir(f.path);
        f.used = 0;
    }
}

Hold::Hold() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : kSignals) sigaddset(&set, sig);
    ::sigprocmask(SIG_BLOCK, &set, &before_);
}

Hold::~Hold() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

void removeOnSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction act {};
    act.sa_handler = onSignal;
    sigemptyset(&act.sa_mask);
    // While the list is emptied, no other of these signals interrupts it.
    for (const int sig : kSignals) sigaddset(&act.sa_mask, sig);
    for (const int sig : kSignals) {
        struct sigaction before {};
        if (::sigaction(sig, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &act, nullptr);
    }
}

} // namespace kamkes::pending
