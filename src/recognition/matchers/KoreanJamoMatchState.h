#pragma once

#include "recognition/matchers/PatternLetterMasks.h"

namespace Morphology {

/// `CLetterMatchState` for Korean, where a position of a word is a syllable and a letter of a dictionary is
/// one of its jamo. Copied at every edge.
///
/// The masks of a position have a key for each way in which one of its syllables starts, and one more for the
/// whole syllable. So the jamo read so far stand for all the alternatives that are still alive.
class CKoreanJamoMatchState {
public:
    CKoreanJamoMatchState(const CPatternMaskTable& masks, TReadingDirection direction)
        : masks(&masks), words(masks.GetUsableWords()), isBackwards(direction == TReadingDirection::Backwards)
    {}

    /// Enters the keys of an alternative, which may also be a letter of another script.
    static void AddSyllable(CPatternLetterMasks& masks, char16_t syllable, TReadingDirection direction,
                            TWordMask word);

    TWordMask GetWords() const { return words; }
    /// The syllables completed.
    int GetLength() const { return length; }

    bool Step(char16_t letter);
    /// The ending may begin inside the last syllable of the stem, so it is read again, forwards.
    void Finish(std::u16string_view ending, TWordMask endingWords);

private:
    /// What the open syllable has last got. Leading consonants are those read before the vowel: the initial
    /// ones forwards, the final ones backwards.
    enum class TStage : uint8_t { Nothing, Leading, SecondLeading, Vowel, Trailing };

    const CPatternMaskTable* masks;
    TWordMask words;
    TLetterKey openSyllable = 0;
    int length = 0;
    TStage stage = TStage::Nothing;
    bool isBackwards;

    void StepLeadingConsonant(char16_t letter);
    void StepVowel(char16_t letter);
    void StepTrailingConsonant(char16_t letter);
    void Extend(char16_t letter, TStage newStage);
    void CloseSyllable();
};

} // namespace Morphology
