// Every file an export writes: written in full to a fresh temporary file in the target's folder
// and only then moved into place, so that a run that stops half-way never leaves half a file,
// a symbolic link at the target is replaced and never written through, and the run's own data
// file and report are never touched.
#pragma once

#include <filesystem>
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

enum class OutputMode {
    Replace, // a file of this name is replaced (a symbolic link there is replaced, not followed)
    Create,  // the name must be free: whatever exists under it is an error and stays untouched
};

// A file being written: a fresh temporary file in the target's folder (created exclusively, never
// through a link, with mode 0666 less the umask), moved into place by commit(). Without commit()
// (a failure, an exception) the temporary file is removed and nothing at the target changes.
// Both forms of writing use it: write() for bytes made in memory, or tempPath() for a library
// that opens and writes a file by name itself.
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

    // Closes the temporary file and moves it into place. Throws ExportError (the temporary file
    // is then removed).
    void commit();

private:
    void checkTarget() const;
    [[noreturn]] void fail(const std::string& message);
    void discard();

    std::filesystem::path target_;
    std::string name_; // the target's name within its folder
    OutputMode mode_;
    const KeptFiles& kept_;
    int dirFd_ = -1;
    int fd_ = -1;
    std::string tempName_;
    std::string tempPath_;
};

// Writes `bytes` as the file `target` through an OutputFile. Throws ExportError.
void writeOutputFile(const std::filesystem::path& target, std::string_view bytes, OutputMode mode,
                     const KeptFiles& kept);

} // namespace kamkes
