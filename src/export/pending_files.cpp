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
    int dirFd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    char name[256] = {};
};

constexpr int kEntries = 256;
Entry gEntries[kEntries];

struct FolderEntry {
    volatile std::sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
};

constexpr int kFolders = 8;
FolderEntry gFolders[kFolders];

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

int add(int dirFd, std::string_view name, dev_t dev, ino_t ino) {
    if (name.size() >= sizeof gEntries[0].name) return -1;
    for (int k = 0; k < kEntries; ++k) {
        Entry& e = gEntries[k];
        if (e.used) continue;
        e.dirFd = dirFd;
        e.dev = dev;
        e.ino = ino;
        std::memcpy(e.name, name.data(), name.size());
        e.name[name.size()] = '\0';
        std::atomic_signal_fence(std::memory_order_seq_cst);
        e.used = 1;
        return k;
    }
    return -1;
}

void remove(int entry) {
    if (entry < 0 || entry >= kEntries) return;
    gEntries[entry].used = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

int addFolder(std::string_view path) {
    if (path.size() >= sizeof gFolders[0].path) return -1;
    for (int k = 0; k < kFolders; ++k) {
        FolderEntry& f = gFolders[k];
        if (f.used) continue;
        std::memcpy(f.path, path.data(), path.size());
        f.path[path.size()] = '\0';
        std::atomic_signal_fence(std::memory_order_seq_cst);
        f.used = 1;
        return k;
    }
    return -1;
}

void removeFolder(int entry) {
    if (entry < 0 || entry >= kFolders) return;
    gFolders[entry].used = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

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
