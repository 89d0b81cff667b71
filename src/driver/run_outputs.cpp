#include "driver/run_outputs.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "export/export_folder.h"
#include "export/pending_files.h"
#include "report/messages.h"

namespace kamkes {
namespace {

struct FolderKey {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FolderKey&) const = default;
    bool operator<(const FolderKey& o) const { return dev != o.dev ? dev < o.dev : ino < o.ino; }
};

FolderKey keyOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// A folder the run writes into must take new files: write and search permission, and a file
// system that is not read-only.
int writable(int dirFd) { return ::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno; }

// The files an export folder of this kind writes in every run, whatever the data.
std::vector<std::string> alwaysWritten(ExportKind kind) {
    if (kind == ExportKind::Csv) return {kReadingsCsvName, kTestsCsvName, kEnvelopeCsvName, kRunCsvName, kSetsCsvName};
    return {};
}

} // namespace

RunOutputs::RunOutputs(const ExportDirs& exports) {
    if (!exports.plots.empty()) folders_.push_back({"--plots", exports.plots, ExportKind::Plots, UniqueFd()});
    if (!exports.csv.empty()) folders_.push_back({"--csv", exports.csv, ExportKind::Csv, UniqueFd()});
    if (!exports.html.empty()) files_.push_back({"--html", exports.html, UniqueFd(), {}});
    if (!exports.pdf.empty()) files_.push_back({"--pdf", exports.pdf, UniqueFd(), {}});
    if (!exports.xlsx.empty()) files_.push_back({"--xlsx", exports.xlsx, UniqueFd(), {}});
    if (!exports.ags.empty()) files_.push_back({"--ags", exports.ags, UniqueFd(), {}});
}

RunOutputs::~RunOutputs() {
    for (Folder& f : folders_) f.fd = UniqueFd();
    for (const Made& m : made_) {
        ::rmdir(m.path.c_str());
        pending::removeFolder(m.entry);
    }
}

void RunOutputs::keepFolders() {
    for (const Made& m : made_) pending::removeFolder(m.entry);
    made_.clear();
}

void RunOutputs::prepare(const ReportFile& report, const std::string& reportPath, const KeptFiles& kept,
                         const std::function<void(const std::string&)>& waiting) {
    for (const Folder& f : folders_) {
        const pending::Hold hold;
        if (prepareExportDir(f.path)) made_.push_back({f.path, pending::addFolder(f.path)});
    }
    lockFolders(waiting);
    checkFiles(report, reportPath, kept);
    removeStaleTempFiles(report, reportPath);
}

void RunOutputs::lockFolders(const std::function<void(const std::string&)>& waiting) {
    for (Folder& f : folders_) {
        f.fd = UniqueFd(::open(f.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (f.fd.get() < 0) throw ExportError(msg::cannotWrite(f.path, msg::systemError(errno)));
        if (const int err = writable(f.fd.get())) throw ExportError(msg::cannotWrite(f.path, msg::systemError(err)));
    }
    // Locked in one order in every run, each folder once (--plots and --csv may name the same),
    // so that two runs that share more than one folder never wait for each other.
    std::vector<std::pair<FolderKey, const Folder*>> order;
    for (const Folder& f : folders_) order.emplace_back(keyOf(f.fd.get()), &f);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && order[k].first == order[k - 1].first) continue;
        const Folder& f = *order[k].second;
        lockExportDir(f.fd.get(), f.path, [&] {
            if (waiting) waiting(f.path);
        });
    }
}

void RunOutputs::checkFiles(const ReportFile& report, const std::string& reportPath, const KeptFiles& kept) {
    struct Named {
        std::string option;
        const std::string* path;
        int folder;
        std::string name;
    };
    std::vector<Named> named{{msg::reportOutput(), &reportPath, report.folder(), report.name()}};
    for (File& f : files_) {
        const std::filesystem::path p(f.path);
        f.name = p.filename().string();
        if (f.name.empty() || f.name == "." || f.name == "..") throw ExportError(msg::notAFileName(f.path));
        f.folder = UniqueFd(openFolder(p.parent_path()));
        if (f.folder.get() < 0) throw ExportError(msg::cannotCreate(f.path, msg::systemError(errno)));
        named.push_back({f.option, &f.path, f.folder.get(), f.name});
    }
    for (std::size_t a = 0; a < named.size(); ++a) {
        const FolderKey key = keyOf(named[a].folder);
        for (std::size_t b = 0; b < a; ++b) {
            if (keyOf(named[b].folder) == key && named[b].name == named[a].name) {
                throw ExportError(msg::namedTwice(*named[a].path, named[b].option, named[a].option));
            }
        }
        // A file among those an export folder of the run writes (and removes when stale).
        for (const Folder& f : folders_) {
            if (keyOf(f.fd.get()) == key && isExportFileName(f.kind, named[a].name)) {
                const std::string why = msg::exportWritesName(f.option, f.path);
                throw ExportError(a == 0 ? msg::cannotCreateOutput(*named[a].path, why)
                                         : msg::cannotCreate(*named[a].path, why));
            }
        }
    }
    // A new file: any file of its name, the run's own included, is in the way.
    for (const File& f : files_) checkNewName(f.folder.get(), f.name, f.path);
    for (const Folder& f : folders_) {
        for (const std::string& name : alwaysWritten(f.kind)) {
            checkTargetName(f.fd.get(), name, std::filesystem::path(f.path) / name, OutputMode::Replace, kept);
        }
    }
}

void RunOutputs::removeStaleTempFiles(const ReportFile& report, const std::string& reportPath) const {
    // Files changed before now belong to runs that ended: this run's folders are locked, and a
    // live run holds its temporary files locked besides.
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::vector<std::pair<int, std::string>> all;
    for (const Folder& f : folders_) all.emplace_back(f.fd.get(), f.path);
    all.emplace_back(report.folder(), std::filesystem::path(reportPath).parent_path().string());
    for (const File& f : files_) all.emplace_back(f.folder.get(), std::filesystem::path(f.path).parent_path().string());
    std::vector<FolderKey> done;
    for (const auto& [fd, path] : all) {
        const FolderKey key = keyOf(fd);
        if (std::find(done.begin(), done.end(), key) != done.end()) continue;
        done.push_back(key);
        kamkes::removeStaleTempFiles(fd, path.empty() ? "." : path, now);
    }
}

} // namespace kamkes
