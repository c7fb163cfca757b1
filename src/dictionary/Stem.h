#pragma once

// The records that stem dictionaries store. Plain values: several threads may read one while none changes it.

#include "base/CompactQuality.h"
#include "grammar/PackedGrammarValue.h"
#include "morphology/CaseType.h"
#include "text/UpperCaseMask.h"
#include "vexo/TextBuffer.h"

#include <cstdint>

namespace Vexo {
class CArchive;
}

namespace Morphology {

class CStemDictionary;

/// Which dictionary a stem is from. Stored in the dictionary; the numbers are those of the file parts.
enum class TDictionaryKind : uint32_t {
    Third = 2,
    Main = 3,
    Second = 6,
    User = 7,
    /// Never stored: the stem is in no dictionary.
    None = 15,
};

/// What ties a stem to the paradigm model. Copying one is copying its bytes.
struct CStemAttributes {
    /// The stem was made without a model.
    static constexpr uint16_t NoInflexionSet = 0xFFFF;
    static constexpr uint16_t NoParadigm = 0x7FFF;
    static constexpr int16_t NoFrequency = MinCompactQuality;

    /// Lists the inflexions that the stem takes.
    uint16_t inflexionSetId = NoInflexionSet;
    uint16_t paradigmId = NoParadigm;
    /// A dictionary keeps the nearest of 200, 100, 70, 50, 30, 10 and 0.
    int confidence = 0;
    bool canBeLeftPart = true;
    bool canBeRightPart = true;
    /// The stem joins others only through a linking letter.
    bool needsLinkingLetter = false;
    /// Its forms may be offered as corrections.
    bool isSuggestible = true;
    /// `Lower`, `FirstUpper`, `AllUpper` or `Explicit`.
    TCaseMode caseMode = TCaseMode::Lower;
    /// Counts only in `TCaseMode::Explicit`.
    CUpperCaseMask caseMask{};
    /// The rule of the paradigm that makes this stem from the lemma.
    int ruleIndex = 0;
    /// The place of the lemma among the candidates that the rule, run backwards, gives for this stem.
    int subIndex = 0;
    /// A number of the dictionary's author, which forms and lexemes hand on.
    uint32_t stemValue = 0;
    /// A compact quality.
    int16_t frequency = NoFrequency;
    CPackedGrammarValue grammarValue{};

    /// Sets the case mode, and keeps the mask only if the mode needs one.
    void SetKind(TCaseMode mode, const CUpperCaseMask& mask = {})
    {
        caseMode = mode;
        caseMask = mode == TCaseMode::Explicit ? mask : CUpperCaseMask{};
    }

    /// The order in dictionaries. It ignores the frequency and which side of a compound a stem may take, and
    /// in `TCaseMode::Explicit` the stem value too; `==` ignores nothing.
    static int Compare(const CStemAttributes& left, const CStemAttributes& right);
    bool operator==(const CStemAttributes&) const = default;
};

/// A lower-case text with its attributes. It does not keep its dictionary alive, so that a search makes and
/// copies stems without touching a shared counter: what outlives the search holds a `CKeptStem`.
struct CStem {
    Vexo::CTextBuffer text;
    CStemAttributes attributes;
    /// Null for a stem that is new, guessed or read from a stream.
    const CStemDictionary* dictionary = nullptr;

    TDictionaryKind GetDictionaryKind() const;

    /// By the code units of the text, then by the attributes.
    static int Compare(const CStem& left, const CStem& right);
};

Vexo::CArchive& operator<<(Vexo::CArchive& archive, const CStemAttributes& attributes);
Vexo::CArchive& operator>>(Vexo::CArchive& archive, CStemAttributes& attributes);
/// The dictionary is not stored.
Vexo::CArchive& operator<<(Vexo::CArchive& archive, const CStem& stem);
Vexo::CArchive& operator>>(Vexo::CArchive& archive, CStem& stem);

} // namespace Morphology
