#include "ulmar/LetterTable.h"

#include "ulmar/LettersSets.h"
#include "ulmar/Symbols.h"
#include "ulmar/data/CaseMapping.h"
#include "ulmar/data/LanguageDescriptions.h"
#include "ulmar/data/Lazy.h"
#include "ulmar/data/LetterData.h"
#include "ulmar/data/OptionalAccents.h"
#include "vexo/Errors.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <limits>

namespace Ulmar {

namespace {

/// Keys are numbered row by row, leaving gaps so that the end of a row does not touch the next row's start.
constexpr int KeysPerRow = 32;
constexpr int NoKey = 0;
constexpr int FirstKey = 1;

/// These have neither case nor equivalents, and there are too many of them to ask about each.
constexpr CLetterRange Ideographs = {u'\u3400', u'\u9FFF'};
constexpr CLetterRange HangulSyllables = {u'\uAC00', u'\uD7A3'};

/// From here on lie the presentation forms and the full-width and half-width forms.
constexpr char16_t FirstCompatibilityForm = u'\uFB00';

/// The code unit that Unicode holds equivalent to the letter, such as omega for the ohm sign.
char16_t FindEquivalent(char16_t letter)
{
    // Only the canonical data is built into ICU; the other is loaded, so it is kept off the common path.
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* normalizer =
        letter >= FirstCompatibilityForm ? unorm2_getNFKCInstance(&status) : unorm2_getNFCInstance(&status);
    Vexo::Assert(U_SUCCESS(status) != 0);
    char16_t equivalent = letter;
    return unorm2_getRawDecomposition(normalizer, letter, &equivalent, 1, &status) == 1 ? equivalent : letter;
}

/// The one capital that stands for the letter in words written in capitals: that of Unicode, or, for a Greek
/// letter with two accents, which has none, the capital with the diaeresis alone.
char16_t CapitalOf(char16_t letter, const CCaseMapping& cases)
{
    const auto* greek = std::ranges::find(GreekCapitals, letter, &CLetterText::letter);
    return greek != std::end(GreekCapitals) ? greek->text.front() : cases.Upper(letter);
}

/// The value that follows `letter` in a text of pairs; the letter itself if no pair begins with it.
char16_t Replace(char16_t letter, std::u16string_view pairs)
{
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == letter) {
            return pairs[i + 1];
        }
    }
    return letter;
}

} // namespace

/// Works out the entries of one page.
class CLetterTable::CPageBuilder {
public:
    CPageBuilder(const CLetterTable& table, int index)
        : table(table), language(table.language), cases(table.language), index(index)
    {}

    std::unique_ptr<TPage> Build()
    {
        for (int i = 0; i < PageSize; ++i) {
            Describe(static_cast<char16_t>(index * PageSize + i), (*page)[i]);
        }
        LinkTexts();
        NumberKeys();
        return std::move(page);
    }

private:
    const CLetterTable& table;
    const CLanguageDescription& language;
    const CCaseMapping cases;
    const int index;
    std::unique_ptr<TPage> page = std::make_unique<TPage>();

    /// Null for a letter of another page.
    CEntry* Find(char16_t letter)
    {
        return letter / PageSize == index ? &(*page)[letter % PageSize] : nullptr;
    }

    void Describe(char16_t letter, CEntry& entry) const
    {
        entry.letter = entry.lower = entry.upper = entry.normal = entry.unaccented = letter;
        if (Ideographs.Has(letter) || HangulSyllables.Has(letter)) {
            return;
        }
        entry.lower = cases.Lower(letter);
        entry.upper = CapitalOf(letter, cases);
        entry.normal = NormalForm(letter);
        entry.symbolCase = LookUpCase(letter);
        entry.isOptionalVowel = (LettersSets::IsArabicVowel(letter) || HebrewPoints.Has(letter)) &&
                                (language.name.id == Languages::Neutral || language.letters.Has(letter));
    }

    char16_t NormalForm(char16_t letter) const
    {
        for (char16_t next = FindEquivalent(letter); next != letter; next = FindEquivalent(letter)) {
            letter = next;
        }
        if (Apostrophes.find(letter) != Apostrophes.npos) {
            return Symbols::Apostrophe;
        }
        return u_charType(letter) == U_SPACE_SEPARATOR ? Symbols::Space
                                                       : Replace(letter, language.replacements);
    }

    void LinkTexts()
    {
        for (std::size_t i = NoText + 1; i < table.texts.size(); ++i) {
            const CText& text = table.texts[i];
            if (CEntry* entry = Find(text.letter)) {
                entry->*text.field = static_cast<TTextIndex>(i);
            }
            if (text.field == &CEntry::accentVariants) {
                SetUnaccented(text.letters, text.letter);
            }
        }
    }

