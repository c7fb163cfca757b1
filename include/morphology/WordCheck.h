#pragma once

#include "morphology/VariantFlags.h"

#include <cstdint>

namespace Morphology {

/// The spelling verdict of a word.
enum class TWordStatus : int32_t {
    Known = 0,
    /// Only with `TAnalysisFlag::StrictCase`: the word is known, but not in this letter case.
    WrongCase = 2,
    /// Also an empty word, a word of more than 80 letters, and one whose forms all have confidence 0.
    Unknown = 3,
};

/// What the word check reports. A plain value.
struct CWordCheckResult {
    static constexpr int NoConfidence = -1;
    static constexpr double NoWeight = -1.0;

    TWordStatus status = TWordStatus::Unknown;
    /// Those of the word's best reading. Of an unknown word only `OutsideAlphabet` has a meaning.
    TVariantFlags flags;
    /// That of the form with the best reading; 0 or `NoConfidence` for an unknown word.
    int confidence = NoConfidence;
    /// With `TAnalysisFlag::ReportWeight`, the sum of the weights of the readings that fit the word, which is
    /// 0 for `WrongCase`. `NoWeight` without the flag, for an unknown word and for a Roman numeral.
    double weight = NoWeight;
};

} // namespace Morphology
