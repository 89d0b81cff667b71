// The report file of a run, whole or not at all. Its name is taken at the start by an empty file
// created exclusively (a name that exists stops the run before anything is done, and what is there
// is never touched), locked (flock) for the run's life. The report is written into a temporary
// file beside it and moved over the empty file only at an end the program itself chooses: the
// end of the data, the iteration limit, or an input error with its report so far. A run that ends
// otherwise (a write that fails, a full disk, a file size limit, memory running out, a signal)
// leaves neither file: no report cut short stands under the report's name.
#pragma once

#include <string>

#include "export/output_file.h"

namespace kamkes {

class ReportFile {
public:
    // Creates the empty file. Throws std::system_error with the errno of the failure.
    explicit ReportFile(const std::string& path);
    // Removes the empty file and the temporary file, unless the report was moved into place.
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // The report's folder, open for the *at calls.
    int folder() const { return dirFd_.get(); }
    // The report's name in its folder.
    const std::string& name() const { return name_; }

    // Begins the report: its temporary file. Returns a descriptor of it of the caller's own, to
    // write the report and close. Throws std::system_error.
    int begin();

    // The files the exports must leave alone: the report's name and its temporary file.
    void keep(KeptFiles& kept, const std::string& role, const std::string& shownName) const;

    // Moves the written report into place: written to the disk, moved over the empty file (which
    // must still be this run's), and the folder's names made durable. Returns 0, the errno of a
    // failure, or kReplaced when the empty file was removed or replaced during the run.
    static constexpr int kReplaced = -1;
    int finish();

    // Removes both files; nothing of the report stays.
    void abandon() noexcept;

private:
    UniqueFd dirFd_;
    std::string name_;
    UniqueFd placeholder_;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    int entry_ = -1; // the empty file in the list of pending files
    std::unique_ptr<TempFile> temp_;
    bool finished_ = false;
};

} // namespace kamkes
