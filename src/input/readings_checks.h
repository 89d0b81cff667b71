// Slips that only the readings of a whole test show: a number shifted into the one-column flag
// after it, a dial reset that does not match its flag, and one reading far off the trend of its
// neighbours (a lost or an extra digit). The readings are looked at as the data file holds them,
// field by field, before the run turns them into displacements.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "record/record_catalogue.h"

namespace kamkes {

// The readings of one test as read: for every reading (from 0) the value of every field of the
// readings record, in the catalogue's order; nullopt where a field is not a number.
struct ReadingsTable {
    std::span<const FieldSpec> fields;
    std::vector<std::vector<std::optional<float>>> values;
    int count() const { return static_cast<int>(values.size()); }
    std::optional<float> at(int reading, std::size_t field) const {
        return values[static_cast<std::size_t>(reading)][field];
    }
};

// True when `meant` fits the readings of the field on both sides of `reading` far better than
// `read`: three times nearer to each of them (the nearest readings that hold a value; zero counts
// as no value in the columns where 0 means "not read"). The last reading of a test, with no
// reading after it, is never judged: its dial may have been reset on purpose.
bool fitsNeighboursBetter(const ReadingsTable& t, int reading, std::size_t field, float read,
                          float meant);

struct ReadingSlip {
    enum class Kind {
        ResetWithoutJump, // a reset flag where the dial goes on as before
        JumpWithoutReset, // a dial that jumps back and goes on from there, with no reset flag
        OffTrend,         // one reading far off its neighbours, which agree with each other
    };
    Kind kind;
    int reading = 0;              // from 0
    std::size_t field = 0;        // the dial, load or gauge
    std::size_t flag = 0;         // ResetWithoutJump, JumpWithoutReset: the reset flag
    float before = 0.0f;          // the value of the reading before
    float value = 0.0f;           // the value as read
    float suggested = 0.0f;       // OffTrend: what the neighbours suggest
};

// How far off a reading must be, in typical steps of its column, to be called off its trend.
inline constexpr float kOffTrendSteps = 8.0f;

// The slips of the readings of one test, reading by reading; `skip[reading][field]` marks values
// already explained by another slip (they are neither judged nor used as neighbours' witness).
std::vector<ReadingSlip> findReadingsSlips(const ReadingsTable& t);

} // namespace kamkes
