#include "export/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "report/messages.h"

namespace kamkes {
namespace {

std::string errnoText(int err) { return msg::systemError(err); }

// A name no other file of the folder has yet, hidden from a plain `ls`.
std::string tempName() {
    static std::mt19937 gen{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".kamkes-";
    for (int k = 0; k < 10; ++k) name += kChars[gen() % (sizeof kChars - 1)];
    return name + ".tmp";
}

} // namespace

void KeptFiles::add(const std::string& role, const std::string& name, int fd,
                    const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) == 0) entries_.push_back({st.st_dev, st.st_ino, role, name});
    if (!path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        entries_.push_back({st.st_dev, st.st_ino, role, name});
    }
}

const KeptFiles::Entry* KeptFiles::find(dev_t dev, ino_t ino) const {
    for (const Entry& e : entries_) {
        if (e.dev == dev && e.ino == ino) return &e;
    }
    return nullptr;
}

OutputFile::OutputFile(const std::filesystem::path& target, OutputMode mode, const KeptFiles& kept)
    : target_(target), name_(target.filename().string()), mode_(mode), kept_(kept) {
    if (name_.empty() || name_ == "." || name_ == "..") {
        throw ExportError(msg::notAFileName(target_.string()));
    }
    const std::filesystem::path folder = target.parent_path();
    const std::string folderName = folder.empty() ? "." : folder.string();
    dirFd_ = ::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) throw ExportError(msg::cannotWrite(target_.string(), errnoText(errno)));
    try {
        checkTarget();
    } catch (...) {
        ::close(dirFd_);
        throw;
    }
    for (int attempt = 0; fd_ < 0; ++attempt) {
        tempName_ = tempName();
        fd_ = ::openat(dirFd_, tempName_.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            const int err = errno;
            ::close(dirFd_);
            throw ExportError(msg::cannotWrite(target_.string(), errnoText(err)));
        }
    }
    tempPath_ = folderName + "/" + tempName_;
}

OutputFile::~OutputFile() {
    discard();
    if (dirFd_ >= 0) ::close(dirFd_);
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempName_.empty()) ::unlinkat(dirFd_, tempName_.c_str(), 0);
    tempName_.clear();
}

void OutputFile::fail(const std::string& message) {
    discard();
    throw ExportError(message);
}

// The target must not be (nor, as a symbolic link, point to) the data file or the report.
void OutputFile::checkTarget() const {
    struct stat st {};
    for (const int follow : {AT_SYMLINK_NOFOLLOW, 0}) {
        if (::fstatat(dirFd_, name_.c_str(), &st, follow) != 0) return;
        if (const KeptFiles::Entry* e = kept_.find(st.st_dev, st.st_ino)) {
            throw ExportError(msg::exportIsKeptFile(target_.string(), e->role, e->name));
        }
    }
}

void OutputFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(msg::cannotWrite(target_.string(), errnoText(errno)));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void OutputFile::commit() {
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) fail(msg::cannotWrite(target_.string(), errnoText(errno)));
    try {
        checkTarget();
    } catch (const ExportError&) {
        discard();
        throw;
    }
    if (mode_ == OutputMode::Replace) {
        if (::renameat(dirFd_, tempName_.c_str(), dirFd_, name_.c_str()) != 0) {
            fail(msg::cannotWrite(target_.string(), errnoText(errno)));
        }
    } else {
        // Moved into place only if the name is free; a file system without an exclusive rename
        // gets a hard link, which fails the same way on an existing name.
        int moved = ::renameat2(dirFd_, tempName_.c_str(), dirFd_, name_.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            moved = ::linkat(dirFd_, tempName_.c_str(), dirFd_, name_.c_str(), 0);
            if (moved == 0) {
                ::unlinkat(dirFd_, tempName_.c_str(), 0);
                tempName_.clear();
            }
        }
        if (moved != 0) fail(msg::cannotCreate(target_.string(), errnoText(errno)));
    }
    tempName_.clear();
}

void writeOutputFile(const std::filesystem::path& target, std::string_view bytes, OutputMode mode,
                     const KeptFiles& kept) {
    OutputFile file(target, mode, kept);
    file.write(bytes);
    file.commit();
}

} // namespace kamkes
