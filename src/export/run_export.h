// What the exports need of a run, taken while the run goes on: each evaluated test as the tables
// print it, each screened test's result, the envelope fits as the report prints them, and the
// warnings of the run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "envelope/fit_diagnostics.h"
#include "export/shear_test_doubts.h"
#include "record/record.h"
#include "record/run_observer.h"
#include "setup/screening.h"

namespace kamkes {

struct ReadingCell {
    float value = 0.0f;
    bool shown = true; // false where every table of the report leaves the field blank
};

// The cells of a test's readings: for each reading a value for every column of
// readingColumns(), and whether the report shows it. Values and marks are kept in one block each
// (a run of 40 tests of 40 readings has 90,000 cells), not in a vector of their own per reading.
class ReadingCells {
public:
    ReadingCells();
    // `readings` readings, every value `fill` and shown.
    ReadingCells(int readings, float fill);

    // Appends the next cell: the readings one after the other, each column by column.
    void add(float value, bool shown) {
        values_.push_back(value);
        shown_.push_back(shown);
    }
    void reserve(int readings);

    // The cell of reading i (1-based) and column c; throws std::out_of_range outside the grid.
    ReadingCell at(int i, std::size_t c) const {
        const std::size_t k = index(i, c);
        return {values_[k], shown_[k]};
    }
    float& value(int i, std::size_t c) { return values_[index(i, c)]; }

private:
    std::size_t columns_;
    std::vector<float> values_;
    std::vector<bool> shown_;

    std::size_t index(int i, std::size_t c) const {
        const std::size_t k = (static_cast<std::size_t>(i) - 1) * columns_ + c;
        if (i < 1 || c >= columns_ || k >= values_.size()) outside(i, c);
        return k;
    }
    [[noreturn]] static void outside(int i, std::size_t c);
};

struct TestSnapshot {
    int number = 0;                   // ITEST
    std::array<std::string, 3> title; // UTF-8, trailing blanks dropped
    SampleIdentity sample;            // where the specimen comes from
    bool prismatic = false;           // PPRISM = 1
    int negativeShear = 0;            // readings the negative-shear watch counted
    int readings = 0;                 // NRDG
    int peak = 0;                     // IMAXP
    int end = 0;                      // IENDTS
    int envelopeRow = 0;              // row of the collected stresses; 0 when not collected
    float PAROUT = 0.0f;              // which tables the report shows for the test
    float PI = 0.0f;
    ReadingCells cells;
    std::vector<char> lateral; // [reading - 1]: QRDG not zero, the peak search compares SOVERN
    bool gsAssumed = false;    // GS of a prismatic specimen defaulted by the set-up (PGSASM = 1)
    std::vector<TestDoubt> doubts; // what makes its results doubtful

    // The value of a named quantity at reading i (1-based).
    float at(std::string_view name, int i) const;
    // The values of a named quantity at readings 1 to `readings`, in order.
    std::vector<float> column(std::string_view name) const;

