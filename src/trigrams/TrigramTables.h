#pragma once

#include "morphology/TrigramOutput.h"
#include "vexo/UnicodeSet.h"
#include "vexo/containers/DynamicBitSet.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Morphology {

/// Which sides of a text may be those of a word.
struct CWordBounds {
    bool mayStart = true;
    bool mayEnd = true;

    auto operator<=>(const CWordBounds&) const = default;
};

/// Numbers the letters of trigrams in ascending order. Immutable, so threads may share it.
class CTrigramAlphabet {
public:
    /// Raises `ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED` for over 256 letters.
    explicit CTrigramAlphabet(const Vexo::CUnicodeSet& letterSet);

    int GetTrigramCount() const { return GetSize() * GetSize() * GetSize(); }
    /// A letter that the alphabet lacks is an internal error.
    int GetNumber(char16_t first, char16_t second, char16_t third) const
    {
        return (GetIndex(first) * GetSize() + GetIndex(second)) * GetSize() + GetIndex(third);
    }
    CTrigramRecord GetTrigram(int number) const;
    bool Contains(char16_t letter) const { return letters[indexes[letter]] == letter; }
    bool ContainsAll(std::u16string_view text) const
    {
        return std::ranges::all_of(text, [this](char16_t letter) { return Contains(letter); });
    }
    bool ContainsAll(const CTrigramRecord& trigram) const
    {
        return Contains(trigram.first) && Contains(trigram.second) && Contains(trigram.third);
    }

private:
    std::u16string letters;
    /// By code unit. Letters that are not in the alphabet have 0, like its first.
    std::vector<uint8_t> indexes;

    int GetSize() const { return static_cast<int>(letters.size()); }
    int GetIndex(char16_t letter) const
    {
        Vexo::Assert(Contains(letter));
        return indexes[letter];
    }
};

/// The three tables of one part of speech, while they are being filled by one thread.
class CTrigramTables {
public:
    explicit CTrigramTables(const CTrigramAlphabet& alphabet) : alphabet(alphabet) {}

    /// A trigram with a letter that the alphabet lacks is in no table, and adding it adds nothing.
    bool HasInner(const CTrigramRecord& trigram) const;
    void AddInner(const CTrigramRecord& trigram) { Add(TTrigramTable::Inner, trigram); }
    /// Adds the trigrams inside the text, and those of the sides where a word may start or end. A text with a
    /// letter that the alphabet lacks, as a dictionary may hold, adds none.
    void AddText(std::u16string_view text, CWordBounds bounds);

    /// In ascending order.
    void Enumerate(TTrigramTable table, int partOfSpeech, ITrigramOutput& output) const;

private:
    const CTrigramAlphabet& alphabet;
    /// By `TTrigramTable`: a bit for every trigram of the alphabet, or none while the table is empty.
    std::array<Vexo::CDynamicBitSet<1>, TrigramTableCount> tables;

    void Add(TTrigramTable table, const CTrigramRecord& trigram);
};

} // namespace Morphology
