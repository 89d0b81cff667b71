// The writer of every export file: complete files moved into place, links replaced and never
// followed, an existing name left alone in create mode, the run's own files never touched, and no
// temporary file left behind whatever happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ags/ags_export.h"
#include "e2e_support.h"
#include "export/output_file.h"
#include "export_support.h"
#include "html/html_page.h"
#include "report/messages.h"
#include "workbook/run_workbook.h"

namespace kamkes::test {
namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Expects `f` to throw an ExportError whose message holds every one of `says`.
template <class F>
void expectError(F f, std::vector<std::string> says) {
    // The error texts come from the message catalogue, so the English scope lets the expected
    // fragments below be matched.
    const msg::LanguageScope english(Lang::En);
    try {
        f();
        // Reached only when f returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const ExportError& e) {
        for (const auto& s : says) EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
    }
}

TEST(OutputFile, ReplaceModeReplacesAFileOrALinkAndNeverWritesThroughTheLink) {
    ScratchDir dir;
    const fs::path p = dir.path();
    dir.write("precious.txt", "precious\n");
    dir.write("old.csv", "old\n");
    // One link points at an existing file and the other at nothing; both names must end up as
    // plain files.
    fs::create_symlink("precious.txt", p / "link.csv");
    fs::create_symlink("missing", p / "dangling.csv");
    const KeptFiles none;
    for (const char* name : {"new.csv", "old.csv", "link.csv", "dangling.csv"}) {
        writeOutputFile(p / name, std::string("data of ") + name, OutputMode::Replace, none);
        EXPECT_EQ(readFile(p / name), std::string("data of ") + name);
        // Each name must now be a regular file, whichever of the four kinds it started as.
        EXPECT_FALSE(fs::is_symlink(p / name)) << name;
    }
    // The link's old target is unchanged, so the write replaced the link instead of writing
    // through it.
    EXPECT_EQ(readFile(p / "precious.txt"), "precious\n");
    // The listing holds exactly the targets and precious.txt, so no temporary file stayed behind.
    EXPECT_EQ(names(p), (std::vector<std::string>{"dangling.csv", "link.csv", "new.csv",
                                                  "old.csv", "precious.txt"}));
}

TEST(OutputFile, CreateModeTakesOnlyAFreeNameAndLeavesWhatExistsAlone) {
    ScratchDir dir;
    const fs::path p = dir.path();
    dir.write("page.html", "mine\n");
    // A dangling link and a directory count as taken names in create mode, even though the link
    // leads nowhere.
    fs::create_symlink("missing", p / "dangling.html");
    fs::create_directory(p / "folder.html");
    const KeptFiles none;
    writeOutputFile(p / "new.html", "new\n", OutputMode::Create, none);
    EXPECT_EQ(readFile(p / "new.html"), "new\n");
    // new.html was written in create mode above, so a second create on it must now fail too.
    for (const char* name : {"page.html", "dangling.html", "folder.html", "new.html"}) {
        expectError([&] { writeOutputFile(p / name, "x", OutputMode::Create, none); },
                    {"cannot create '" + (p / name).string() + "'", "File exists"});
    }
    EXPECT_EQ(readFile(p / "page.html"), "mine\n");
    EXPECT_EQ(readFile(p / "new.html"), "new\n");
    EXPECT_EQ(fs::read_symlink(p / "dangling.html"), "missing");
    EXPECT_EQ(names(p), (std::vector<std::string>{"dangling.html", "folder.html", "new.html",
                                                  "page.html"}));
}

TEST(OutputFile, TheRunsDataFileAndReportAreNeverTargetsUnderAnyName) {
    ScratchDir dir;
    const fs::path p = dir.path();
    fs::create_directory(p / "sub");
    dir.write("sub/d.dat", "data\n");
    dir.write("o.out", "report\n");
    fs::create_hard_link(p / "o.out", p / "hard.csv");
    fs::create_symlink("o.out", p / "soft.csv");
    fs::create_symlink("sub", p / "via");
    // Each kept file is registered with an open descriptor, and the data file also with its full
    // path.
    const int dataFd = ::open((p / "sub/d.dat").c_str(), O_RDONLY);
    const int outFd = ::open((p / "o.out").c_str(), O_RDONLY);
    KeptFiles kept;
    kept.add("data file", "sub/d.dat", dataFd, (p / "sub/d.dat").string());
    kept.add("output file", "o.out", outFd);
    struct Case {
        fs::path target;
        const char* role;
        const char* name;
    };
    // Every target reaches a kept file under another name: a symlinked folder, a ".." path, a hard
    // link or a soft link. The error still quotes the registered name, for example 'sub/d.dat' for
    // via/d.dat.
    const Case cases[] = {
        {p / "sub/d.dat", "data file", "'sub/d.dat'"}, {p / "via/d.dat", "data file", "'sub/d.dat'"},
        {p / "sub/../sub/d.dat", "data file", "'sub/d.dat'"}, {p / "o.out", "output file", "'o.out'"},
        {p / "hard.csv", "output file", "'o.out'"},  {p / "soft.csv", "output file", "'o.out'"},
    };
    for (const auto& c : cases) {
        // Both modes must refuse these targets; replace mode is not allowed to overwrite them.
        for (const OutputMode mode : {OutputMode::Replace, OutputMode::Create}) {
            SCOPED_TRACE(c.target.string());
            expectError([&] { writeOutputFile(c.target, "export", mode, kept); },
                        {c.target.string(), c.role, c.name, "left as it was"});
        }
    }
    EXPECT_EQ(readFile(p / "sub/d.dat"), "data\n");
    EXPECT_EQ(readFile(p / "o.out"), "report\n");
    EXPECT_TRUE(fs::is_symlink(p / "soft.csv"));
    // Neither link was replaced and no temporary file appeared.
    EXPECT_EQ(names(p), (std::vector<std::string>{"hard.csv", "o.out", "soft.csv", "sub", "via"}));
    EXPECT_EQ(names(p / "sub"), (std::vector<std::string>{"d.dat"}));
    ::close(dataFd);
    ::close(outFd);
}

TEST(OutputFile, ALibraryWritesTheTemporaryFileByNameAndCommitMovesItIntoPlace) {
    ScratchDir dir;
    const fs::path p = dir.path();
    const KeptFiles none;
    {
        OutputFile file(p / "book.xlsx", OutputMode::Create, none);
        // The temporary file sits in the target's own folder, so the commit only has to move it
        // within that folder.
        EXPECT_EQ(fs::path(file.tempPath()).parent_path(), p);
        std::FILE* fp = std::fopen(file.tempPath().c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        std::fputs("workbook", fp);
        std::fclose(fp);
        // Until commit the target name does not exist, so a reader never sees a half-written
        // workbook.
        EXPECT_FALSE(fs::exists(p / "book.xlsx"));
        file.commit();
    }
    EXPECT_EQ(readFile(p / "book.xlsx"), "workbook");
    {
        // Dropped without commit (the library failed, an exception): nothing is left.
        OutputFile file(p / "other.xlsx", OutputMode::Create, none);
        // Data written but never committed; leaving the scope has to delete the temporary file.
        file.write("half");
    }
    // Only the committed book remains; other.xlsx and its temporary file are gone.
    EXPECT_EQ(names(p), (std::vector<std::string>{"book.xlsx"}));
}

TEST(OutputFile, TheFileGetsTheUsualModeAndAFailureLeavesNoTemporaryFile) {
    ScratchDir dir;
    const fs::path p = dir.path();
    const KeptFiles none;
    // The file is created with mode 0666 less the umask: 0666 & ~027 gives 0640, which is checked
    // below.
    const mode_t old = ::umask(027);
    writeOutputFile(p / "a.svg", "x", OutputMode::Replace, none);
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat((p / "a.svg").c_str(), &st), 0);
    // Only the permission and special bits are compared; the file-type bits are masked off.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    fs::create_directory(p / "folder.svg");
    dir.write("folder.svg/inside", "x");
    // A folder that holds a file cannot be replaced by the export, so the write fails.
    expectError([&] { writeOutputFile(p / "folder.svg", "x", OutputMode::Replace, none); },
                {"cannot write '" + (p / "folder.svg").string() + "'"});
    expectError([&] { writeOutputFile(p / "no/such/b.svg", "x", OutputMode::Replace, none); },
                {"cannot write '" + (p / "no/such/b.svg").string() + "'", "No such file"});
    // A trailing slash leaves no file name, so the write is refused before anything is created.
    expectError([&] { writeOutputFile(p / "folder.svg/", "x", OutputMode::Replace, none); },
                {"not a file name"});
    // None of the three failures left a temporary file, and the folder's content is untouched.
    EXPECT_EQ(names(p), (std::vector<std::string>{"a.svg", "folder.svg"}));
    EXPECT_EQ(names(p / "folder.svg"), (std::vector<std::string>{"inside"}));
}

// The single-file exports are created new: a file that took the name after the run's checks (say,
// another process's) makes the write fail and stays as it was.
TEST(OutputFile, TheWorkbookThePageAndTheAgsFileNeverReplaceAFile) {
    // One run of the example data feeds all three writers.
    const RunExport run = runWithExport(std::string(KAMKES_SOURCE_DIR) + "/examples/example.dat").run;
    ScratchDir dir;
    const KeptFiles kept;
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> writers = {
        {"workbook", [&](const fs::path& p) { writeWorkbook(p, run, kept, Lang::En); }},
        {"page", [&](const fs::path& p) { writeHtmlFile(p, run, kept, Lang::En); }},
        {"AGS file", [&](const fs::path& p) { writeAgsFile(p, run, kept, Lang::En); }},
    };
    for (const auto& [what, write] : writers) {
        const fs::path target = dir.path() / what;
        // Another file takes the target name before the write, so the create must fail.
        dir.write(what, "theirs");
        EXPECT_THROW(write(target), ExportError) << what;
        EXPECT_EQ(readFile(target), "theirs") << what;
        // The folder still holds just the foreign file; the failed write left no temporary file.
        EXPECT_EQ(names(dir.path()).size(), 1u) << what;
        fs::remove(target);
        // Once the name is free again the same writer succeeds, and the size check shows that real
        // content was written.
        write(target);
        EXPECT_GT(fs::file_size(target), 1000u) << what;
        fs::remove(target);
    }
}

} // namespace
} // namespace kamkes::test
