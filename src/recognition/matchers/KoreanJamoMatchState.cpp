/*
 * Follows the words of a block jamo by jamo, while the masks keep one position for a whole
 * syllable. `AddSyllable` enters the keys and a walk rebuilds them in `openSyllable`, so both must
 * append jamo in the same order. Each jamo narrows `words` by the key of the syllable's start;
 * closing the syllable narrows them by the whole key and moves to the next position.
 */
#include "recognition/matchers/KoreanJamoMatchState.h"

#include "ulmar/Unicode.h"

namespace Morphology {

namespace {

// Five jamo, the most that a syllable collects here, fill fewer than 48 bits, so this bit is free.
constexpr TLetterKey WholeSyllableBit = TLetterKey{1} << 63;

bool IsInitial(char16_t letter)
{
    return letter >= u'\u1100' && letter <= u'\u1112';
}

bool IsMedial(char16_t letter)
{
    return letter >= u'\u1161' && letter <= u'\u1175';
}

bool IsFinal(char16_t letter)
{
    return letter >= u'\u11A7' && letter <= u'\u11C2';
}

/// Jamo differ in their low byte only, so different sequences get different keys.
TLetterKey AppendToKey(TLetterKey key, char16_t letter)
{
    // U+1100 and then U+1161 give 0x110000 + 0x1161 = 0x111161.
    constexpr int BitsPerJamo = 8;
    return (key << BitsPerJamo) + letter;
}

} // namespace

void CKoreanJamoMatchState::AddSyllable(CPatternLetterMasks& masks, char16_t syllable,
                                        TReadingDirection direction, TWordMask word)
{
    Vexo::CUnicodeString letters = Ulmar::Unicode::DecomposeHangul({&syllable, 1});
    if (direction == TReadingDirection::Backwards) {
        std::ranges::reverse(letters);
    }
    TLetterKey key = 0;
    for (const char16_t letter : letters) {
        key = AppendToKey(key, letter);
        masks.AddLetter(key, word);
    }
    masks.AddLetter(key | WholeSyllableBit, word);
}

bool CKoreanJamoMatchState::Step(char16_t letter)
{
    if (IsMedial(letter)) {
        StepVowel(letter);
    } else if (isBackwards ? IsFinal(letter) : IsInitial(letter)) {
        StepLeadingConsonant(letter);
    } else if (isBackwards ? IsInitial(letter) : IsFinal(letter)) {
        StepTrailingConsonant(letter);
    } else {
        // Any other letter takes up a position alone, so the syllable before it is closed first.
        CloseSyllable();
        Extend(letter, TStage::Trailing);
        CloseSyllable();
    }
    return words != 0;
}

void CKoreanJamoMatchState::Finish(std::u16string_view ending, TWordMask endingWords)
{
    words &= endingWords;
    // If the stem stops after U+1100 U+1161 and the ending is U+11AB, the open syllable goes on
    // and the length grows by 1, not 2.
    for (size_t i = 0; i < ending.size() && words != 0; i++) {
        Step(ending[i]);
    }
    CloseSyllable();
}

void CKoreanJamoMatchState::StepLeadingConsonant(char16_t letter)
{
    if (stage == TStage::Leading) {
        Extend(letter, TStage::SecondLeading);
    } else if (stage == TStage::SecondLeading) {
        words = 0;
    } else {
        CloseSyllable();
        Extend(letter, TStage::Leading);
    }
}

void CKoreanJamoMatchState::StepVowel(char16_t letter)
{
    // A syllable needs no final consonant, so backwards a vowel may open one.
    if (isBackwards && (stage == TStage::Nothing || stage == TStage::Trailing)) {
        CloseSyllable();
    } else if (stage != TStage::Leading && stage != TStage::SecondLeading) {
        words = 0;
        return;
    }
    Extend(letter, TStage::Vowel);
}

void CKoreanJamoMatchState::StepTrailingConsonant(char16_t letter)
{
    if (stage == TStage::Vowel) {
        Extend(letter, TStage::Trailing);
    } else if (stage == TStage::Trailing) {
        // A third trailing consonant would find no open syllable and so leave no words.
        Extend(letter, TStage::Trailing);
        CloseSyllable();
    } else {
        words = 0;
    }
}

void CKoreanJamoMatchState::Extend(char16_t letter, TStage newStage)
{
    openSyllable = AppendToKey(openSyllable, letter);
    words &= masks->GetMask(length, openSyllable);
    stage = newStage;
}

void CKoreanJamoMatchState::CloseSyllable()
{
    if (stage != TStage::Nothing) {
        // U+1100 U+1161 also starts the syllable that goes on with U+11AB; only the key with the
        // extra bit rules that one out.
        words &= masks->GetMask(length++, openSyllable | WholeSyllableBit);
        openSyllable = 0;
        stage = TStage::Nothing;
    }
}

} // namespace Morphology
