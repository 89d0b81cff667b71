/*
 * Prints the run's HTML page to PDF with a headless Chromium. writePdfFile makes a ScratchFolder
 * and streams the page into it through writeHtmlPage. It then runs the browser there through
 * runBrowser, pointing it at a URL built by fileUrl, and copies the printed bytes into the output
 * file only if they start like a PDF. The scratch folder's destructor removes the page, the
 * printed file and the browser profile on every way out, thrown errors included. runBrowser starts
 * argv[0] as given, without a PATH search, so the browser must be a path that can be run.
 */
#include "html/html_pdf.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

#include "html/html_page.h"
#include "report/messages.h"

extern char** environ;

namespace kamkes {
namespace {

namespace fs = std::filesystem;

// A browser that has not printed in ten minutes is taken to hang (the page of 40 tests prints in
// under a minute).
constexpr auto kLongestPrint = std::chrono::minutes(10);

// A private folder for the page, the printed file and the browser's profile, removed with
// everything in it when it goes.
class ScratchFolder {
public:
    // mkdtemp fills in the six X's in place and creates the folder with owner-only access, so the
    // name must be a writable buffer; when no system temporary folder is found, /tmp is used.
    ScratchFolder() {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string name = (base / "kamkes-pdf-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
        path_ = name;
    }
    ~ScratchFolder() {
        // Removal errors go to ec and are dropped rather than thrown.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Runs the browser with `args`, its output to /dev/null; the exit status, or -1 when it could not
// be started, -2 when it was stopped for taking too long.
int runBrowser(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Its own process group, so that its helper processes are stopped with it.
    posix_spawnattr_t attrs;
    posix_spawnattr_init(&attrs);
    posix_spawnattr_setflags(&attrs, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group whose id equals its pid, which is the
    // group kill(-pid) addresses below.
    posix_spawnattr_setpgroup(&attrs, 0);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno.
    const int failed = ::posix_spawn(&pid, argv[0], &actions, &attrs, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attrs);
    if (failed != 0) return -1;
    const auto until = std::chrono::steady_clock::now() + kLongestPrint;
    int status = 0;
    // Polls every 50 ms instead of blocking, so the deadline can be checked; an interrupted
    // waitpid is retried, and any other error returns -1.
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return -1;
        // Past the deadline the whole group is killed and then reaped, so no zombie process is
        // left.
        if (std::chrono::steady_clock::now() > until) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Exit codes lie in 0–255 and a death by signal maps above them (SIGKILL, 9, gives 137), so
    // neither collides with -1 or -2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A file's URL: its path with every byte but letters, digits and "/-._~" percent-encoded.
std::string fileUrl(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path.string()) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || std::strchr("/-._~", c) != nullptr) {
            url += c;
        } else {
            url += '%';
            url += kHex[u >> 4];
            url += kHex[u & 15];
        }
    }
    return url;
}

} // namespace

// Returns the first folder on PATH holding an executable regular file named chromium, then
// chromium-browser; an unset or empty PATH falls back to the built-in list.
std::string findChromium() {
    const char* path = std::getenv("PATH");
    const std::string_view dirs = path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t from = 0;
    // The <= lets a trailing colon yield one last empty entry: "/a::/b:" gives /a, ., /b and . in
    // turn, and npos from find is clamped to the end.
    while (from <= dirs.size()) {
        const std::size_t to = std::min(dirs.find(':', from), dirs.size());
        // An empty entry is the current folder.
        const fs::path dir = to == from ? fs::path(".") : fs::path(dirs.substr(from, to - from));
        for (const char* name : {"chromium", "chromium-browser"}) {
            const fs::path p = dir / name;
            std::error_code ec;
            if (::access(p.c_str(), X_OK) == 0 && fs::is_regular_file(p, ec)) return p.string();
        }
        from = to + 1;
    }
    return {};
}

void writePdfFile(const fs::path& file, const RunExport& run, const KeptFiles& kept, Lang lang,
                  const std::string& browser) {
    // Held through a pointer so that the constructor's system_error can be turned into an
    // ExportError here, while the folder still lives to the end of the function.
    std::unique_ptr<ScratchFolder> scratch;
    try {
        scratch = std::make_unique<ScratchFolder>();
    } catch (const std::system_error& e) {
        throw ExportError(msg::cannotCreate(file.string(), msg::systemError(e.code().value())));
    }
    const fs::path page = scratch->path() / "page.html";
    const fs::path printed = scratch->path() / "page.pdf";
    {
        // The stream is closed inside this block, so every byte is written before the browser
        // reads the page; a failed write or close shows in the state checked after close.
        std::ofstream out(page, std::ios::binary);
        writeHtmlPage(run, lang, [&out](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
        out.close();
        if (!out) throw ExportError(msg::cannotCreate(file.string(), msg::systemError(errno)));
    }
    // The profile folder lies inside the scratch folder, so it is removed along with it.
    const int status = runBrowser({browser, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                                   "--disable-background-networking", "--disable-component-update",
                                   "--disable-sync", "--user-data-dir=" + (scratch->path() / "profile").string(),
                                   "--no-pdf-header-footer", "--print-to-pdf=" + printed.string(),
                                   fileUrl(page)});
    // A missing printed file leaves bytes empty, which the %PDF- check rejects; a hang is reported
    // first, and a failed start (-1) is reported as not printed.
    std::ifstream in(printed, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (status == -2) throw ExportError(msg::pdfBrowserHung(file.string(), browser));
    if (status != 0 || bytes.size() < 5 || bytes.compare(0, 5, "%PDF-") != 0) {
        throw ExportError(msg::pdfNotPrinted(file.string(), browser, status));
    }
    // Reached only when the browser exited with 0 and wrote a PDF, so no output file appears after
    // any failure above.
    writeOutputFile(file, bytes, OutputMode::Create, kept);
}

} // namespace kamkes
