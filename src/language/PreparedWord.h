#pragma once

#include "language/LanguageData.h"
#include "morphology/AnalysisFlags.h"
#include "search/WordView.h"
#include "vexo/TextBuffer.h"

namespace Morphology {

/// Longer words are not analysed. Letters are counted after preparation, so a Korean word counts its jamo.
constexpr int MaxWordLength = 80;

/// A caller's word as the analysers need it: normalised, in two spellings of equal length, with its flags
/// completed. It belongs to one call, and the caller keeps the language data alive.
class CPreparedWord {
public:
    /// Adds `ExactVowels` and `ExactAccents`, and drops `ExpandCompoundLetters`, where the tolerance could
    /// not make a difference for this word: the search is faster without.
    CPreparedWord(std::u16string_view text, const CLanguageData& data, TAnalysisFlags flags = {});

    /// In lower case: what dictionaries are searched with. A zero follows the letters of either spelling.
    std::u16string_view GetLowerCase() const { return lowerCase; }
    /// In the caller's letter case.
    std::u16string_view GetWritten() const { return written; }
    int Length() const { return lowerCase.Length(); }
    /// Whether it has from 1 to `MaxWordLength` letters.
    bool IsAnalysable() const { return Length() >= 1 && Length() <= MaxWordLength; }

    const CLanguageData& GetLanguageData() const { return *data; }
    TLanguageId GetLanguage() const { return data->GetLanguage(); }
    TAnalysisFlags GetFlags() const { return flags; }

    /// For a dictionary search; valid while this word lives unchanged.
    CWordView View() const { return {lowerCase, written, flags, &data->GetSpecialLetters()}; }

    /// `length` letters from `start` on, with exactly these flags. They are not prepared again.
    CPreparedWord GetPart(int start, int length, TAnalysisFlags partFlags) const;
    /// Reverses both spellings.
    void Reverse();

private:
    Vexo::CTextBuffer lowerCase;
    Vexo::CTextBuffer written;
    const CLanguageData* data;
    TAnalysisFlags flags;

    CPreparedWord(const CLanguageData& data, TAnalysisFlags flags) : data(&data), flags(flags) {}

    void ApplyScriptRules();
    void CompleteFlags();
};

} // namespace Morphology
