/*
 * Checks how the pattern of capitals in a word is read, stored, changed and applied to spell the
 * word in other cases. A pattern holds a mode for the whole word and a class for each letter;
 * PatternOf builds one from a spelling, and Describe turns the classes into signs that can be
 * compared at a glance. The later tests use such patterns to produce spellings for a case type, to
 * list them all, and to decide whether a written word fits. Analysis flags determine how far
 * accents, vowels and joined letters may be simplified.
 */
#include "text/FormCase.h"

#include "tests/support/Errors.h"
#include "tests/support/Printers.h"

using namespace Morphology;
using namespace Ulmar::Languages;

namespace {

CFormCase PatternOf(std::u16string_view spelling, TLowerLetters lowerLetters = TLowerLetters::Free)
{
    CFormCase pattern;
    pattern.InitFromWord(spelling, lowerLetters);
    return pattern;
}

/// One sign for each letter: a lower, k kept lower, A upper, d after a dash, . caseless.
std::string Describe(const CFormCase& pattern)
{
    std::string signs;
    for (const TLetterCaseClass caseClass : pattern.GetClasses()) {
        // The class is used as an index into the signs, so their order must follow the values of
        // the enumeration: 0 is "a" and 4 is ".".
        signs += "akAd."[static_cast<int>(caseClass)];
    }
    return signs;
}

/// Each spelling after the number of its case type.
std::string AllSpellings(TLanguageId language, const CFormCase& pattern, std::u16string_view text,
                         TAnalysisFlags flags)
{
    std::string all;
    for (const CWordCaseRecord& record : pattern.GetCaseVariants(language, text, flags)) {
        // Puts the type's number directly before the text, so "0a 1A" is the normal spelling "a"
        // and the spelling "A" of type 1.
        all += (all.empty() ? "" : " ") + std::to_string(static_cast<int>(record.caseType)) +
               Vexo::ToUtf8(record.text);
    }
    return all;
}

} // namespace

TEST(FormCase, AWrittenWordGivesItsModeAndClasses)
{
    using enum TCaseMode;
    // A combining mark at the start is passed over, so the word after it can still be FirstUpper,
    // while a leading digit makes "1AB" Explicit. A mark after a dash likewise leaves the next
    // letter its "d". A lone capital counts as AllUpper, and a word without cased letters as
    // Lower.
    const std::tuple<std::u16string_view, TCaseMode, std::string_view> cases[] = {
        {u"abc", Lower, "aaa"},           {u"Abc", FirstUpper, "Aaa"},   {u"ABC", AllUpper, "AAA"},
        {u"aBc", Explicit, "aAa"},        {u"A", AllUpper, "A"},         {u"A-1", AllUpper, "A.."},
        {u"1AB", Explicit, ".AA"},        {u"12", Lower, ".."},          {u"\u01C5a", FirstUpper, "Aa"},
        {u"ab\u2013cd", Lower, "aa.da"},  {u"a-\u0301b", Lower, "a..d"}, {u"Ab-Cd", Explicit, "Aa.Aa"},
        {u"\u0301Ab", FirstUpper, ".Aa"},
    };
    for (const auto& [word, mode, classes] : cases) {
        EXPECT_EQ(PatternOf(word).GetMode(), mode) << Vexo::ToUtf8(word);
        EXPECT_EQ(Describe(PatternOf(word)), classes);
    }
    EXPECT_EQ(Describe(PatternOf(u"A-b", TLowerLetters::Kept)), "A.k");
    // Kept lower letters can't be described by the plain Lower mode, so the same "ab" becomes
    // Explicit.
    EXPECT_EQ(PatternOf(u"ab", TLowerLetters::Kept).GetMode(), Explicit);
    EXPECT_INTERNAL_ERROR(PatternOf(u""));

    CFormCase linked;
    // The array names index 1, the "s", as a link, so the "b" after it gets the class of a letter
    // that begins a part. The "c" after the dash, which isn't named, stays an ordinary lower
    // letter.
    linked.InitFromSpelling(u"asb-c", std::array{1});
    EXPECT_EQ(Describe(linked), "aad.a");
}

