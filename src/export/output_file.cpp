/*
 * Writes an export file through a hidden temporary file in the target's folder, and moves it onto
 * the target's name only after its bytes are synced, so the target is either left as it was or
 * replaced by the whole file. OutputFile opens the folder and checks the target's name against the
 * mode and the kept files, then makes a TempFile; write() appends bytes, and commit() syncs them,
 * checks the name again, moves the file and can sync the folder. TempFile makes each name with
 * O_EXCL, locks it and lists it with pending; a discarded or destroyed TempFile unlinks its name.
 * removeStaleTempFiles deletes temporary files of the same shape that nobody holds locked.
 */
#include "export/output_file.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "export/pending_files.h"
#include "report/messages.h"

namespace kamkes {
namespace {

std::string errnoText(int err) { return msg::systemError(err); }

// A temporary name is ".kamkes-", then 10 letters drawn from the 36 of kTempChars, then ".tmp";
// isTempFileName accepts exactly this shape.
constexpr std::string_view kTempHead = ".kamkes-", kTempTail = ".tmp";
constexpr int kTempLetters = 10;
constexpr char kTempChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// A name no other file of the folder has yet, hidden from a plain `ls`.
std::string tempName() {
    // Seeded once per process, from random_device mixed with the process id; a name that is taken
    // anyway is caught by O_EXCL in TempFile.
    static std::mt19937 gen{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    std::string name(kTempHead);
    // sizeof counts the terminating NUL, so the -1 leaves 36 choices.
    for (int k = 0; k < kTempLetters; ++k) name += kTempChars[gen() % (sizeof kTempChars - 1)];
    return name.append(kTempTail);
}

// Compares seconds first, then nanoseconds; equal times are not before.
bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

// Records the open file's identity and, when path is a symbolic link, the link's own identity too;
// checkNotKept stats a name both without and with following links, so it catches the link as well
// as what it points to. A failing fstat or lstat records nothing.
void KeptFiles::add(const std::string& role, const std::string& name, int fd,
                    const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) == 0) entries_.push_back({st.st_dev, st.st_ino, role, name});
    if (!path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        entries_.push_back({st.st_dev, st.st_ino, role, name});
    }
}

// Linear search that returns the first entry with this device and inode.
const KeptFiles::Entry* KeptFiles::find(dev_t dev, ino_t ino) const {
    for (const Entry& e : entries_) {
        if (e.dev == dev && e.ino == ino) return &e;
    }
    return nullptr;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

// The self-move check keeps the descriptor from being closed and then taken over.
UniqueFd& UniqueFd::operator=(UniqueFd&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

// The first stat catches the name itself, the second what it points to: a link to a kept input
// gives that input's inode in the second pass. A missing name, or a link to nothing, ends the
// check quietly.
void checkNotKept(int dirFd, const std::string& name, const std::filesystem::path& target, const KeptFiles& kept) {
    struct stat st {};
    for (const int follow : {AT_SYMLINK_NOFOLLOW, 0}) {
        if (::fstatat(dirFd, name.c_str(), &st, follow) != 0) return;
        if (const KeptFiles::Entry* e = kept.find(st.st_dev, st.st_ino)) {
            throw ExportError(msg::exportIsKeptFile(target.string(), e->role, e->name));
        }
    }
}

// A missing name is accepted in both modes. The kept check comes before the Create check, so a
// kept file is reported as kept rather than as existing; in Replace mode a directory fails with
// EISDIR.
void checkTargetName(int dirFd, const std::string& name, const std::filesystem::path& target,
                     OutputMode mode, const KeptFiles& kept) {
    const auto cannot = mode == OutputMode::Create ? msg::cannotCreate : msg::cannotWrite;
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        throw ExportError(cannot(target.string(), errnoText(errno)));
    }
    checkNotKept(dirFd, name, target, kept);
    if (mode == OutputMode::Create) throw ExportError(cannot(target.string(), errnoText(EEXIST)));
    if (S_ISDIR(st.st_mode)) throw ExportError(cannot(target.string(), errnoText(EISDIR)));
}

void checkNewName(int dirFd, const std::string& name, const std::filesystem::path& target) {
    struct stat st {};
    // An existing name gives EEXIST; a missing one leads to checking that the folder is writable
    // and searchable for the effective ids.
    int err = ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? EEXIST : errno;
    if (err == ENOENT) err = ::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
    if (err != 0) throw ExportError(msg::cannotCreate(target.string(), errnoText(err)));
}

TempFile::TempFile(int dirFd) : dirFd_(dirFd) {
    // Each attempt draws a fresh name; a taken name retries, other errors are thrown, and 100
    // taken names end with EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = tempName();
        // Created and listed as one step: no signal ends the run between the two.
        const pending::Hold hold;
        // O_EXCL with O_NOFOLLOW means an existing file or a link placed under the name is never
        // opened.
        const int fd = ::openat(dirFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw std::system_error(errno, std::generic_category());
        }
        // Locked at once; a run that cleans the folder and took it for a stale one first has
        // removed the name: this one is then given up for another.
        struct stat mine {}, named {};
        // On any failure the name is neither unlinked nor listed, since it may now be another
        // run's file.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &mine) != 0 ||
            ::fstatat(dirFd_, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || mine.st_dev != named.st_dev ||
            mine.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        // A negative entry means pending took no entry, so the file is removed at once and EMFILE
        // is reported.
        entry_ = pending::add(dirFd_, name, mine.st_dev, mine.st_ino);
        if (entry_ < 0) {
            ::unlinkat(dirFd_, name.c_str(), 0);
            ::close(fd);
            throw std::system_error(EMFILE, std::generic_category());
        }
        fd_ = fd;
        name_ = std::move(name);
        dev_ = mine.st_dev;
        ino_ = mine.st_ino;
        return;
    }
    throw std::system_error(EEXIST, std::generic_category());
}

TempFile::~TempFile() { discard(); }

// Starts writeback of the whole file without waiting for it.
void TempFile::startSync() { ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE); }

int TempFile::sync() { return ::fsync(fd_) == 0 ? 0 : errno; }

int TempFile::moveTo(const std::string& target, bool replace) {
    int moved = 0;
    // A file created where none was stays listed under its new name until the run has its
    // report: moved and listed as one step, so that no signal falls between the two.
    const pending::Hold hold;
    if (replace) {
        moved = ::renameat(dirFd_, name_.c_str(), dirFd_, target.c_str());
    } else {
        // Moved into place only if the name is free; a file system without an exclusive rename
        // gets a hard link, which fails the same way on an existing name.
        moved = ::renameat2(dirFd_, name_.c_str(), dirFd_, target.c_str(), RENAME_NOREPLACE);
        // Only these errors, which mean no exclusive rename, fall back to the link; EEXIST and the
        // rest are returned.
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            moved = ::linkat(dirFd_, name_.c_str(), dirFd_, target.c_str(), 0);
            if (moved == 0) ::unlinkat(dirFd_, name_.c_str(), 0);
        }
    }
    // On failure the file keeps its temporary name and entry, so discard() later removes it.
    if (moved != 0) return errno;
    // Only a newly created target is listed; a replaced one is not.
    if (!replace) pending::addCreated(dirFd_, target, dev_, ino_);
    pending::remove(entry_);
    entry_ = -1;
    name_.clear();
    // Closed only now: until it has its name, the file stays locked as a live run's.
    ::close(fd_);
    fd_ = -1;
    return 0;
}

