#pragma once

#include "morphology/Api.h"
#include "morphology/TrigramTable.h"

namespace Morphology {

/// Three letters in a row, of which the first or the last may be `TrigramBoundary`.
struct CTrigramRecord {
    char16_t first = 0;
    char16_t second = 0;
    char16_t third = 0;
    /// Always 0.
    uint16_t reserved = 0;

    friend bool operator==(const CTrigramRecord&, const CTrigramRecord&) = default;
};

/// How `ILanguageProcessor::GenerateTrigrams` finds the trigrams.
enum class TTrigramGeneration {
    /// Joins the stems with the endings of their paradigms.
    Fast,
    /// Builds every form, and adds the trigrams across the joints of compounds.
    Full,
};

/// Implemented by a host to receive the trigrams of a language. Called on the thread that asks for them.
struct MORPHOLOGY_API ITrigramOutput {
    virtual void AddTrigram(int partOfSpeech, TTrigramTable table, const CTrigramRecord& trigram) = 0;

protected:
    ~ITrigramOutput() = default;
};

} // namespace Morphology
