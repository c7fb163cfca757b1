/*
 * Pins down how letters and whole texts change under the rules of a language: case, accents,
 * compound letters, vowels, typing variants and look-alikes. Short samples, many of them run
 * through ExpectConversions, show what a language does to its own letters and to foreign ones.
 * Loops over code points or over GetValidIds compare two answers that must agree, such as a set
 * with its predicate, or DropAccent with its reverse lookup. Where a test needs the rules of one
 * language directly, it asks CLetterTable::Of for the table; another test checks that threads
 * asking together share one.
 */
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "ulmar/Languages.h"
#include "ulmar/LettersSets.h"
#include "ulmar/Symbols.h"
#include "ulmar/Unicode.h"
#include "ulmar/UnicodeScripts.h"
#include "ulmar/data/OptionalAccents.h"

#include <gtest/gtest.h>

#include <thread>

namespace Ulmar {
namespace {

using namespace Languages;
using namespace Unicode;
using Vexo::ToUtf8;

// One sample for ExpectConversions. The views do not own their text, so they must refer to
// something that outlives the call, as the string literals here do.
struct CConversion {
    TLanguageId language;
    std::u16string_view text;
    std::u16string_view expected;
};

// Calls `convert` with the text first and the language second, the reverse of the field order in
// CConversion. Both sides are compared as UTF-8, so the converter may return any string type that
// ToUtf8 accepts.
template<typename TConvert>
void ExpectConversions(TConvert convert, std::initializer_list<CConversion> cases)
{
    for (const auto& [language, text, expected] : cases) {
        EXPECT_EQ(ToUtf8(convert(text, language)), ToUtf8(expected)) << "language " << language;
    }
}

TEST(LetterCase, ConversionKeepsTheLengthAndFollowsTheLanguage)
{
    // ConvertToLowerCase is overloaded for single letters, so its bare name could not be deduced
    // as TConvert; the lambda picks the overload. Each character gives exactly one: İ becomes a
    // plain i in English. A capital sigma that ends a word becomes ς, but a small one already
    // written, as in ςοσ, is left alone.
    ExpectConversions([](auto text, auto language) { return ConvertToLowerCase(text, language); },
                      {
                          {English, u"IİÉ-1Ⅷ", u"iié-1Ⅷ"},
                          {Turkish, u"Iİ", u"ıi"},
                          {AzeriLatin, u"IƏ", u"ıə"},
                          {Greek, u"ΣΟΦΟΣ", u"σοφος"},
                          {Greek, u"Σ", u"σ"},
                          {Greek, u"ςοσ", u"ςοσ"},
                          {0x0417, u"ЁЖ", u"ёж"},
                          {English, u"", u""},
                      });
    // ß stays as it is, because SS would make the text longer. Georgian letters are left unchanged
    // as well.
    ExpectConversions([](auto text, auto language) { return ConvertToUpperCase(text, language); },
                      {{German, u"größe", u"GRÖßE"}, {Turkish, u"iı", u"İI"}, {Georgian, u"ენა", u"ენა"}});
    // MakeUpper may lengthen the text, which ConvertToUpperCase must not: ß gives SS and the
    // single character ﬃ gives FFI. The Greek ΐ loses its tonos but keeps its dialytika.
    ExpectConversions([](auto text, auto language) { return MakeUpper(text, language); },
                      {{German, u"größe", u"GRÖSSE"}, {English, u"oﬃce", u"OFFICE"}, {Greek, u"ΐς", u"ΪΣ"}});
}

TEST(LetterCase, SigmaIsFinalOnlyAsTheLastOfSeveralLetters)
{
    // The position says where the text stands in its word; `one` is the result for Σ and `two` the
    // result for ΣΣ. With Last, letters come before the text, so even a lone Σ is final. With
    // Only, a lone Σ is the whole word and stays σ, while in ΣΣ the second follows a letter and
    // becomes ς. With First and Inner the word goes on, so no sigma is final.
    const std::tuple<TSymbolPosition, std::u16string_view, std::u16string_view> cases[] = {
        {TSymbolPosition::Inner, u"σ", u"σσ"},
        {TSymbolPosition::First, u"σ", u"σσ"},
        {TSymbolPosition::Last, u"ς", u"σς"},
        {TSymbolPosition::Only, u"σ", u"σς"},
    };
    for (const auto& [position, one, two] : cases) {
        EXPECT_EQ(ConvertToLowerCase(u'Σ', Greek, position), one.front());
        EXPECT_EQ(MakeLower(u'Σ', Greek, position), one);
        EXPECT_EQ(MakeLower(u"Σ", Greek, position), one);
        EXPECT_EQ(MakeLower(u"ΣΣ", Greek, position), two);
    }
}

TEST(LetterCase, SetsAgreeWithSingleLetters)
{
    // Characters without case, such as digits, Hangul, combining marks and even U+FFFF, have to be
    // in the None set.
    const std::pair<TSymbolCase, std::u16string_view> cases[] = {
        {TSymbolCase::Lower, u"aßяς"},
        {TSymbolCase::Upper, u"AİЯΣ"},
        {TSymbolCase::Title, u"ǅ"},
        {TSymbolCase::None, u"1-ა한\u0301\uFFFF"},
    };
    for (const auto& [symbolCase, letters] : cases) {
        EXPECT_TRUE(GetLettersWithCase(symbolCase).ContainsAll(letters)) << ToUtf8(letters);
        // The samples show that the sets hold enough; this loop shows that they hold nothing of
        // another case.
        for (const char16_t letter : GetLettersWithCase(symbolCase)) {
            ASSERT_EQ(GetSymbolCase(letter), symbolCase) << int{letter};
        }
    }
}

TEST(Accents, OnlyTheAccentsThatALanguageLetsWritersLeaveOutAreDropped)
{
    // A language keeps the accents of its own letters unless they are listed as optional, while
    // foreign letters lose theirs. In Spanish, Łódź becomes Lódz: ó is a Spanish letter and stays,
    // Ł and ź are not. Greek drops the tonos on capitals only, so Ά becomes Α while ό stays.
    // Neutral has no letters to protect and drops even the breve of й.
    ExpectConversions(DropOptionalAccents, {
                                               {French, u"Élève ça", u"Élève ça"},
                                               {Spanish, u"ñandú", u"ñandú"},
                                               {Italian, u"perché sí principî", u"perché sí principi"},
                                               {PortugueseStandard, u"ação Müller", u"ação Muller"},
                                               {Dutch, u"één ruïne", u"een ruïne"},
                                               {German, u"Cafés für", u"Cafes für"},
                                               {Russian, u"Ёжий", u"Ежий"},
                                               {Belarusian, u"ёў", u"ёў"},
                                               {Bulgarian, u"ѝ", u"ѝ"},
                                               {Greek, u"Άϊό ΆΪ", u"Αϊό ΑΪ"},
                                               {Turkish, u"îÎş", u"îÎş"},
                                               {Arabic, u"\u0623\u0624", u"\u0627\u0624"},
                                               {Farsi, u"\u0622\u0623", u"\u0622\u0627"},
                                               {Japanese, u"が", u"が"},
                                               {Neutral, u"ñüłй", u"nulи"},
                                               {Spanish, u"Łódź", u"Lódz"},
                                           });
}

TEST(Accents, EachLanguageSaysWhyWhichOfItsLettersMayLoseTheirAccents)
{
    for (const CKnownLanguage& language : GetKnownLanguages()) {
        const CAccentDecision& accents = GetAccentDecision(*language.description);
        // A language has to give its reason even when it lists no optional accents, so that an
        // empty list is a decision and not an omission.
        EXPECT_FALSE(accents.reason.empty()) << language.name->name;
        const CLetterTable& table = CLetterTable::Of(language.name->id);
        const Vexo::CUnicodeSet& alphabet = GetAlphabet(language.name->id);
        for (const CLetterList& letters : {accents.optional, accents.optionalOnCapitals}) {
            letters.ForEachRange([&](CLetterRange range) {
                for (char16_t letter = range.first; letter <= range.last; ++letter) {
                    // A letter outside the alphabet needs no entry, since foreign letters lose
                    // their accents anyway.
                    EXPECT_TRUE(alphabet.Has(letter)) << language.name->name << ' ' << int{letter};
                    // The capital form is tested because it must lose its accent under both lists;
                    // under optionalOnCapitals the small letter may keep its own.
                    EXPECT_NE(table.DropAccent(table.ConvertToUpperCase(letter)),
                              table.ConvertToUpperCase(letter))
                        << language.name->name << ' ' << int{letter};
                }
            });
        }
    }
}

TEST(Accents, VariantsAreExactlyTheLettersThatDropToOne)
{
    // The scan stops before this code point, so it covers U+0000 to U+06FF, with the Latin, Greek,
    // Cyrillic and Arabic letters of the samples above.
    constexpr char16_t EndOfAccentedScripts = 0x0700;
    for (const TLanguageId language : GetValidIds()) {
        const CLetterTable& table = CLetterTable::Of(language);
        for (char16_t letter = 0; letter < EndOfAccentedScripts; ++letter) {
            const std::u16string_view variants = table.GetLettersWithOptionalAccents(letter);
            // The variants of the base letter, among which the letter itself must be found. In
            // Russian, Ё drops to Е, so the variants of Е have to include Ё.
            const std::u16string_view siblings =
                table.GetLettersWithOptionalAccents(table.DropAccent(letter));
            // The letter itself comes first, even when it has no variants, so the view is never
            // empty and `front` is valid.
            ASSERT_EQ(variants.front(), letter);
            ASSERT_LE(Vexo::Length(variants), CLetterTable::MaxAccentVariants);
            ASSERT_NE(siblings.find(letter), siblings.npos) << language << ' ' << int{letter};
            // The reverse direction: nothing is listed that does not drop to this letter. The
            // first entry is skipped because it is the letter itself, which may drop to another
            // one.
            for (const char16_t variant : variants.substr(1)) {
                ASSERT_EQ(table.DropAccent(variant), letter) << language << ' ' << int{letter};
            }
        }
    }
}

TEST(Letters, CompoundLettersAreSpelledOut)
{
    // The case of the second letter follows the neighbours: Œ gives Oe in Œuvre but OE in ŒUVRE.
    // The language decides what is compound, so ä becomes ae in German and stays in Swedish.
    ExpectConversions(ExpandCompoundLetters, {
                                                 {French, u"cœur Œuvre ŒUVRE", u"coeur Oeuvre OEUVRE"},
                                                 {German, u"Ärger Größe ẞ", u"Aerger Groesse SS"},
                                                 {Swedish, u"ärlig", u"ärlig"},
                                                 {Neutral, u"ßﬃĳ", u"ssffiij"},
                                             });
}

TEST(Letters, TheListOfCompoundLettersIsComplete)
{
    const CLetterTable& table = CLetterTable::Of(German);
    std::u16string expected;
    // The bound is exclusive because a char16_t never exceeds 0xFFFF; with <= the loop would not
    // end.
    for (char16_t letter = 0; letter < 0xFFFF; ++letter) {
        if (table.ExpandCompoundLetter(letter).size() > 1) {
            expected += letter;
        }
    }
    // The expected text was gathered in code point order, so GetCompoundLetters has to list its
    // letters in that order too.
    EXPECT_EQ(ToUtf8(table.GetCompoundLetters()), ToUtf8(expected));
}

TEST(Letters, OptionalVowelsAreDroppedWhereTheLanguageHasThem)
{
    // The Arabic sample also loses its doubling mark U+0651 and the U+0652 that marks a missing
    // vowel. English has no optional vowels, so a stray mark is kept.
    ExpectConversions(DropOptionalVowels, {
                                              {Arabic, u"\u0643\u064E\u062A\u0651\u0652", u"\u0643\u062A"},
                                              {Farsi, u"\u06AF\u064F\u0644", u"\u06AF\u0644"},
                                              {English, u"a\u064E", u"a\u064E"},
                                          });
}

TEST(Letters, NormalisationUnifiesWaysOfTypingOneLetter)
{
    // Works on one letter at a time without context, so the length cannot change. That is why the
    // ligature ﬁ comes through whole.
    const auto normalize = [](std::u16string_view text, TLanguageId language) {
        std::u16string result;
        for (const char16_t letter : text) {
            result += NormalizeInLanguage(letter, language);
        }
        return result;
    };
    // The same character may go opposite ways: U+064A becomes U+06CC in Farsi, and U+06CC becomes
    // U+064A in Arabic. Likewise ş gets a comma below in Romanian but keeps its cedilla in
    // Turkish.
    ExpectConversions(normalize, {
                                     {English, u"Don’t\u00A0É ﬁ²", u"Don't É ﬁ²"},
                                     {Japanese, u"Ａ１ｶ", u"A1カ"},
                                     {Greek, u"\u1F71\u2126", u"\u03AC\u03A9"},
                                     {Romanian, u"şŢ", u"șȚ"},
                                     {Turkish, u"ş", u"ş"},
                                     {Farsi, u"\u064A\uFEF3", u"\u06CC\u06CC"},
                                     {Arabic, u"\u06CC\uFEF3", u"\u064A\u064A"},
                                 });
    const CLetterTable& table = CLetterTable::Of(Farsi);
    for (int code = 0; code <= 0xFFFF; ++code) {
        const char16_t normal = table.Normalize(static_cast<char16_t>(code));
        // Normalising twice must equal normalising once. If one entry led to a letter that another
        // entry changes again, equal words could end up with different spellings.
        ASSERT_EQ(table.Normalize(normal), normal) << code;
    }
}

TEST(Letters, SetsHoldTheirKindOnly)
{
    using namespace LettersSets;
    EXPECT_TRUE(NonSpacingMarks().HasAll(ArabicVowels() | Accents()));
    EXPECT_FALSE(NonSpacingMarks().ContainsAny(u"a\u093E\u02BC"));
    EXPECT_FALSE(Accents().ContainsAny(u"\u0308\u0306\u064E"));
    EXPECT_TRUE(Vowels().ContainsAll(u"aÉyıİёЯώ"));
    EXPECT_FALSE(Vowels().ContainsAny(u"bçйЎьσ-"));
    // Predicate and set are compared for all 65536 code units, so a character added to one but not
    // to the other is found.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const auto letter = static_cast<char16_t>(code);
        ASSERT_EQ(IsDash(letter), DashPunctuationMarks().Has(letter)) << code;
        ASSERT_EQ(IsAccent(letter), Accents().Has(letter)) << code;
        ASSERT_EQ(IsArabicVowel(letter), ArabicVowels().Has(letter)) << code;
    }
}

TEST(Letters, LookAlikesAreCorrectedBothWays)
{
    // Letters with a twin in the other script are exchanged and the others stay: z has no Cyrillic
    // twin here, and ж below has no Latin one.
    EXPECT_EQ(CorrectToCyrillicLetters(u"Mocквa z"), u"\u041C\u043E\u0441кв\u0430 z");
    EXPECT_EQ(CorrectCyrillicLetters(u"\u0420\u0430ris ж"), u"Paris ж");
    for (char16_t letter = 0; letter < 0x100; ++letter) {
        const char16_t cyrillic = CorrectToCyrillicLetters(letter);
        EXPECT_TRUE(cyrillic == letter || UnicodeScripts::GetRange(TScriptId::Cyrillic).Has(cyrillic));
        // Getting the same letter back also proves that no two letters of this range share a
        // Cyrillic twin.
        EXPECT_EQ(CorrectCyrillicLetters(cyrillic), letter);
    }
}

TEST(Letters, KeyboardNeighboursFollowTheLayout)
{
    // The neighbours are listed in code point order, not in keyboard order, because they are
    // collected by walking a set. A capital is looked up by its key, and a Latin letter has no
    // neighbours on the Russian layout.
    const std::tuple<TLanguageId, char16_t, std::u16string_view> cases[] = {
        {English, u's', u"adewxz"}, {English, u'Q', u"aw"},     {German, u'z', u"ghtu"},
        {French, u'q', u"aswz"},    {Russian, u'ы', u"вуфцчя"}, {Russian, u's', u""},
    };
    for (const auto& [language, letter, expected] : cases) {
        std::u16string neighbours;
        for (const char16_t other : GetAlphabet(language) & GetLettersWithCase(TSymbolCase::Lower)) {
            if (AreKeyboardNeighbours(letter, other, language)) {
                neighbours += other;
            }
        }
        EXPECT_EQ(ToUtf8(neighbours), ToUtf8(expected));
    }
}

TEST(Letters, ThreadsThatMeetANewLanguageTogetherShareOneTable)
{
    // Each thread writes its own element, so the writes need no lock.
    std::array<const char16_t*, 4> answers{};
    {
        // The threads live in an inner block because a jthread joins when it is destroyed; the
        // answers are complete once the block ends.
        std::vector<std::jthread> threads;
        for (const char16_t*& answer : answers) {
            threads.emplace_back([&answer] { answer = MakeUpper(u'ә', Tatar).data(); });
        }
    }
    for (const char16_t* answer : answers) {
        // Equal addresses, not just equal letters, show that the results point into one table.
        EXPECT_EQ(answer, answers.front());
        EXPECT_EQ(*answer, u'Ә');
    }
}

TEST(Symbols, NamesGiveDistinctCaselessLetters)
{
    // Names are split at spaces, however many there are, and matched without regard to case.
    const Vexo::CUnicodeString special = CreateStringFromNames(" CARRY NewLine  UNKNOWN");
    EXPECT_EQ(special, (std::u16string{Symbols::Carry, Symbols::NewLine, Symbols::Unknown}));
    for (const TLanguageId language : GetValidIds()) {
        for (const char16_t symbol : special) {
            // These symbols must pass through every language unchanged and belong to no alphabet,
            // or they could be taken for text.
            EXPECT_EQ(NormalizeInLanguage(symbol, language), symbol);
            EXPECT_FALSE(LettersSets::IsDash(symbol) || GetAlphabet(language).Has(symbol));
            EXPECT_EQ(GetSymbolCase(symbol), TSymbolCase::None);
        }
    }
    // Punctuation names itself, except that two hyphens name the em dash.
    EXPECT_EQ(CreateStringFromNames("- -- ' / . SPACE"), u"-\u2014'/. ");
    EXPECT_INTERNAL_ERROR(GetSymbol("NoSuchSymbol"));
}

TEST(Scripts, AreFoundByNameAndSpanTheirBlocks)
{
    // The ends are those of the blocks, not of the letters in use: HangulSyllables runs to U+D7AF,
    // although the last syllable is U+D7A3.
    const std::tuple<std::string_view, char16_t, char16_t> cases[] = {
        {"Latin", u'\u0000', u'\u024F'},           {"Greek", u'\u0370', u'\u03FF'},
        {"HangulJamo", u'\u1100', u'\u11FF'},      {"Han", u'\u4E00', u'\u9FFF'},
        {"HangulSyllables", u'\uAC00', u'\uD7AF'},
    };
    for (const auto& [name, first, last] : cases) {
        const CLetterRange range = UnicodeScripts::GetRange(UnicodeScripts::GetId(name));
        EXPECT_EQ(int{range.first}, int{first}) << name;
        EXPECT_EQ(int{range.last}, int{last}) << name;
    }
    EXPECT_INTERNAL_ERROR(UnicodeScripts::GetRange(UnicodeScripts::GetId("Runic")));
}

} // namespace
} // namespace Ulmar
