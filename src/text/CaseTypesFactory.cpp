/*
 * Turns a lower-case text and the case classes of its letters into its possible spellings. A
 * reader hands out the letters with their place in the text, and one conversion routine decides
 * what a letter becomes in a case type, an empty answer meaning that the type is impossible. For a
 * single case type the simplifications are applied at once. For all types together, a speller
 * feeds each letter to one list of spellings per case type and branches where treatments differ.
 * Spellings that fail are marked, not removed, and only the live ones are reported at the end.
 */
#include "text/CaseTypesFactory.h"

#include "ulmar/Languages.h"
#include "ulmar/LettersSets.h"
#include "vexo/Errors.h"

#include <array>
#include <optional>

namespace Morphology {

namespace {

/// A letter of the text to spell, with all that its case depends on.
struct CSourceLetter {
    char16_t letter;
    TLetterCaseClass caseClass;
    /// The first letter that is not an accent mark.
    bool isFirstProper;
    /// That one, or the very first.
    bool isFirst;
    // Together with `isFirst` it picks the lower-case form, which may depend on the place in the
    // text.
    bool isLast;
};

/// Hands out the letters of a text one by one.
class CSourceText {
public:
    // Keeps only a view of the text, so the text must outlive the reader. The classes may be fewer
    // than the letters.
    CSourceText(std::u16string_view text, TLetterCaseClasses classes) : text(text), classes(classes) {}

    bool IsAtEnd() const { return position == text.size(); }

    // Must not be called at the end. Leading accent marks leave `hasProperLetter` unset, so the
    // letter after them still counts as the first: with one mark in front, both the mark and that
    // letter get `isFirst`, but only the letter gets `isFirstProper`.
    CSourceLetter Next()
    {
        const size_t i = position++;
        const bool isFirstProper = !hasProperLetter && !Ulmar::LettersSets::IsAccent(text[i]);
        hasProperLetter |= isFirstProper;
        // A letter without a class counts as `Lower`. `IsAtEnd` is asked after the position has
        // moved on, so it is true for the last letter.
        return {text[i], i < classes.size() ? classes[i] : TLetterCaseClass::Lower, isFirstProper,
                isFirstProper || i == 0, IsAtEnd()};
    }

private:
    const std::u16string_view text;
    const TLetterCaseClasses classes;
    size_t position = 0;
    bool hasProperLetter = false;
};

// Answers from the case type and the place alone. `ConvertCase` then lets the letter's class
// overrule it.
bool RaisesLetter(TCaseType caseType, const CSourceLetter& source)
{
    const bool followsDash = source.caseClass == TLetterCaseClass::AfterDash;
    switch (caseType) {
    // These two part only in `ConvertCase`, where a letter of class `Upper` stays a capital in
    // `Normal` but makes `Lower` impossible.
    case TCaseType::Normal:
    case TCaseType::Lower:
        return false;
    case TCaseType::Capitalized:
        return source.isFirst;
    case TCaseType::Upper:
        return true;
    case TCaseType::UpperAfterDash:
        return followsDash;
    case TCaseType::CapitalizedAndAfterDash:
        return source.isFirst || followsDash;
    }
    Vexo::GenerateInternalError(u"unknown case type");
}

/// What the letter turns into in a case type; empty when its class makes the case type impossible.
std::u16string_view ConvertCase(const CSourceLetter& source, TCaseType caseType,
                                const Ulmar::CLetterTable& letters)
{
    // A dash is itself a proper letter, so what follows one can't be the first.
    Vexo::Assert(source.caseClass != TLetterCaseClass::AfterDash || !source.isFirst);
    const bool isRaised = RaisesLetter(caseType, source) && source.caseClass != TLetterCaseClass::Caseless;
    // Comes before the test of `isRaised`, because such a letter is a capital even in the types
    // that raise nothing.
    if (source.caseClass == TLetterCaseClass::Upper) {
        return caseType == TCaseType::Lower ? std::u16string_view() : letters.MakeUpper(source.letter);
    }
    // Caseless letters take this way in every case type, `Upper` included.
    if (!isRaised) {
        return letters.MakeLower(source.letter, Ulmar::GetSymbolPosition(source.isFirst, source.isLast));
    }
    return source.caseClass == TLetterCaseClass::KeptLower ? std::u16string_view()
                                                           : letters.MakeUpper(source.letter);
}

/// A spelling under construction.
struct CCaseVariant : CWordCaseRecord {
    // A killed spelling stays in its list. `CopyVariants` takes an empty list for a type not yet
    // opened, and `AddLetter` walks the list by index.
    bool isKilled = false;
};

/// Spells one text in all case types at once. The spellings of a case type branch off those of a plainer
/// one at the first letter where the two can differ, so equal spellings are not made twice.
class CAllTypesSpeller {
public:
    /// A spelling that stops being a beginning of `target` is killed.
    CAllTypesSpeller(const Ulmar::CLetterTable& letters, TLanguageId language,
                     std::optional<std::u16string_view> target)
        : letters(letters),
          isArabic(Ulmar::Languages::GetPrimaryLanguage(language) == Ulmar::Languages::Arabic),
          target(target)
    {}