    // Angle of the stress ratio on the true shear plane at reading i, in degrees, as the envelope
    // analysis takes it.
    float frictionAngle(int i) const;
};

// A test that was not evaluated to its end: its number, title and readings.
struct TestHeading {
    int number = 0;
    std::array<std::string, 3> title;
    SampleIdentity sample;
    bool prismatic = false;
    int readings = 0;
    std::vector<TestDoubt> doubts; // the iteration limit, the flagged readings, what is not finite
};

// A test that was only screened (data-check mode): the readings the screening flagged.
struct ScreenedSnapshot : TestHeading {
    std::vector<ScreenRow> flagged; // in the order of the report's table
};

// How far the fits of one stress definition can be trusted (src/envelope/fit_diagnostics.h):
// the quality of each fitted line (n, r², RMSE of τ in kPa), the warnings of its points and
// fits, and the quantities of the column the report prints as asterisks.
struct EnvelopeDiagnostics {
    FitQuality origin, linear, power; // of the envelopes the report prints
    std::vector<FoundWarning> warnings;
    std::vector<std::string_view> asterisks;
};

struct EnvelopeSnapshot {
    int IPARRG = 0;
    bool origin = false, linear = false, power = false; // the envelopes the report prints
    FitsMade made() const { return {origin, linear, power}; }
    std::vector<int> testOfRow;                         // [row - 1] -> test number
    EnvTable SIGTST{}, TAUTST{};                        // rows 1..testOfRow.size()
    std::array<EnvelopeFits, ENVCOL + 1> fits{};        // 1..6
    std::array<EnvelopeDiagnostics, ENVCOL + 1> diagnostics{}; // 1..6
    float PI = 3.141593f;
    EnvTest DVDUPK{}, FIPEAK{}, DVDUEN{}, FIEND{};      // rows of the collected tests
    std::array<float, 11> SIGVAL{}, TAUFVL{};           // strength line of the power law, 1..10
    bool triaxial = false;                              // the triaxial table is printed
    EnvTest SMEANO{}, CNFPRO{}, SMEANC{}, CNFPRC{};     // its columns (origin, cohesion)
};

// The stage of a test's set-up that last changed a parameter after the echo showed it.
enum class ParameterStage {
    None,           // the evaluation used the value the echo shows
    BaseCorrection, // the base of an in-situ wedge was shortened (DH > 0): ALFN, L, W, X1C, Y1C
    LoadLines,      // the load lines were set up: YSBTPQ less AMLP1L
    Readings,       // the drift rate of the load ring from the readings: SLRHC
};

// The parameters of one test (evaluated, screened or stopped), in the order of echoParameters(),
// at each stage: as read from the data file (defaults applied), after set-up (as the report's
// echo shows them), after the base correction, at the end of the set-up, and as the evaluation
// used them (empty when the test was not evaluated).
struct TestParameters {
    int number = 0;                       // ITEST
    std::vector<float> read, setUp, baseCut, ready, used; // [parameter]
    std::vector<bool> fromFile, shown;    // read from the data file; shown for this test

    bool evaluated() const { return used.size() == read.size(); }
    // The stage that last changed parameter k after the echo; None when the test was not evaluated.
    ParameterStage changedAt(std::size_t k) const;
};

// Where the outputs of a run come from. Texts are UTF-8.
struct RunProvenance {
    std::string dataFile;   // as named when the program was started
    std::string reportFile;
    std::string version;    // of the program
    std::string runTime;    // ISO 8601 in UTC ("2026-12-14T21:50:45Z"); SOURCE_DATE_EPOCH when set
    std::int64_t runSeconds = 0; // the same time in seconds since 1970
};

// An input error that ended the run (the iteration limit is RunExport::stopped, the tests only
// screened RunExport::screened).
struct RunNotes {
    std::string inputError; // its message; empty when there was none
};

// Tests whose readings the negative-shear watch counted, in the order met.
struct NegativeShear {
    int test = 0;
    int readings = 0;
};

struct RunExport {
    RunProvenance provenance;
    ProjectIdentity project; // empty for a data file
    RunNotes notes;
    std::vector<TestParameters> parameters;   // every test read, in file order
    std::vector<TestSnapshot> tests;          // evaluated, in file order
    std::vector<ScreenedSnapshot> screened;   // only screened, in file order
    std::optional<EnvelopeSnapshot> envelope; // set when the envelope analysis ran
    std::optional<TestHeading> stopped;       // the test the iteration limit stopped
    std::vector<NegativeShear> negativeShear;
};

// The numbers of the tests only screened, separated by `sep`.
std::string screenedList(const RunExport& run, const char* sep);

// The observer that fills a RunExport.
class ExportCollector : public RunObserver {
public:
    void testEvaluated(const TestRecord& r) override;
    void envelopePass(const TestRecord& r, int regpas) override;
    void testScreened(const TestRecord& r) override;
    void iterationLimit(const TestRecord& r) override;
    void testRead(const TestRecord& r) override;
    void testSetUp(const TestRecord& r) override;
    void testStage(const TestRecord& r, TestStage stage) override;

    // Filled by the driver, which knows the files, the time and how the run ended.
    void setProvenance(RunProvenance p) { run_.provenance = std::move(p); }
    // The message of the input error that ended the run: UTF-8, or else read as code page 857
    // (it quotes the data file's text as it stands).
    void inputError(const std::string& message);

    const RunExport& result() const { return run_; }

private:
    RunExport run_;
    int collected_ = 0; // NCOLL after the last test
    std::vector<int> testOfRow_;
    TestFacts facts_; // of the test in progress

    void takeNegativeShear(const RecordCore& r);
};

// The title lines of a test that are not empty, joined by " / ".
std::string joinedTitle(const std::array<std::string, 3>& title);

// A title line of the record as UTF-8: taken as it is when it is valid UTF-8, else read as code
// page 857; trailing blanks dropped.
std::string titleUtf8(const std::string& raw);

} // namespace kamkes