    void SetUnaccented(std::u16string_view variants, char16_t plainLetter)
    {
        for (const char16_t variant : variants) {
            if (CEntry* entry = Find(variant)) {
                entry->unaccented = plainLetter;
            }
        }
    }

    void NumberKeys()
    {
        int rowStart = FirstKey;
        for (const std::u16string_view row : *language.keyboard) {
            for (std::size_t column = 0; column < row.size(); ++column) {
                CEntry* entry = Find(row[column]);
                if (entry != nullptr && row[column] != Symbols::Space) {
                    entry->key = static_cast<std::uint8_t>(rowStart + column);
                }
            }
            rowStart += KeysPerRow;
        }
    }
};

const CLetterTable& CLetterTable::Of(TLanguageId language)
{
    static std::array<std::atomic<const CLetterTable*>, LanguageDescriptionCount> tables;
    const CLanguageDescription& description = Describe(language);
    return GetOrMake(tables[description.Index()],
                     [&] { return std::unique_ptr<CLetterTable>(new CLetterTable(description)); });
}

CLetterTable::CLetterTable(const CLanguageDescription& language) : language(language), texts(NoText + 1)
{
    AddAccentVariants();
    AddCompoundLetters();
    for (const auto& [letter, capital] : GreekCapitals) {
        texts.push_back({letter, &CEntry::fullUpper, std::u16string(capital)});
    }
    Vexo::Assert(texts.size() <= std::numeric_limits<TTextIndex>::max());
}

void CLetterTable::AddAccentVariants()
{
    const CCaseMapping cases(language);
    const CAccentDecision& accents = GetAccentDecision(language);
    for (const auto& [plainLetter, accented] : AccentedLetters) {
        std::u16string small(1, plainLetter);
        std::u16string capitals(1, cases.Upper(plainLetter));
        for (const char16_t letter : accented) {
            // A letter from outside the alphabet, as in a foreign name, may always lose its accent.
            const bool isOptional = !language.letters.Has(letter) || accents.optional.Has(letter);
            if (isOptional) {
                small += letter;
            }
            const char16_t capital = cases.Upper(letter);
            if (capital != letter && (isOptional || accents.optionalOnCapitals.Has(letter))) {
                capitals += capital;
            }
        }
        for (const std::u16string& variants : {small, capitals}) {
            if (variants.size() > 1) {
                texts.push_back({variants.front(), &CEntry::accentVariants, variants});
            }
        }
    }
}

void CLetterTable::AddCompoundLetters()
{
    const CCaseMapping cases(language);
    const auto addInBothCases = [&](const CLetterText& compound) {
        texts.push_back({compound.letter, &CEntry::expansion, std::u16string(compound.text)});
        // A compound letter without a capital of its own is spelled out when it is capitalised.
        const char16_t capital = cases.Upper(compound.letter);
        const auto field = capital != compound.letter ? &CEntry::expansion : &CEntry::fullUpper;
        texts.push_back({capital, field, cases.Upper(compound.text)});
    };
    std::ranges::for_each(CompoundLetters, addInBothCases);
    if (language.name.primary == Languages::German) {
        std::ranges::for_each(GermanUmlauts, addInBothCases);
    }
    for (const auto& [letter, expansion] : CapitalCompoundLetters) {
        texts.push_back({letter, &CEntry::expansion, std::u16string(expansion)});
    }
}

const CLetterTable::TPage& CLetterTable::FillPage(int index) const
{
    return GetOrMake(pages[index], [&] { return CPageBuilder(*this, index).Build(); });
}

std::u16string CLetterTable::GetCompoundLetters() const
{
    std::u16string letters;
    for (const CText& text : texts) {
        if (text.field == &CEntry::expansion) {
            letters += text.letter;
        }
    }
    std::ranges::sort(letters);
    return letters;
}

bool CLetterTable::AreKeyboardNeighbours(char16_t first, char16_t second) const
{
    const int firstKey = Entry(Entry(first).lower).key;
    const int secondKey = Entry(Entry(second).lower).key;
    if (firstKey == NoKey || secondKey == NoKey) {
        return false;
    }
    // Rows are staggered: a key touches the one below it and the one to the left of that.
    const int distance = std::abs(firstKey - secondKey);
    return distance == 1 || distance == KeysPerRow || distance == KeysPerRow - 1;
}

} // namespace Ulmar