    // To be called once for a speller, as it leaves the lists filled. With the text "a-bc" and the
    // classes `Lower`, `Caseless`, `AfterDash`, `Lower` it gives "a-bc", "A-bc", "A-BC", "a-Bc"
    // and "A-Bc".
    void SpellAllTypes(std::u16string_view text, TLetterCaseClasses classes, TAnalysisFlags flags);

    template<class TVisitor>
    void VisitLiveVariants(TVisitor visit) const
    {
        for (const CVariantList& list : lists) {
            for (const CCaseVariant& variant : list) {
                if (!variant.isKilled) {
                    visit(variant);
                }
            }
        }
    }

private:
    using CVariantList = Vexo::CFastArray<CCaseVariant, 4>;

    const Ulmar::CLetterTable& letters;
    const bool isArabic;
    // Without a target no spelling is killed for its text, only for an impossible case type.
    const std::optional<std::u16string_view> target;
    // Indexed by case type, which gives `VisitLiveVariants` its order. A list stays empty until
    // its type is opened.
    std::array<CVariantList, CaseTypeCount> lists;
    // Set once `Capitalized` has branched off. From then on `Upper` has to start from the
    // capitalized spellings, which already hold the raised first letter.
    bool hasRaisedFirst = false;

    CVariantList& ListOf(TCaseType caseType) { return lists[static_cast<int>(caseType)]; }

    void OpenCaseTypes(const CSourceLetter& source);
    void CopyVariants(TCaseType from, TCaseType to);
    void AddLetterToType(TCaseType caseType, const CSourceLetter& source);
    void AddLetter(CVariantList& list, char16_t letter);
    void SplitOnAccent(CVariantList& list, int index) const;
    void AddUnaccentedLetter(CVariantList& list, int index, char16_t letter) const;
    void Append(CCaseVariant& variant, std::u16string_view piece) const;

