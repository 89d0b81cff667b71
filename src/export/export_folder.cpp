#include "export/export_folder.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "report/messages.h"

namespace kamkes {
namespace {

// Files of the export's names that this run did not write: regular files and symbolic links
// (the link, not what it points to) are removed; the run's own data file and report stay. Every
// name is looked at relative to the folder, so that no path is too long; a name that cannot be
// looked at is a failure, never a file silently left.
void removeStaleFiles(int dirFd, const std::filesystem::path& dir, ExportKind kind,
                      const std::set<std::string>& written, const KeptFiles& kept) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* list = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (list == nullptr) {
        const int err = errno;
        if (listFd >= 0) ::close(listFd);
        throw ExportError(msg::cannotWrite(dir.string(), msg::systemError(err)));
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> closer(list, ::closedir);
    for (errno = 0; const dirent* e = ::readdir(list); errno = 0) {
        const std::string name = e->d_name;
        if (!isExportFileName(kind, name) || written.count(name) != 0) continue;
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;
            throw ExportError(msg::cannotRemove((dir / name).string(), msg::systemError(errno)));
        }
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
        if (kept.find(st.st_dev, st.st_ino) != nullptr) continue;
        if (::unlinkat(dirFd, name.c_str(), 0) != 0 && errno != ENOENT) {
            throw ExportError(msg::cannotRemove((dir / name).string(), msg::systemError(errno)));
        }
    }
    if (errno != 0) throw ExportError(msg::cannotWrite(dir.string(), msg::systemError(errno)));
}

} // namespace

bool prepareExportDir(const std::filesystem::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return false;
        throw ExportError(msg::folderIsAFile(dir.string()));
    }
    if (errno != ENOENT) throw ExportError(msg::cannotCreateFolder(dir.string(), msg::systemError(errno)));
    if (::mkdir(dir.c_str(), 0777) == 0) return true;
    const int err = errno;
    // Another run that made the same folder at the same moment: the folder is there, as asked.
    if (err == EEXIST && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    throw ExportError(msg::cannotCreateFolder(dir.string(), msg::systemError(err)));
}

void lockExportDir(int dirFd, const std::filesystem::path& dir, const std::function<void()>& waiting) {
    int locked = ::flock(dirFd, LOCK_EX | LOCK_NB);
    if (locked != 0 && errno == EWOULDBLOCK) {
        if (waiting) waiting();
        do {
            locked = ::flock(dirFd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
    }
    if (locked != 0) throw ExportError(msg::cannotWrite(dir.string(), msg::systemError(errno)));
}

void checkNewFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..") throw ExportError(msg::notAFileName(path.string()));
    const UniqueFd dir(openFolder(path.parent_path()));
    if (dir.get() < 0) throw ExportError(msg::cannotCreate(path.string(), msg::systemError(errno)));
    checkNewName(dir.get(), name, path);
}

void writeExportFolder(const std::filesystem::path& dir, ExportKind kind, const NamedFiles& files,
                       const KeptFiles& kept) {
    prepareExportDir(dir);
    std::vector<std::unique_ptr<OutputFile>> pending;
    for (const auto& [name, bytes] : files) {
        pending.push_back(std::make_unique<OutputFile>(dir / name, OutputMode::Replace, kept));
        pending.back()->write(bytes);
    }
    for (const auto& file : pending) file->startSync();
    std::set<std::string> written;
    for (std::size_t k = 0; k < files.size(); ++k) {
        pending[k]->commit(OutputFile::FolderSync::Later);
        written.insert(files[k].first);
    }
    const UniqueFd dirFd(openFolder(dir));
    if (dirFd.get() < 0) throw ExportError(msg::cannotWrite(dir.string(), msg::systemError(errno)));
    removeStaleFiles(dirFd.get(), dir, kind, written, kept);
    if (const int err = syncFolder(dirFd.get())) {
        throw ExportError(msg::cannotWrite(dir.string(), msg::systemError(err)));
    }
}

} // namespace kamkes