// Name and descriptor are reset, so a second call, such as the destructor's after moveTo(),
// unlinks and closes nothing.
void TempFile::discard() noexcept {
    if (!name_.empty()) ::unlinkat(dirFd_, name_.c_str(), 0);
    pending::remove(entry_);
    entry_ = -1;
    name_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool isTempFileName(std::string_view name) {
    // The length must be 8 + 10 + 4 = 22.
    if (name.size() != kTempHead.size() + kTempLetters + kTempTail.size()) return false;
    if (!name.starts_with(kTempHead) || !name.ends_with(kTempTail)) return false;
    const std::string_view letters = name.substr(kTempHead.size(), kTempLetters);
    return letters.find_first_not_of(kTempChars) == std::string_view::npos;
}

void removeStaleTempFiles(int dirFd, const std::filesystem::path& folder, const timespec& since) {
    // A separate descriptor is opened because closedir closes the one fdopendir takes, and dirFd
    // may be an O_PATH descriptor that cannot be listed.
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) {
        if (errno == EACCES) return;
        throw ExportError(msg::cannotWrite(folder.string(), errnoText(errno)));
    }
    DIR* dir = ::fdopendir(listFd);
    if (dir == nullptr) {
        const int err = errno;
        ::close(listFd);
        throw ExportError(msg::cannotWrite(folder.string(), errnoText(err)));
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> closer(dir, ::closedir);
    const uid_t me = ::geteuid();
    // errno is reset before each readdir, so a null at the end is told apart from a read error at
    // the check after the loop.
    for (errno = 0; const dirent* e = ::readdir(dir); errno = 0) {
        const std::string name = e->d_name;
        if (!isTempFileName(name)) continue;
        const std::filesystem::path path = folder / name;
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;
            throw ExportError(msg::cannotRemove(path.string(), errnoText(errno)));
        }
        // Only regular files of the effective user older than since are candidates; with since at
        // the start of this run, the run's own newer temporary files are skipped.
        if (!S_ISREG(st.st_mode) || st.st_uid != me || !before(st.st_mtim, since)) continue;
        const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) continue;
            throw ExportError(msg::cannotRemove(path.string(), errnoText(errno)));
        }
        // A file that its run still holds is that run's; one that nobody holds was left.
        struct stat held {};
        // The lock succeeds only while no live run holds the file; the identity check makes sure
        // the name was not replaced between stat and open.
        const bool left = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
                          held.st_dev == st.st_dev && held.st_ino == st.st_ino;
        // ENOENT means another run removed it first, which is not an error.
        if (left && ::unlinkat(dirFd, name.c_str(), 0) != 0 && errno != ENOENT) {
            const int err = errno;
            ::close(fd);
            throw ExportError(msg::cannotRemove(path.string(), errnoText(err)));
        }
        ::close(fd);
    }
    if (errno != 0) throw ExportError(msg::cannotWrite(folder.string(), errnoText(errno)));
}

