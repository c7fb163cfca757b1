/*
 * Turns texts into tables of trigrams, each table a bit set indexed by the number that the
 * alphabet gives a trigram. Letters are checked against the alphabet before a number is computed,
 * as the numbering asserts on a letter it lacks. Enumeration undoes the numbering to hand the
 * trigrams out.
 */
#include "trigrams/TrigramTables.h"

#include "base/Identifiers.h"
#include "language/file/TrigramArchiveSet.h"

namespace Morphology {

CTrigramAlphabet::CTrigramAlphabet(const Vexo::CUnicodeSet& letterSet) : indexes(TrigramFormat::LetterMapSize)
{
    constexpr int MaxLetterCount = UINT8_MAX + 1;
    // Must come before the loop: an index is one byte, so that of a 257th letter, 256, would wrap
    // to 0 and pass for the first.
    Vexo::Check(letterSet.ElementCount() <= MaxLetterCount, ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED);
    for (const char16_t letter : letterSet) {
        indexes[letter] = static_cast<uint8_t>(letters.size());
        letters.push_back(letter);
    }
}

CTrigramRecord CTrigramAlphabet::GetTrigram(int number) const
{
    // The number is read as three digits in base `size`. With 30 letters, 1985 is 2 * 900 + 6 * 30
    // + 5, which gives the letters at 2, 6 and 5.
    const int size = GetSize();
    return {letters[number / size / size], letters[number / size % size], letters[number % size]};
}

bool CTrigramTables::HasInner(const CTrigramRecord& trigram) const
{
    return alphabet.ContainsAll(trigram) &&
           tables[static_cast<int>(TTrigramTable::Inner)].Has(
               alphabet.GetNumber(trigram.first, trigram.second, trigram.third));
}

void CTrigramTables::AddText(std::u16string_view text, CWordBounds bounds)
{
    if (!alphabet.ContainsAll(text)) {
        return;
    }
    const size_t length = text.size();
    for (size_t i = 0; i < length; i++) {
        const bool isFirst = i == 0;
        const bool isLast = i + 1 == length;
        // A one-letter text is both first and last, so it needs both bounds. For "abc" that may
        // only start a word, the trigrams centred on a and b are added, and the one that ends in
        // the boundary is not.
        if ((!isFirst || bounds.mayStart) && (!isLast || bounds.mayEnd)) {
            AddInner(
                {isFirst ? TrigramBoundary : text[i - 1], text[i], isLast ? TrigramBoundary : text[i + 1]});
        }
    }
    if (length >= TrigramLength && bounds.mayStart) {
        Add(TTrigramTable::Start, {text[0], text[1], text[2]});
    }
    if (length >= TrigramLength && bounds.mayEnd) {
        const std::u16string_view tail = text.substr(length - TrigramLength);
        Add(TTrigramTable::End, {tail[0], tail[1], tail[2]});
    }
}

void CTrigramTables::Enumerate(TTrigramTable table, int partOfSpeech, ITrigramOutput& output) const
{
    for (const int number : tables[static_cast<int>(table)]) {
        output.AddTrigram(partOfSpeech, table, alphabet.GetTrigram(number));
    }
}

void CTrigramTables::Add(TTrigramTable table, const CTrigramRecord& trigram)
{
    if (!alphabet.ContainsAll(trigram)) {
        return;
    }
    // The set grows only as far as its largest trigram, so that a sparse table is walked no further.
    tables[static_cast<int>(table)].Set(alphabet.GetNumber(trigram.first, trigram.second, trigram.third));
}

} // namespace Morphology
