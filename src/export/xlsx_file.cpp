/*
 * Writes a workbook file by running the separate kamkes-xlsx program. runWriter serialises the
 * workbook to the wire and spawns the writer with its standard input on one pipe and its standard
 * output and error on another. It then sends the wire, collects any message and waits for the
 * exit. writeWorkbookFile points the writer at an OutputFile's temporary path and commits only
 * when the writer succeeded.
 */
#include "export/xlsx_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "report/messages.h"

extern char** environ;

namespace kamkes {
namespace {

// A pipe whose ends are closed with the object (and in a program started meanwhile).
struct Pipe {
    int fd[2] = {-1, -1};
    // With close-on-exec the child keeps only the ends dup2 places on 0, 1 and 2, since dup2
    // clears that flag on the copy.
    bool ok = ::pipe2(fd, O_CLOEXEC) == 0;
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(int k) {
        if (fd[k] >= 0) ::close(fd[k]);
        fd[k] = -1;
    }
};

// SIGPIPE ignored while it lives: a writer that ends early shows as a failed write (EPIPE).
class NoSigpipe {
public:
    NoSigpipe() { old_ = std::signal(SIGPIPE, SIG_IGN); }
    ~NoSigpipe() { std::signal(SIGPIPE, old_); }

private:
    void (*old_)(int);
};

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure, so the loop cannot spin.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string readAll(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file, which comes once every write end of the pipe is closed.
        if (n <= 0) return out;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

// Runs the workbook writer on `wb` for the file `path`; returns an empty string on success, else
// why it failed.
std::string runWriter(const std::string& writer, const std::string& path, const Workbook& wb) {
    const std::string wire = workbookWire(wb);
    Pipe in, err;
    if (!in.ok || !err.ok) return msg::cannotRunWorkbookWriter(writer, std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    std::string arg0 = writer, arg1 = path;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return msg::cannotRunWorkbookWriter(writer, std::strerror(spawned));
    }
    // The parent must drop the child's ends; otherwise its own copy of the error write end would
    // keep readAll from ever seeing end of file.
    in.closeEnd(0);
    err.closeEnd(1);
    bool sent = false;
    {
        NoSigpipe guard;
        sent = writeAll(in.fd[1], wire);
    }
    // Closing the write end gives the writer end of file on its standard input.
    in.closeEnd(1);
    std::string message = readAll(err.fd[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    while (!message.empty() && message.back() == '\n') message.pop_back();
    // Success needs both a zero exit and the whole wire sent.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && sent) return {};
    if (!message.empty()) return message;
    // A death by signal is reported as the negated signal number, so SIGKILL gives -9.
    return msg::workbookWriterFailed(WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status));
}

} // namespace

std::string workbookWriterPath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The fallback is the bare name, which posix_spawn takes as a path relative to the working
    // directory.
    if (ec) return "kamkes-xlsx";
    return (self.parent_path() / "kamkes-xlsx").string();
}

void writeWorkbookFile(const std::filesystem::path& target, const Workbook& wb, const KeptFiles& kept) {
    OutputFile out(target, OutputMode::Create, kept);
    const std::string why = runWriter(workbookWriterPath(), out.tempPath(), wb);
    // On failure the function throws before commit, so the OutputFile is never committed.
    if (!why.empty()) throw ExportError(msg::cannotWrite(target.string(), why));
    out.commit();
}

} // namespace kamkes
