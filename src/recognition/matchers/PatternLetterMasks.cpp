/*
 * Turns a block of words into masks by position and letter, which a dictionary walk then ANDs
 * together. A builder empties the table and adds the words one at a time, each under the bit of
 * its place in the block. Letters are normalised and put in lower case on entry, so a text looked
 * up here must have had the same treatment. A table holds one build at a time, in one reading
 * direction.
 */
#include "recognition/matchers/PatternLetterMasks.h"

#include "recognition/matchers/KoreanJamoMatchState.h"
#include "recognition/patterns/SpellingMatcher.h"
#include "text/Normalization.h"

namespace Morphology {

void CPatternLetterMasks::AddLetter(TLetterKey key, TWordMask word)
{
    if (const int index = Find(key); index != Vexo::NotFound) {
        pairs[index].words |= word;
        return;
    }
    // The new pair becomes the head of its chain, with the old head as its `next`. The size after
    // adding is the pair's index plus 1, which is just how links count.
    int& chain = chains[Hash(key)];
    pairs.Add({key, word, chain});
    chain = pairs.Size();
}

void CPatternLetterMasks::DeleteAll()
{
    // Resets only the chains in use. The pairs tell which these are, so they have to go last.
    for (const CPair& pair : pairs) {
        chains[Hash(pair.key)] = 0;
    }
    pairs.DeleteAll();
    defaultMask = 0;
}

/// Fills an emptied table with the words of a block.
class CPatternMaskTable::CBuilder {
public:
    enum class TTarget { StemsAndEndings, WordForms };

    // Korean word forms are entered as whole syllables; only stems and endings are split into
    // jamo.
    CBuilder(CPatternMaskTable& table, TLanguageId language, TReadingDirection direction, TTarget target)
        : table(table),
          letters(Ulmar::CLetterTable::Of(language)),
          direction(direction),
          isForWordForms(target == TTarget::WordForms),
          isArabic(language == Ulmar::Languages::Arabic),
          isInJamo(language == Ulmar::Languages::Korean && !isForWordForms)
    {}

    void AddBlock(const CWordBlock& block)
    {
        table.DeleteAll();
        for (int place = 0; place < block.Size(); place++) {
            // An unusable word gets no bit but keeps its place, so bits and places still agree.
            if (block.words[place].IsUsable()) {
                AddWord(block.words[place], CWordBlock::GetBit(place));
            }
        }
    }

private:
    struct CPosition {
        std::u16string_view alternatives;
        bool isOptional;
        Ulmar::TSymbolPosition place;
    };
    using TPositions = Vexo::CFastArray<CPosition, MaxWordLength>;

    CPatternMaskTable& table;
    const Ulmar::CLetterTable& letters;
    const TReadingDirection direction;
    const bool isForWordForms;
    const bool isArabic;
    const bool isInJamo;