TEST(FormCase, AStoredModeCoversTheStemAndTheEnding)
{
    using enum TCaseMode;
    const CUpperCaseMask mask = PatternOf(u"aB-cD").GetCaseModeAndMask().mask;
    // Bit i stands for the character at index i, and the dash takes up a place too: B at 1 and D
    // at 4 give 2 + 16 = 0b10010.
    EXPECT_EQ(mask.words[0], 0b10010U);
    const std::pair<TCaseMode, std::string_view> cases[] = {
        {Lower, "aa.daaa"}, {FirstUpper, "Aa.daaa"}, {AllUpper, "AA.AAAA"}, {Explicit, "aA.aAaa"}};
    CFormCase pattern;
    for (const auto& [mode, classes] : cases) {
        // The text has 5 characters but the length is 7, which leaves 2 for an ending. These are
        // upper under AllUpper and lower under the other three modes, Explicit included, since the
        // mask has no bits there. The same object is used for each mode, so initialising must
        // replace the earlier classes entirely.
        pattern.InitFromMode(u"ab-cd", 7, mode, mask);
        EXPECT_EQ(pattern.GetMode(), mode);
        EXPECT_EQ(Describe(pattern), classes);
    }
    // Explicit without a mask leaves all letters lower, and such a pattern can't be turned back
    // into a mode and a mask.
    pattern.InitFromMode(u"ab", 2, Explicit);
    EXPECT_EQ(Describe(pattern), "aa");
    EXPECT_INTERNAL_ERROR(pattern.GetCaseModeAndMask());
    // The length counts the stem as well, so it can't be shorter than the text.
    EXPECT_INTERNAL_ERROR(pattern.InitFromMode(u"abc", 2, Lower));
    EXPECT_INTERNAL_ERROR(pattern.InitFromMode(u"abc", 3, LowerWithParts));
}

TEST(FormCase, ANewModeReclassifiesTheCasedLetters)
{
    using enum TCaseMode;
    const std::pair<TCaseMode, std::string_view> cases[] = {
        {Lower, ".aa.a"},    {FirstUpper, ".Aa.d"},     {AllUpper, ".AA.A"},
        {Explicit, ".aA.d"}, {LowerWithParts, ".aa.d"}, {FirstUpperWithParts, ".Aa.d"}};
    for (const auto& [mode, classes] : cases) {
        // A new pattern is made for each mode, because SetMode changes the classes and the next
        // mode would otherwise start from the result of the last.
        CFormCase pattern = PatternOf(u"\u0301aB-c");
        pattern.SetMode(mode);
        EXPECT_EQ(pattern.GetMode(), mode);
        EXPECT_EQ(Describe(pattern), classes);
    }
}

TEST(FormCase, EachCaseTypeSpellsWhatTheClassesAllow)
{
    // A spelling that the pattern forbids stops before the letter at fault, shown here by "!".
    const std::tuple<CFormCase, TLanguageId, std::u16string_view, std::u16string_view> cases[] = {
        {PatternOf(u"ab-cd"), English, u"ab-cd", u"ab-cd Ab-cd AB-CD ab-Cd Ab-Cd ab-cd "},
        {PatternOf(u"aB"), English, u"abc", u"aBc ABc ABC aBc ABc a! "},
        {PatternOf(u"ab", TLowerLetters::Kept), English, u"ab", u"ab ! ! ab ! ab "},
        {PatternOf(u"Ab", TLowerLetters::Kept), English, u"ab", u"Ab Ab A! Ab Ab ! "},
        {PatternOf(u"maß"), German, u"maß", u"maß Maß MASS maß Maß maß "},
        {PatternOf(u"iı"), Turkish, u"iı", u"iı İı İI iı İı iı "},
        {PatternOf(u"ως"), Greek, u"ΩΣ", u"ως Ως ΩΣ ως Ως ως "},
    };
    for (const auto& [pattern, language, text, expected] : cases) {
        Vexo::CTextBuffer all;
        for (int type = 0; type < CaseTypeCount; type++) {
            // The word is both source and target of the call, so it has to be filled again for
            // each type. Writing in place must also work when the result grows, as "maß" does to
            // "MASS".
            Vexo::CTextBuffer word(text);
            const bool isPossible =
                pattern.SpellInCaseType(language, static_cast<TCaseType>(type), word, word, CaseOnlySpelling);
            all += word;
            all += isPossible ? u" " : u"! ";
        }
        EXPECT_EQ(Vexo::ToUtf8(all), Vexo::ToUtf8(expected));
    }
}

TEST(FormCase, OneSpellingSimplifiesAllThatTheFlagsAllow)
{
    const auto spell = [](TLanguageId language, std::u16string_view text, TAnalysisFlags flags) {
        Vexo::CTextBuffer result;
        PatternOf(text).SpellInCaseType(language, TCaseType::Normal, text, result, flags);
        return Vexo::ToUtf8(result);
    };
    EXPECT_EQ(spell(English, u"éœ", CaseOnlySpelling), "éœ");
    // Expanding "œ" drops the accent of "é" as well: the flag adds a simplification and doesn't
    // replace the usual ones.
    EXPECT_EQ(spell(English, u"éœ", TAnalysisFlag::ExpandCompoundLetters), "eoe");
    EXPECT_EQ(spell(Arabic, u"\u0628\u064E", TAnalysisFlag::ExactVowels), "\u0628\u064E");
    EXPECT_EQ(spell(Arabic, u"\u0628\u064E", {}), "\u0628");
}

