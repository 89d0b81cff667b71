#include "export/export_folder.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "report/messages.h"

namespace kamkes {
namespace {

// Files of the export's names that this run did not write: regular files and symbolic links
// (the link, not what it points to) are removed; the run's own data file and report stay.
void removeStaleFiles(const std::filesystem::path& dir, ExportKind kind,
                      const std::set<std::string>& written, const KeptFiles& kept) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) throw ExportError(msg::cannotWrite(dir.string(), msg::systemError(ec.value())));
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!isExportFileName(kind, name) || written.count(name) != 0) continue;
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
        if (kept.find(st.st_dev, st.st_ino) != nullptr) continue;
        if (::unlink(entry.path().c_str()) != 0 && errno != ENOENT) {
            throw ExportError(msg::cannotRemove(entry.path().string(), msg::systemError(errno)));
        }
    }
}

} // namespace

bool prepareExportDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return false;
    if (std::filesystem::exists(dir, ec)) throw ExportError(msg::folderIsAFile(dir.string()));
    if (!std::filesystem::create_directory(dir, ec) || ec) {
        throw ExportError(msg::cannotCreateFolder(dir.string(), msg::systemError(ec.value())));
    }
    return true;
}

void writeExportFolder(const std::filesystem::path& dir, ExportKind kind, const NamedFiles& files,
                       const KeptFiles& kept) {
    prepareExportDir(dir);
    std::vector<std::unique_ptr<OutputFile>> pending;
    for (const auto& [name, bytes] : files) {
        pending.push_back(std::make_unique<OutputFile>(dir / name, OutputMode::Replace, kept));
        pending.back()->write(bytes);
    }
    std::set<std::string> written;
    for (std::size_t k = 0; k < files.size(); ++k) {
        pending[k]->commit();
        written.insert(files[k].first);
    }
    removeStaleFiles(dir, kind, written, kept);
}

void checkNewFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::exists(st)) throw ExportError(msg::cannotCreate(path.string(), msg::systemError(EEXIST)));
    const std::filesystem::path dir = path.parent_path();
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        throw ExportError(msg::cannotCreate(path.string(), msg::systemError(ENOENT)));
    }
}

} // namespace kamkes
