// The tables of a run's results, in the language asked for: the same tables feed the CSV files
// (readings, tests, envelope fits) and the sheets of the workbook (all of them).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/export_table.h"
#include "export/labels.h"
#include "export/run_export.h"
#include "export/shear_test_doubts.h"

namespace kamkes {

// Decimals of what the report does not print: r² of a fit and its RMSE of τ (kPa).
inline constexpr int kR2Decimals = 4, kRmseDecimals = 1;

// Every reading of every evaluated test: test and reading number, then every quantity of the
// result tables in report units. A field the report leaves blank at that reading is empty.
ExportTable readingsTable(const RunExport& run, Lang lang);

// One row per evaluated test: its title, the peak and end-of-test readings, the stresses at both
// on the three shear-plane models, AVPRST, DVOVDU and the friction angles.
// How a table names its warnings: by their stable codes for programs ("negative-cohesion",
// "not-finite"; the CSV files) beside the sentences in the language, or by the sentences alone (the
// workbook, all in its language).
enum class WarningWords { CodesAndSentences, Sentences };

ExportTable testsTable(const RunExport& run, Lang lang, WarningWords words = WarningWords::CodesAndSentences);

// One row per stress definition (column 1 to 6) with the fits the report prints; no rows when
// the envelope analysis did not run. Several warnings of a row are separated by ';' (codes) or
// "; " (sentences).
ExportTable envelopeTable(const RunExport& run, Lang lang, WarningWords words = WarningWords::CodesAndSentences);

// The values the envelope analysis collected, one row per collected test, as the report's table
// of them: the test's number, DVOVDU and the friction angle at the peak and at the end of the
// test, and the stresses of the six stress definitions.
ExportTable collectedTable(const EnvelopeSnapshot& e, Lang lang);

// One row of where the run's files come from (data file, report, program version, run time in
// UTC) and how it ended (1 when the iteration limit ended it, the tests only screened separated by
// ';', the message of an input error that ended it).
ExportTable runTable(const RunExport& run, Lang lang);

// The parameters of every test (screened tests too), each once in the order of the echo: as read
// from the data file, after set-up (as the report's echo shows them), as the evaluation used them,
// and the stage that changed them after the echo.
ExportTable parametersTable(const RunExport& run, Lang lang);

// The name of the stage that changed a parameter after the echo, in the language; empty for None.
std::string_view stageName(ParameterStage s, Lang lang);

// The strength line of the power-law envelope (ten normal stresses and their shear strengths).
ExportTable strengthTable(const EnvelopeSnapshot& e, Lang lang);

// The triaxial-equivalence table, one row per collected test.
ExportTable triaxialTable(const EnvelopeSnapshot& e, Lang lang);

// Every quantity of the outputs with its unit, meaning and sign convention, then the rules of
// reading them (how the peak and the end of test are chosen, ...), in the language.
ExportTable glossaryTable(Lang lang);

// At a glance: the envelopes on the true shear plane with their figures and warnings, one row per
// stress definition and envelope; no rows when the envelope analysis did not run.
ExportTable glanceEnvelopeTable(const RunExport& run, Lang lang,
                                WarningWords words = WarningWords::CodesAndSentences);
// At a glance: every test in file order with how it was processed, its peak and its warnings.
ExportTable glanceTestTable(const RunExport& run, Lang lang, WarningWords words = WarningWords::CodesAndSentences);

// The warnings of a test: their codes separated by ';', and their sentences one after the other.
std::string testWarningCodes(const std::vector<TestDoubt>& doubts);
std::string testWarningTexts(const std::vector<TestDoubt>& doubts, Lang lang);

// Names of the stress definitions of the envelope columns 1..6 (UTF-8).
std::string_view envelopePlaneName(int column, Lang lang);
std::string_view envelopeReadingName(int column, Lang lang);

} // namespace kamkes