    TPositions ListInReadingOrder(const CPatternWord& word) const;
    void AddWord(const CPatternWord& word, TWordMask bit);
    void AddLengths(int length, int optionalCount, TWordMask bit);
    void AddLetters(CPatternLetterMasks& masks, const CPosition& position, TWordMask bit) const;
    void AddLetter(CPatternLetterMasks& masks, char16_t letter, Ulmar::TSymbolPosition place,
                   TWordMask bit) const;
};

auto CPatternMaskTable::CBuilder::ListInReadingOrder(const CPatternWord& word) const -> TPositions
{
    TPositions list;
    for (int position = 0; position < word.Size(); position++) {
        if (!isForWordForms || !Ulmar::LettersSets::IsArabicVowel(word.GetBest(position))) {
            list.Add({word.GetAlternatives(position), word.IsOptional(position), {}});
        }
    }
    // Places are set in text order, before any reversal, so `Last` means the end of the word in
    // both directions.
    for (int i = 0; i < list.Size(); i++) {
        list[i].place = Ulmar::GetSymbolPosition(i, list.Size());
    }
    if (direction == TReadingDirection::Backwards) {
        std::ranges::reverse(list);
    }
    return list;
}

void CPatternMaskTable::CBuilder::AddWord(const CPatternWord& word, TWordMask bit)
{
    const TPositions list = ListInReadingOrder(word);
    // A word form of nothing but vowel marks has no positions left, and without its usable bit no
    // walk starts with it.
    if (list.IsEmpty()) {
        return;
    }
    table.usableWords |= bit;
    table.positionCount = std::max(table.positionCount, list.Size());
    AddLengths(list.Size(), word.GetOptionalCount(), bit);

    // The n-th letter of a reading stands at the n-th position if none is left out, and at the n-th of those
    // that are not optional if all are.
    int farthest = -1;
    // With three positions of which the middle one is optional, the first letter can only come
    // from position 0, the second from 1 or 2, and the third from 2. `farthest` runs past the end
    // once the required positions are used up, hence the second bound on `source`.
    for (int nearest = 0; nearest < list.Size(); nearest++) {
        do {
            farthest++;
        } while (farthest < list.Size() && list[farthest].isOptional);
        for (int source = nearest; source <= farthest && source < list.Size(); source++) {
            AddLetters(table.positions[nearest], list[source], bit);
        }
    }
}

void CPatternMaskTable::CBuilder::AddLengths(int length, int optionalCount, TWordMask bit)
{
    table.ofLength[length] |= bit;
    // Without a fitting length such a word cannot be matched as stem plus ending, but `ofLength`
    // still lets whole texts of its full length match.
    if (isInJamo && optionalCount > 0) {
        return;
    }
    // Of 5 positions with 2 optional, 3, 4 or 5 letters can be read. At least one letter has to
    // remain, even if all positions are optional.
    for (int shorter = std::max(length - optionalCount, 1); shorter <= length; shorter++) {
        table.fitting[shorter] |= bit;
    }
}

void CPatternMaskTable::CBuilder::AddLetters(CPatternLetterMasks& masks, const CPosition& position,
                                             TWordMask bit) const
{
    for (const char16_t alternative : position.alternatives) {
        // The default mask is part of the answer for every key, so further alternatives would add
        // nothing.
        if (alternative == Ulmar::Symbols::Unknown) {
            masks.AddAnyLetter(bit);
            return;
        }
        // Arabic gets its variants in `AddLetter` instead, from the normalised letter, and for
        // stems and endings too.
        if (isForWordForms && !isArabic) {
            for (const char16_t variant : letters.GetLettersWithOptionalAccents(alternative)) {
                AddLetter(masks, variant, position.place, bit);
            }
        } else {
            AddLetter(masks, alternative, position.place, bit);
        }
    }
}

void CPatternMaskTable::CBuilder::AddLetter(CPatternLetterMasks& masks, char16_t letter,
                                            Ulmar::TSymbolPosition place, TWordMask bit) const
{
    const char16_t normal = NormalizeLetter(letter, letters);
    const char16_t lowerCase = letters.ConvertToLowerCase(normal, place);
    if (isInJamo) {
        CKoreanJamoMatchState::AddSyllable(masks, lowerCase, direction, bit);
        return;
    }
    masks.AddLetter(lowerCase, bit);
    if (isArabic) {
        for (const char16_t variant : letters.GetLettersWithOptionalAccents(normal).substr(1)) {
            masks.AddLetter(variant, bit);
        }
        // This works one way only: a final yeh in the word does not let alef maksura match by this
        // rule.
        if (normal == ArabicAlefMaksura && place == Ulmar::TSymbolPosition::Last) {
            masks.AddLetter(ArabicYeh, bit);
        }
    }
}

void CPatternMaskTable::Build(const CWordBlock& block, TLanguageId language, TReadingDirection direction)
{
    CBuilder(*this, language, direction, CBuilder::TTarget::StemsAndEndings).AddBlock(block);
}

void CPatternMaskTable::BuildForWordForms(const CWordBlock& block, TLanguageId language)
{
    CBuilder(*this, language, TReadingDirection::Forwards, CBuilder::TTarget::WordForms).AddBlock(block);
}

TWordMask CPatternMaskTable::GetWordsWithLetter(char16_t letter) const
{
    TWordMask words = 0;
    for (int position = 0; position < positionCount; position++) {
        // A word with an unknown letter counts for any letter, through the default mask.
        words |= positions[position].GetMask(letter);
    }
    return words;
}

void CPatternMaskTable::DeleteAll()
{
    // Every filled position lies below `positionCount`, so the rest are empty already. The count
    // may be reset only after this loop.
    for (int position = 0; position < positionCount; position++) {
        positions[position].DeleteAll();
    }
    positionCount = 0;
    usableWords = 0;
    ofLength = {};
    fitting = {};
}

} // namespace Morphology