TEST(FormCase, AllSpellingsComeByCaseTypeWithoutRepeats)
{
    // A type whose spelling was already given is left out: "a" has no entry for type 2, since that
    // would be "A" again. Within one type the accents of "été" go together, so "eté" isn't listed,
    // but "Œ" can be expanded with the accent kept, as in "OEÉ".
    const std::tuple<std::u16string_view, std::u16string_view, TAnalysisFlags, std::string_view> cases[] = {
        {u"a", u"a", CaseOnlySpelling, "0a 1A"},
        {u"Paris", u"paris", CaseOnlySpelling, "0Paris 2PARIS"},
        {u"NATO", u"nato", CaseOnlySpelling, "0NATO"},
        {u"ab-cd", u"ab-cd", CaseOnlySpelling, "0ab-cd 1Ab-cd 2AB-CD 3ab-Cd 4Ab-Cd"},
        {u"Ab-cd", u"ab-cd", CaseOnlySpelling, "0Ab-cd 2AB-CD 3Ab-Cd"},
        {u"été", u"été", {}, "0ete 0été 1Ete 1Été 2ETE 2ÉTÉ"},
        {u"ŒÉ", u"œé", TAnalysisFlag::ExpandCompoundLetters, "0OEE 0ŒÉ 0OEÉ"},
    };
    for (const auto& [written, text, flags, expected] : cases) {
        EXPECT_EQ(AllSpellings(English, PatternOf(written), text, flags), expected);
    }
    // A kept lower "b" rules out "AB", which leaves the normal spelling alone.
    EXPECT_EQ(AllSpellings(English, PatternOf(u"Ab", TLowerLetters::Kept), u"ab", {}), "0Ab");

    const CCaseTypeList types = PatternOf(u"Paris").GetCaseTypes();
    EXPECT_EQ(std::vector(types.begin(), types.end()), std::vector({TCaseType::Normal, TCaseType::Upper}));
}

TEST(FormCase, ArabicVowelsGoTogetherButHamzasOneByOne)
{
    const std::u16string_view vowelled = u"\u0628\u064E\u062A\u064F";
    // Both vowel signs are dropped or both stay, which gives two spellings and not four.
    EXPECT_EQ(AllSpellings(Arabic, PatternOf(vowelled), vowelled, TAnalysisFlag::ExactVowels),
              "0\u0628\u062A 0\u0628\u064E\u062A\u064F");
    EXPECT_EQ(AllSpellings(Arabic, PatternOf(vowelled), vowelled, {}), "0\u0628\u062A");

    const std::u16string_view hamzas = u"\u0623\u0623";
    // Each of the two hamzas may be missing by itself, so all 2 x 2 = 4 ways of writing must be
    // accepted.
    for (const auto* written : {u"\u0623\u0623", u"\u0623\u0627", u"\u0627\u0623", u"\u0627\u0627"}) {
        EXPECT_TRUE(PatternOf(hamzas).IsCaseVariant(Arabic, written, hamzas, {})) << Vexo::ToUtf8(written);
    }
}

TEST(FormCase, AWrittenWordFitsWhenItBeginsWithASpelling)
{
    // The written word may go on after the spelling, as "Élans" does, but may not stop short of
    // it, as "éla" does. "eté" fails because it drops one accent and keeps the other.
    const std::tuple<std::u16string_view, std::u16string_view, TAnalysisFlags, bool> cases[] = {
        {u"élan", u"ELAN", {}, true},
        {u"élan", u"ELAN", TAnalysisFlag::ExactAccents, false},
        {u"élan", u"Élans", {}, true},
        {u"élan", u"éla", {}, false},
        {u"élan", u"éLan", {}, false},
        {u"été", u"eté", {}, false},
        {u"œil", u"OEIL", TAnalysisFlag::ExpandCompoundLetters, true},
        {u"œil", u"OEIL", {}, false},
        {u"\u0628\u064E", u"\u0628\u064E", {}, true},
    };
    for (const auto& [text, written, flags, fits] : cases) {
        EXPECT_EQ(PatternOf(text).IsSpellingOfCase(English, written, text, flags), fits)
            << Vexo::ToUtf8(written);
    }
    // The capital of the pattern is binding even though the text passed with it is all lower.
    EXPECT_FALSE(PatternOf(u"Paris").IsSpellingOfCase(English, u"paris", u"paris", {}));
}
