#pragma once

#include <cstdint>

namespace Morphology {

/// A way to spell a word form. Letters that the dictionary writes in upper case stay so in all but `Lower`.
enum class TCaseType : int32_t {
    /// As in the dictionary: "jean-pierre", "Paris".
    Normal = 0,
    /// With a capital first letter: "Jean-pierre".
    Capitalized = 1,
    /// In capitals: "JEAN-PIERRE".
    Upper = 2,
    /// With a capital after each dash: "jean-Pierre".
    UpperAfterDash = 3,
    /// With a capital first letter and a capital after each dash: "Jean-Pierre".
    CapitalizedAndAfterDash = 4,
    /// In lower case throughout.
    Lower = 5,
};

constexpr int CaseTypeCount = 6;

/// How the dictionary writes a word.
enum class TCaseMode : int32_t {
    /// Never reported to a host: the mode has not been worked out yet.
    Unknown = -1,
    /// "table".
    Lower = 0,
    /// "Paris".
    FirstUpper = 1,
    /// "NATO".
    AllUpper = 2,
    /// Letter by letter: "McDonald".
    Explicit = 3,
    /// Only of compounds: as `Lower`, but a part after a dash may be capitalised.
    LowerWithParts = 4,
    /// Only of compounds: as `FirstUpper`, and a part after a dash may be capitalised.
    FirstUpperWithParts = 5,
};

} // namespace Morphology
