// The outputs of a run besides the report, made ready before the report is begun: the export
// folders made when missing and locked for the run's life, every target checked (a folder that
// cannot be written, a name that is too long or taken, two outputs given one name, a file named
// like one that an export folder of the run writes), and the temporary files that ended runs left
// in the run's folders removed. A run that cannot write one of its outputs stops before it begins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/run.h"
#include "driver/report_file.h"
#include "export/export_names.h"
#include "export/output_file.h"

namespace kamkes {

class RunOutputs {
public:
    explicit RunOutputs(const ExportDirs& exports);
    // Unlocks the folders; removes those this run made while they are empty.
    ~RunOutputs();
    RunOutputs(const RunOutputs&) = delete;
    RunOutputs& operator=(const RunOutputs&) = delete;

    // Makes and locks the export folders (`waiting` is told of a folder that another run holds,
    // before this run waits for it), then checks every target against the report (whose name is
    // taken already), the data file and each other. Throws ExportError.
    void prepare(const ReportFile& report, const std::string& reportPath, const KeptFiles& kept,
                 const std::function<void(const std::string&)>& waiting);

    // After a run that wrote its outputs: the folders it made stay.
    void keepFolders();

private:
    struct Folder {
        std::string option; // "--plots"
        std::string path;
        ExportKind kind;
        UniqueFd fd;
    };
    struct File {
        std::string option; // "--html", or the output file
        std::string path;
        UniqueFd folder;
        std::string name;
    };

    std::vector<Folder> folders_;
    std::vector<File> files_;
    struct Made {
        std::string path;
        int entry; // in the list of pending files: removed, when empty, on a signal
    };
    std::vector<Made> made_;

    void lockFolders(const std::function<void(const std::string&)>& waiting);
    void checkFiles(const ReportFile& report, const std::string& reportPath, const KeptFiles& kept);
    void removeStaleTempFiles(const ReportFile& report, const std::string& reportPath) const;
};

} // namespace kamkes
