// The words of a block turned inside out: for each position and letter, the words that allow the letter
// there. A walk of a dictionary then follows all the words at once, with one look-up and one AND a letter.
// A table is filled anew for every walk, by one thread, and keeps its memory in between.
#pragma once

#include "recognition/patterns/PatternWord.h"

#include <limits>

namespace Morphology {

/// A letter, or in Korean some jamo of a syllable.
using TLetterKey = uint64_t;

enum class TReadingDirection { Forwards, Backwards };

/// The masks of one position.
class CPatternLetterMasks {
public:
    TWordMask GetMask(TLetterKey key) const
    {
        const int index = Find(key);
        return index == Vexo::NotFound ? defaultMask : defaultMask | pairs[index].words;
    }

    void AddLetter(TLetterKey key, TWordMask word);
    void AddAnyLetter(TWordMask word) { defaultMask |= word; }
    void DeleteAll();

private:
    static constexpr int HashBits = 7;

    /// Links count from 1, so that zeros make an empty table.
    struct CPair {
        TLetterKey key;
        TWordMask words;
        int next;
    };

    TWordMask defaultMask = 0;
    Vexo::CArray<CPair> pairs;
    std::array<int, 1 << HashBits> chains{};

    static size_t Hash(TLetterKey key)
    {
        constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        return key * GoldenRatio >> (std::numeric_limits<uint64_t>::digits - HashBits);
    }
    int Find(TLetterKey key) const
    {
        int link = chains[Hash(key)];
        while (link != 0 && pairs[link - 1].key != key) {
            link = pairs[link - 1].next;
        }
        return link - 1;
    }
};

/// The masks of all positions. They let through every reading of a word, and with optional positions some
/// more: `CSpellingMatcher` has the last word.
class CPatternMaskTable {
public:
    /// For stems, or backwards for endings.
    void Build(const CWordBlock& block, TLanguageId language, TReadingDirection direction);
    /// For the word-form index, which has no vowel marks and may have accents that the words lack.
    void BuildForWordForms(const CWordBlock& block, TLanguageId language);

    TWordMask GetUsableWords() const { return usableWords; }
    TWordMask GetMask(int position, TLetterKey key) const
    {
        return position < positionCount ? positions[position].GetMask(key) : 0;
    }
    /// The words that allow the letter at some position.
    TWordMask GetWordsWithLetter(char16_t letter) const;
    /// The words that have just so many positions.
    TWordMask GetWordsOfLength(int length) const { return length <= MaxWordLength ? ofLength[length] : 0; }
    /// The words that can be read as so many letters. A Korean word with optional positions is never one.
    TWordMask GetWordsFitting(int length) const { return length <= MaxWordLength ? fitting[length] : 0; }

private:
    class CBuilder;
    using TMasksByLength = std::array<TWordMask, MaxWordLength + 1>;

    std::array<CPatternLetterMasks, MaxWordLength> positions;
    int positionCount = 0;
    TWordMask usableWords = 0;
    TMasksByLength ofLength{};
    TMasksByLength fitting{};

    void DeleteAll();
};

/// How far a walk has come in the words of a block, outside Korean. Copied at every edge.
class CLetterMatchState {
public:
    CLetterMatchState(const CPatternMaskTable& masks, TReadingDirection /*direction*/)
        : masks(&masks), words(masks.GetUsableWords())
    {}

    /// The words that allow all letters so far.
    TWordMask GetWords() const { return words; }
    /// The positions passed.
    int GetLength() const { return length; }

    /// False when no word is left.
    bool Step(char16_t letter)
    {
        words &= masks->GetMask(length++, letter);
        return words != 0;
    }
    /// Ends the text with an ending that the backward walk has found in `endingWords`.
    void Finish(std::u16string_view ending, TWordMask endingWords)
    {
        words &= endingWords;
        length += Vexo::Length(ending);
    }

private:
    const CPatternMaskTable* masks;
    TWordMask words;
    int length = 0;
};

} // namespace Morphology
