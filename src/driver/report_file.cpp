/*
 * Claims the report's name with an empty file created exclusively, writes the report into a
 * TempFile in the same folder, and moves it over the empty file in finish. The folder's
 * descriptor, the name and the empty file's device and inode are kept, so that finish and abandon
 * act on the name only while it still holds that same file. The empty file is listed with pending
 * for removal on a signal, and taken off the list once the report is in place or abandoned. Calls
 * go: constructor, begin, then finish or abandon; the destructor abandons when finish did not
 * succeed.
 */
#include "driver/report_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "export/pending_files.h"

namespace kamkes {
namespace {

[[noreturn]] void failWith(int err) { throw std::system_error(err, std::generic_category()); }

} // namespace

ReportFile::ReportFile(const std::string& path) {
    const std::filesystem::path p(path);
    name_ = p.filename().string();
    // A path ending in "/", "." or ".." has no file name of its own to create in its folder.
    if (name_.empty() || name_ == "." || name_ == "..") {
        // Not a name a file can have in its folder ("dir/", "."): the system says why.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) ::close(fd);
        // An open that succeeds here still ends the run, with EISDIR.
        failWith(fd >= 0 ? EISDIR : errno);
    }
    dirFd_ = UniqueFd(openFolder(p.parent_path()));
    if (dirFd_.get() < 0) failWith(errno);
    // Created and listed as one step: no signal ends the run between the two.
    const pending::Hold hold;
    // Made relative to the folder's descriptor, as every later call is; O_EXCL makes an existing
    // name fail with EEXIST.
    placeholder_ = UniqueFd(::openat(dirFd_.get(), name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (placeholder_.get() < 0) failWith(errno);
    struct stat st {};
    if (::fstat(placeholder_.get(), &st) != 0) {
        // errno is saved before unlinkat can change it.
        const int err = errno;
        ::unlinkat(dirFd_.get(), name_.c_str(), 0);
        failWith(err);
    }
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    entry_ = pending::add(dirFd_.get(), name_, dev_, ino_);
    if (entry_ < 0) {
        ::unlinkat(dirFd_.get(), name_.c_str(), 0);
        failWith(ENAMETOOLONG);
    }
    // The report's name is this run's for its whole life.
    ::flock(placeholder_.get(), LOCK_EX | LOCK_NB);
}

ReportFile::~ReportFile() {
    if (!finished_) abandon();
}

int ReportFile::begin() {
    temp_ = std::make_unique<TempFile>(dirFd_.get());
    // A duplicate, so that the caller closes its own descriptor while temp_ keeps its own.
    const int fd = ::fcntl(temp_->fd(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) failWith(errno);
    return fd;
}

void ReportFile::keep(KeptFiles& kept, const std::string& role, const std::string& shownName) const {
    kept.add(role, shownName, placeholder_.get());
    if (temp_) kept.add(role, shownName, temp_->fd());
}

int ReportFile::finish() {
    // temp_ is made by begin, so finish must follow begin.
    if (const int err = temp_->sync()) return err;
    struct stat st {};
    // The name is looked up without following a symbolic link. If it is gone or holds another
    // file, kReplaced is returned, finished_ stays false, and the destructor discards the
    // temporary file.
    if (::fstatat(dirFd_.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != dev_ ||
        st.st_ino != ino_) {
        return kReplaced;
    }
    if (const int err = temp_->moveTo(name_, true)) return err;
    // Set before the pending entry is removed, so that the destructor no longer abandons.
    finished_ = true;
    pending::remove(entry_);
    entry_ = -1;
    // Closing the empty file's descriptor also drops its lock.
    placeholder_ = UniqueFd();
    return syncFolder(dirFd_.get());
}

void ReportFile::abandon() noexcept {
    if (temp_) temp_->discard();
    if (entry_ >= 0) {
        struct stat st {};
        // The name is removed only while it still holds this run's empty file.
        if (::fstatat(dirFd_.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev_ &&
            st.st_ino == ino_) {
            ::unlinkat(dirFd_.get(), name_.c_str(), 0);
        }
        pending::remove(entry_);
        entry_ = -1;
    }
    placeholder_ = UniqueFd();
}

} // namespace kamkes
