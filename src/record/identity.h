// Where a specimen comes from and the project it belongs to: what ties a result to its sample in
// a ground-model database. A fixed-column data file carries none of it (every text empty); an
// input workbook brings it. Texts are UTF-8 as the engineer typed them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kamkes {

struct ProjectIdentity {
    std::string id;         // the project's reference
    std::string name;
    std::string client;
    std::string laboratory; // who made the tests
    std::string remarks;
    // What a laboratory's signed report carries besides: who issues it, which report it is, how
    // the tests were made and who answers for it (each initialised, so that the project's first
    // five may be given alone).
    std::string address{};       // the laboratory's address
    std::string accreditation{}; // its accreditation (body and number)
    std::string logo{};          // an image file of its logo, as written (relative to the workbook's folder)
    std::string reportNumber{};
    std::string reportIssue{};   // the issue (revision) of the report
    std::string issueDate{};     // date of issue, yyyy-mm-dd
    std::string method{};        // the method or standard the tests followed
    std::string deviation{};     // any deviation from it
    std::string preparedBy{};
    std::string checkedBy{};
    std::string approvedBy{};

    bool empty() const {
        return id.empty() && name.empty() && client.empty() && laboratory.empty() && remarks.empty() &&
               address.empty() && accreditation.empty() && logo.empty() && reportNumber.empty() &&
               reportIssue.empty() && issueDate.empty() && method.empty() && deviation.empty() &&
               preparedBy.empty() && checkedBy.empty() && approvedBy.empty();
    }
};

// One test's specimen: the sample it was cut from, where the sample was taken, when and by whom
// the test was made.
struct SampleIdentity {
    std::string location;      // borehole, pit or trial trench
    std::string sampleRef;     // the sample's reference
    std::string sampleType;    // the sample's type (block, tube, ...)
    std::string sampleId;      // the sample's unique id
    std::string sampleTop;     // depth to the top of the sample, m, as written (a decimal number)
    std::string specimenRef;   // the specimen's reference within the sample
    std::string specimenDepth; // depth of the specimen, m, as written (a decimal number)
    std::string testDate;      // date of the test, yyyy-mm-dd
    std::string operatorName;  // who made the test
    // How the engineer fits the test (src/export/specimen_sets.h): the specimen set it belongs to
    // when named (else the sample's), whether it enters the set's envelope (enteredChoice()) and
    // why not.
    std::string set;
    std::string inEnvelope;    // as typed: empty, or yes/no in either language (envelopeChoice())
    std::string leftOutReason;

    bool empty() const {
        return location.empty() && sampleRef.empty() && sampleType.empty() && sampleId.empty() &&
               sampleTop.empty() && specimenRef.empty() && specimenDepth.empty() &&
               testDate.empty() && operatorName.empty() && set.empty() && inEnvelope.empty() &&
               leftOutReason.empty();
    }
};

// The engineer's choice in the text of the in-envelope column: true for empty, "evet", "e", "yes",
// "y", "1" (any case), false for "hayır", "h", "no", "n", "0"; nothing for any other text.
std::optional<bool> envelopeChoice(std::string_view text);

} // namespace kamkes
