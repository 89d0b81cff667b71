// The files a run has begun and not finished: the temporary files of its outputs and the empty
// file that holds the report's name. They are listed in a fixed table that a signal handler can
// read, so that a run ended by SIGINT, SIGTERM, SIGHUP or SIGPIPE removes them before the process
// ends as the signal ends it; and a run that ends on memory running out where no exception can
// pass removes them the same way.
#pragma once

#include <csignal>
#include <string_view>
#include <sys/types.h>

namespace kamkes::pending {

// Lists a file: the descriptor of its folder (open for as long as the file is listed), its name
// in the folder and its device and inode (a name that no longer is this file is left alone).
// Returns the entry, or -1 when the table is full (256 files: more than a run writes at once).
int add(int dirFd, std::string_view name, dev_t dev, ino_t ino);

// Takes a file off the list (an entry of -1 is ignored).
void remove(int entry);

// Lists a file that the run has created under its final name where no file was (an export that
// must not replace one): it goes with the run's other files until keepCreated(), so that a run
// that ends without its report leaves none of them and the same command can run again. The
// folder's descriptor is duplicated and held by the list. Returns the entry, or -1.
int addCreated(int dirFd, std::string_view name, dev_t dev, ino_t ino);
// The run has its report: the created files stay, and are taken off the list.
void keepCreated() noexcept;
// The run ends without its report: the created files are removed.
void removeCreated() noexcept;

// Lists a folder the run made (its path as given, at most PATH_MAX bytes): it is removed with the
// files when it is empty by then. Returns the entry, or -1 when it cannot be listed.
int addFolder(std::string_view path);
void removeFolder(int entry);

// Removes every listed file that its name still is, then every listed folder that is empty, and
// empties the lists. Async-signal-safe.
void removeAll() noexcept;

// Holds the signals above back for as long as it lives: a file is created and listed as one step,
// so that no signal can end the run between the two and leave the file behind.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    sigset_t before_;
};

// Installs the handler of the signals that end a run: it removes the listed files, then ends the
// process with the signal's usual action (status). Called once, before the first file is listed;
// a signal that was ignored when the program started stays ignored.
void removeOnSignals();

} // namespace kamkes::pending
