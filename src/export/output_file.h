// Every file an export writes: written in full to a fresh temporary file in the target's folder,
// made durable (fsync) and only then moved into place, so that a run that stops half-way, or a
// machine that stops after the run, never leaves half a file; a symbolic link at the target is
// replaced and never written through, and the run's own data file and report are never touched.
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace kamkes {

// A folder or file that could not be made or written; the message names it and says why.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files of the run that no export may land on: the data file and the report. They are known
// by device and inode, so that any other name of them (another path, a hard link, a symbolic
// link to them) is recognised as well.
class KeptFiles {
public:
    // `role` and `name` say which file it is in messages, e.g. "data file" and "d.dat". `fd` is
    // the file as opened; `path` (optional) is also looked at without following a symbolic link,
    // so that a link given as the data file is kept as well as the file it points to.
    void add(const std::string& role, const std::string& name, int fd, const std::string& path = {});

    // The entry that a file of this device and inode is; nullptr when it is none of them.
    struct Entry {
        dev_t dev;
        ino_t ino;
        std::string role;
        std::string name;
    };
    const Entry* find(dev_t dev, ino_t ino) const;

private:
    std::vector<Entry> entries_;
};

// A file descriptor, closed when it goes.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    UniqueFd& operator=(UniqueFd&& o) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

enum class OutputMode {
    Replace, // a file of this name is replaced (a symbolic link there is replaced, not followed)
    Create,  // the name must be free: whatever exists under it is an error and stays untouched
};

// Fails when the name in the folder is (or, as a symbolic link, points to) the data file or the
// report. Throws ExportError.
void checkNotKept(int dirFd, const std::string& name, const std::filesystem::path& target, const KeptFiles& kept);

// Checks the name a file is about to be written to, in its folder (`target` names it in
// messages): it must not be (nor, as a symbolic link, point to) the data file or the report; in
// Replace mode it must not be a folder, in Create mode it must be free; and it must be a name the
// folder can look up (not too long, say). Throws ExportError.
void checkTargetName(int dirFd, const std::string& name, const std::filesystem::path& target,
                     OutputMode mode, const KeptFiles& kept);

// Checks that `name` can be created as a new file in the folder (`target` names it in messages):
// no file (or link, or folder) of that name, a name the folder can take (not too long, say), and a
// folder this process may write into (not read-only). Throws ExportError.
void checkNewName(int dirFd, const std::string& name, const std::filesystem::path& target);

// A fresh temporary file of the program in a folder, named `.kamkes-`, ten letters or digits and
// `.tmp` (hidden from a plain `ls`): created exclusively, never through a link, with mode 0666
// less the umask; locked (flock) by this process for as long as it is open, so that a later run
// can tell it from one that an ended run left behind; listed for removal when a signal ends the
// run (export/pending_files.h). Removed when it goes, unless it was moved into place.
class TempFile {
public:
    // `dirFd` stays open for as long as the file lives. Throws std::system_error (errno).
    explicit TempFile(int dirFd);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    dev_t dev() const { return dev_; }
    ino_t ino() const { return ino_; }

    // Starts writing its data to the disk without waiting (a later sync() then finds it written:
    // several files are made durable in about the time of one).
    void startSync();
    // Writes its data to the disk (fsync); returns 0 or the errno of the failure.
    int sync();
    // Moves it to `target` in its folder, over whatever is there (`replace`) or only to a free
    // name, and closes it; returns 0 or the errno of the failure (the file then stays as it was).
    // A file moved to a free name stays listed for removal (pending::addCreated) until the run
    // keeps it.
    int moveTo(const std::string& target, bool replace);
    // Removes it, unless it was moved.
    void discard() noexcept;

private:
    int dirFd_;
    int fd_ = -1;
    std::string name_;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    int entry_ = -1; // in the list of pending files
};

// True for a name the program gives its temporary files.
bool isTempFileName(std::string_view name);

// Removes the temporary files that ended runs left in a folder: every regular file of this
// process's owner with such a name, last changed before `since`, that no process holds locked.
// A folder that cannot be listed (no read permission) is left alone. Throws ExportError naming
// `folder` when it cannot be read or such a file cannot be removed.
void removeStaleTempFiles(int dirFd, const std::filesystem::path& folder, const timespec& since);

// Makes the names of a folder durable (fsync of the folder: a file moved into it, a file removed).
// Returns 0, or the errno of a failure to write; a file system that cannot sync a folder is no
// failure.
int syncFolder(int dirFd);

// The folder of a file path, opened for the *at calls and fsync (O_PATH when it may be written
// but not read); -1 with errno on failure.
int openFolder(const std::filesystem::path& folder);

// A file being written: a TempFile in the target's folder, moved into place by commit(). Without
// commit() (a failure, an exception) the temporary file is removed and nothing at the target
// changes. Both forms of writing use it: write() for bytes made in memory, or tempPath() for a
// library that opens and writes a file by name itself.
class OutputFile {
public:
    // Throws ExportError when the folder cannot be used or the target is a kept file.
    OutputFile(const std::filesystem::path& target, OutputMode mode, const KeptFiles& kept);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The temporary file's path, for a library that writes the file by name.
    const std::string& tempPath() const { return tempPath_; }

    // Appends bytes to the temporary file. Throws ExportError.
    void write(std::string_view bytes);

    // Starts writing the file to the disk, for a caller that commits several files one after the
    // other.
    void startSync() { temp_->startSync(); }

    // Writes the temporary file to the disk, moves it into place and (FolderSync::Now) makes the
    // folder's new name durable too; a caller that moves several files into one folder syncs the
    // folder once itself. Throws ExportError (the temporary file is then removed).
    enum class FolderSync { Now, Later };
    void commit(FolderSync folder = FolderSync::Now);

private:
    [[noreturn]] void fail(const std::string& message);

    std::filesystem::path target_;
    std::string name_; // the target's name within its folder
    OutputMode mode_;
    const KeptFiles& kept_;
    int dirFd_ = -1;
    std::unique_ptr<TempFile> temp_;
    std::string tempPath_;
    off_t written_ = 0; // bytes written so far
};

// Writes `bytes` as the file `target` through an OutputFile. Throws ExportError.
void writeOutputFile(const std::filesystem::path& target, std::string_view bytes, OutputMode mode,
                     const KeptFiles& kept);

} // namespace kamkes