    static void Split(CVariantList& list, int index, TLetterTreatment CWordCaseRecord::* kind);
};

void CAllTypesSpeller::SpellAllTypes(std::u16string_view text, TLetterCaseClasses classes,
                                     TAnalysisFlags flags)
{
    using enum TLetterTreatment;
    // An empty text would leave the seed as a live, empty spelling.
    Vexo::Assert(!text.empty());
    CCaseVariant& seed = ListOf(TCaseType::Normal).Append();
    // The flags only set the starting point. What starts as `Undecided` splits at the first letter
    // concerned; what starts as `Kept` or `Simplified` never splits.
    seed.accents = flags.Has(TAnalysisFlag::ExactAccents) ? Kept : Undecided;
    seed.compoundLetters = flags.Has(TAnalysisFlag::ExpandCompoundLetters) ? Undecided : Kept;
    seed.vowels = flags.Has(TAnalysisFlag::ExactVowels) ? Undecided : Simplified;

    for (CSourceText sourceText(text, classes); !sourceText.IsAtEnd();) {
        const CSourceLetter source = sourceText.Next();
        // Has to come before the letter is added: a new list copies the spellings as they were
        // before this letter and then gets its own form of it. With a target "Ab" and the text
        // "ab", `Normal` dies at the "a", but `Capitalized` has been copied from it by then.
        OpenCaseTypes(source);
        for (int caseType = 0; caseType < CaseTypeCount; caseType++) {
            AddLetterToType(static_cast<TCaseType>(caseType), source);
        }
    }
}

void CAllTypesSpeller::OpenCaseTypes(const CSourceLetter& source)
{
    using enum TCaseType;
    const bool followsDash = source.caseClass == TLetterCaseClass::AfterDash;
    // Letters of the other classes give a type nothing new: capitals and caseless letters look the
    // same in the types open here, and a kept lower letter can't be raised at all. So "ph" with
    // the classes `Lower` and `Upper` gives just "pH" and "PH".
    if (source.caseClass != TLetterCaseClass::Lower && !followsDash) {
        return;
    }
    if (source.isFirstProper) {
        CopyVariants(Normal, Capitalized);
        hasRaisedFirst = true;
    } else {
        // At the first letter `Upper` would equal `Capitalized`, so it waits for the next one that
        // can be raised. If the first can't be raised, as in "1ab", there is no `Capitalized`, and
        // `Upper` branches off `Normal` to give "1AB".
        CopyVariants(hasRaisedFirst ? Capitalized : Normal, Upper);
    }
    if (followsDash) {
        CopyVariants(Normal, UpperAfterDash);
        // Copies nothing when `Capitalized` was never opened.
        CopyVariants(Capitalized, CapitalizedAndAfterDash);
    }
}

/// Only a case type that has no spellings yet, live or killed, is opened.
void CAllTypesSpeller::CopyVariants(TCaseType from, TCaseType to)
{
    if (!ListOf(to).IsEmpty()) {
        return;
    }
    for (const CCaseVariant& variant : ListOf(from)) {
        if (!variant.isKilled) {
            ListOf(to).Add(variant).caseType = to;
        }
    }
}

void CAllTypesSpeller::AddLetterToType(TCaseType caseType, const CSourceLetter& source)
{
    CVariantList& list = ListOf(caseType);
    if (list.IsEmpty()) {
        return;
    }
    const std::u16string_view converted = ConvertCase(source, caseType, letters);
    // One forbidding letter rules out the whole case type, so all its spellings die, and the loop
    // below has nothing to add.
    if (converted.empty()) {
        for (CCaseVariant& variant : list) {
            variant.isKilled = true;
        }
    }
    for (const char16_t letter : converted) {
        AddLetter(list, letter);
    }
}

/// A split appends a copy that lacks the letter as yet; the loop reaches it later.
void CAllTypesSpeller::AddLetter(CVariantList& list, char16_t letter)
{
    const char16_t unaccented = letters.DropAccent(letter);
    // One split for each letter keeps the number of spellings linear in the length of the text.
    bool maySplit = unaccented != letter;
    // The size is read anew each time, since splits here and in `AddUnaccentedLetter` lengthen the
    // list while it is walked.
    for (int i = 0; i < list.Size(); i++) {
        if (list[i].isKilled) {
            continue;
        }
        bool dropsAccent = list[i].accents == TLetterTreatment::Simplified;
        // True for `Undecided` and `DecidedPerLetter`. The spelling at `i` goes on without the
        // accent, and its copy, met later with `maySplit` off, takes the letter as it is.
        if (maySplit && !dropsAccent && list[i].accents != TLetterTreatment::Kept) {
            SplitOnAccent(list, i);
            maySplit = false;
            dropsAccent = true;
        }
        AddUnaccentedLetter(list, i, dropsAccent ? unaccented : letter);
    }
}

void CAllTypesSpeller::SplitOnAccent(CVariantList& list, int index) const
{
    Split(list, index, &CWordCaseRecord::accents);
    // Overrides what `Split` has just set, so that the next accented letter can split again. Two
    // accented letters give three spellings: both bare, both accented, and the first bare with the
    // second accented.
    if (isArabic) {
        list[index].accents = TLetterTreatment::DecidedPerLetter;
        list.Last().accents = TLetterTreatment::DecidedPerLetter;
    }
}

/// Adds a letter whose accent has been dealt with.
void CAllTypesSpeller::AddUnaccentedLetter(CVariantList& list, int index, char16_t letter) const
{
    using enum TLetterTreatment;
    // A spelling that keeps vowels falls through and gets the letter like any other. The rest
    // return without it, and the copy made by a split gets it when the loop in `AddLetter` arrives
    // there.
    if (Ulmar::LettersSets::IsArabicVowel(letter) && list[index].vowels != Kept) {
        if (list[index].vowels == Undecided) {
            Split(list, index, &CWordCaseRecord::vowels);
        }
        return;
    }
    if (list[index].compoundLetters == Undecided && letters.IsCompoundLetter(letter)) {
        Split(list, index, &CWordCaseRecord::compoundLetters);
    }
    // Read after the split, which has just made the spelling at `index` the simplified one. From
    // then on its ordinary letters pass through `ExpandCompoundLetter` too.
    const bool expands = list[index].compoundLetters == Simplified;
    Append(list[index], expands ? letters.ExpandCompoundLetter(letter) : std::u16string_view(&letter, 1));
}

void CAllTypesSpeller::Append(CCaseVariant& variant, std::u16string_view piece) const
{
    // A live spelling is a beginning of the target, so its length never exceeds the target's and
    // `substr` can't throw. A target that ends too early kills the spelling as well.
    if (target.has_value() && !target->substr(variant.text.Length()).starts_with(piece)) {
        variant.isKilled = true;
    } else {
        variant.text += piece;
    }
}

// The simplified spelling stays at `index`, because the callers go on with that one; the kept copy
// goes to the end. Neither has the current letter yet.
void CAllTypesSpeller::Split(CVariantList& list, int index, TLetterTreatment CWordCaseRecord::* kind)
{
    list.Add(list[index]).*kind = TLetterTreatment::Kept;
    list[index].*kind = TLetterTreatment::Simplified;
}

} // namespace

CCaseTypesFactory::CCaseTypesFactory(TLanguageId language, TAnalysisFlags flags)
    : letters(Ulmar::CLetterTable::Of(language)), language(language), flags(flags)
{}

// An empty text gives an empty result and true.
bool CCaseTypesFactory::CreateVariant(std::u16string_view text, TLetterCaseClasses classes,
                                      TCaseType caseType, Vexo::CTextBuffer& result) const
{
    // The text may be a view of the result.
    Vexo::CTextBuffer spelling;
    bool isPossible = true;
    for (CSourceText sourceText(text, classes); isPossible && !sourceText.IsAtEnd();) {
        const std::u16string_view converted = ConvertCase(sourceText.Next(), caseType, letters);
        isPossible = !converted.empty();
        for (char16_t letter : converted) {
            // The same order as in the speller: accent first, then vowels, then compound letters,
            // so that the later steps see the letter without its accent.
            if (!flags.Has(TAnalysisFlag::ExactAccents)) {
                letter = letters.DropAccent(letter);
            }
            if (!flags.Has(TAnalysisFlag::ExactVowels) && Ulmar::LettersSets::IsArabicVowel(letter)) {
                continue;
            }
            if (flags.Has(TAnalysisFlag::ExpandCompoundLetters)) {
                spelling += letters.ExpandCompoundLetter(letter);
            } else {
                spelling += letter;
            }
        }
    }
    result = std::move(spelling);
    return isPossible;
}

void CCaseTypesFactory::CreateAllVariants(std::u16string_view text, TLetterCaseClasses classes,
                                          Vexo::CArray<CWordCaseRecord>& records) const
{
    CAllTypesSpeller speller(letters, language, std::nullopt);
    speller.SpellAllTypes(text, classes, flags);
    // The visitor takes the base type, so the records are stored without the `isKilled` mark.
    speller.VisitLiveVariants([&records](const CWordCaseRecord& variant) { records.Add(variant); });
}

bool CCaseTypesFactory::HasVariant(std::u16string_view text, TLetterCaseClasses classes,
                                   std::u16string_view written) const
{
    // With `written` as the target, spellings die at their first wrong letter, and whatever is
    // alive at the end is a match.
    CAllTypesSpeller speller(letters, language, written);
    speller.SpellAllTypes(text, classes, flags);
    bool isFound = false;
    speller.VisitLiveVariants([&isFound](const CWordCaseRecord&) { isFound = true; });
    return isFound;
}

} // namespace Morphology