int syncFolder(int dirFd) {
    if (::fsync(dirFd) == 0) return 0;
    // An O_PATH folder descriptor from openFolder gives EBADF here, and some file systems cannot
    // sync a folder; these count as done.
    return errno == EBADF || errno == EINVAL || errno == EROFS ? 0 : errno;
}

int openFolder(const std::filesystem::path& folder) {
    // A target with no folder part lives in the current folder.
    const std::string name = folder.empty() ? "." : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    // A folder that can be searched but not read still gives a descriptor usable by the *at calls.
    return ::open(name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

OutputFile::OutputFile(const std::filesystem::path& target, OutputMode mode, const KeptFiles& kept)
    : target_(target), name_(target.filename().string()), mode_(mode), kept_(kept) {
    // Rejects targets with no file name, such as "out/", whose filename() is empty.
    if (name_.empty() || name_ == "." || name_ == "..") {
        throw ExportError(msg::notAFileName(target_.string()));
    }
    const std::filesystem::path folder = target.parent_path();
    dirFd_ = openFolder(folder);
    if (dirFd_ < 0) throw ExportError(msg::cannotWrite(target_.string(), errnoText(errno)));
    // The descriptor is closed here because a throwing constructor runs no destructor; system
    // errors from TempFile become ExportError.
    try {
        checkTargetName(dirFd_, name_, target_, mode_, kept_);
        temp_ = std::make_unique<TempFile>(dirFd_);
    } catch (const std::system_error& e) {
        ::close(dirFd_);
        throw ExportError(msg::cannotWrite(target_.string(), errnoText(e.code().value())));
    } catch (...) {
        ::close(dirFd_);
        throw;
    }
    tempPath_ = (folder.empty() ? std::string(".") : folder.string()) + "/" + temp_->name();
}

OutputFile::~OutputFile() {
    // The temporary file goes first, because discard() uses dirFd_.
    temp_.reset();
    if (dirFd_ >= 0) ::close(dirFd_);
}

// Removes the temporary file before throwing, so a failed export leaves nothing behind.
void OutputFile::fail(const std::string& message) {
    temp_->discard();
    throw ExportError(message);
}

void OutputFile::write(std::string_view bytes) {
    // Loops over short writes and retries on EINTR; written_ is the offset of the next piece.
    while (!bytes.empty()) {
        const ssize_t n = ::write(temp_->fd(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(msg::cannotWrite(target_.string(), errnoText(errno)));
        }
        // A file written in pieces (the page) goes to the disk piece by piece while the next is
        // made: the fsync of commit() then has little left to wait for.
        ::sync_file_range(temp_->fd(), written_, n, SYNC_FILE_RANGE_WRITE);
        written_ += n;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void OutputFile::commit(FolderSync folder) {
    // The data is synced before the move, so the target's name never points to bytes not yet on
    // disk.
    if (const int err = temp_->sync()) fail(msg::cannotWrite(target_.string(), errnoText(err)));
    // Whatever came to the target's name since the start may not be a kept file either; in
    // Create mode the move itself fails on a name that has been taken.
    try {
        checkNotKept(dirFd_, name_, target_, kept_);
    } catch (const ExportError&) {
        temp_->discard();
        throw;
    }
    if (const int err = temp_->moveTo(name_, mode_ == OutputMode::Replace)) {
        fail((mode_ == OutputMode::Replace ? msg::cannotWrite : msg::cannotCreate)(target_.string(), errnoText(err)));
    }
    // Syncing the folder makes the move itself last; otherwise that is left to the caller.
    if (folder == FolderSync::Now) {
        if (const int err = syncFolder(dirFd_)) throw ExportError(msg::cannotWrite(target_.string(), errnoText(err)));
    }
}

// One-shot form: the whole content in one write, then commit() with its default folder sync.
void writeOutputFile(const std::filesystem::path& target, std::string_view bytes, OutputMode mode,
                     const KeptFiles& kept) {
    OutputFile file(target, mode, kept);
    file.write(bytes);
    file.commit();
}

} // namespace kamkes
