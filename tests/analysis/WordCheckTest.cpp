/*
 * Checks the verdict on single words, which may be known, unknown or in the wrong case, and the
 * recognition of numbers. The word tests build a language from a small model and a word list, and
 * several of them hold the checker against the forms and lexemes found for the same text. The last
 * tests call the numeral and number recognizers directly, without a dictionary.
 */
#include "analysis/NumberRecognizer.h"
#include "forms/InternalForm.h"
#include "tests/analysis/AnalysedLanguage.h"

#include <set>

namespace Morphology::AnalysisTest {
namespace {

using enum TAnalysisFlag;
using enum TWordStatus;

// Every lemma stands alone even when case is ignored, so a strict lookup of one can be held to
// exactly one lexeme. The shapes differ in where capitals, digits, accents, hyphens and
// apostrophes fall.
const TLexemeList CasedWords = {{u"cat", Cat},  {u"Paris", Name},      {u"NATO", Cat},   {u"McCoy", Cat},
                                {u"A", Cat},    {u"B12", Name},        {u"café", Cat},   {u"Éire", Name},
                                {u"iPod", Cat}, {u"jean-pierre", Cat}, {u"o'clock", Cat}};

// Goes round in a circle: lemma to lexeme, lexeme to its forms, each form to a text per case type,
// and that text back into the strict check and lookup. A spelling that the forms produce but the
// check refuses fails here. The lemmas must be given in their dictionary case and without
// homographs, or the count of 1 stops the test.
void ExpectEveryCaseTypeToPass(const CModelWriter& model, TLexemeList words)
{
    const CAnalysedLanguage language(MakeFile(model, words));
    for (const auto& [lemma, paradigm] : words) {
        const TLexemeArray lexemes = language.Lexemes(lemma, StrictCase);
        ASSERT_EQ(lexemes.Size(), 1) << ToUtf8(lemma);
        TFormArray forms;
        lexemes[0]->GetAllForms(forms);
        for (const auto& form : forms) {
            Vexo::CArray<TCaseType> caseTypes;
            form->GetCaseTypes(caseTypes);
            for (const TCaseType caseType : caseTypes) {
                const Vexo::CUnicodeString text = form->GetText(caseType);
                EXPECT_EQ(language.Check(text, {StrictCase, ExpandCompoundLetters}).status, Known)
                    << ToUtf8(text);
                EXPECT_EQ(language.Lexemes(text, {StrictCase, ExpandCompoundLetters}).Size(), 1)
                    << ToUtf8(text);
            }
        }
    }
}

// Takes away the largest value that fits, over and over. Pairs such as CM and IV must stand in
// order of size among the single letters: 1994 gives M, CM, XC and IV, while without the entry for
// 4 it would end in IIII.
std::set<std::u16string> ListRomanNumerals()
{
    const std::pair<int, std::u16string_view> values[] = {
        {1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"}, {90, u"XC"}, {50, u"L"},
        {40, u"XL"},  {10, u"X"},   {9, u"IX"},  {5, u"V"},    {4, u"IV"},  {1, u"I"}};
    std::set<std::u16string> numerals;
    for (int number = 1; number <= 3999; number++) {
        std::u16string text;
        int rest = number;
        for (const auto& [value, letters] : values) {
            for (; rest >= value; rest -= value) {
                text += letters;
            }
        }
        numerals.insert(text);
    }
    return numerals;
}

TEST(WordCheck, EveryFormPassesInEachOfItsCaseTypes)
{
    ExpectEveryCaseTypeToPass(MakeModel(), CasedWords);
    // Some of these letters are hard to capitalise: full Unicode upper-casing turns ß into SS, and
    // the ΐ of the Greek list into a letter with two combining marks.
    ExpectEveryCaseTypeToPass(MakeNounModel(Languages::German, u"n"), {{u"Straße", Cat}, {u"Öse", Cat}});
    ExpectEveryCaseTypeToPass(MakeNounModel(Languages::Greek, u"ς"),
                              {{u"γάτα", Cat}, {u"ΗΠΑ", Cat}, {u"Μαΐο", Cat}, {u"ταΰγετο", Cat}});
}

TEST(WordCheck, StrictCaseTellsAMiscasedWordFromAnUnknownOne)
{
    const CAnalysedLanguage english(MakeFile(MakeModel(), CasedWords));
    for (const auto* const word : {u"paris", u"pARIS", u"cAt", u"CAt", u"Nato", u"NAto", u"natos", u"Mccoy",
                                   u"a", u"b12", u"ipod", u"Ipod", u"jean-pIerre", u"eire", u"cAfe"}) {
        SCOPED_TRACE(ToUtf8(word));
        // Check without a flags argument minds the case, while an empty set of flags does not, so
        // each word is judged both ways.
        EXPECT_EQ(english.Check(word).status, WrongCase);
        EXPECT_EQ(english.Check(word, {}).status, Known);
        EXPECT_TRUE(english.Forms(word).First()->GetVariantFlags(0).Has(TVariantFlag::CaseMismatch));
        EXPECT_THAT(english.Analyse(word, StrictCase), IsEmpty());
        EXPECT_THAT(english.Lemmatize(word, StrictCase), IsEmpty());
    }
    // The first letter may be raised and accents left out, so IPod passes where Ipod, whose P is
    // lowered, does not.
    for (const auto* const word : {u"Cafe", u"Eire", u"IPod"}) {
        EXPECT_EQ(english.Check(word).status, Known) << ToUtf8(word);
    }
}

TEST(WordCheck, OnlyGreekWritesTheEndingOfAnAbbreviationInCapitals)
{
    const CAnalysedLanguage english(MakeFile(MakeModel(), CasedWords));
    const CAnalysedLanguage greek(MakeFile(MakeNounModel(Languages::Greek, u"ς"), {{u"ΗΠΑ", Cat}}));
    // The small s is right after NATO, but a small Greek ending after capitals counts as wrong
    // case and finds no lexeme.
    EXPECT_THAT(english.Lemmatize(u"NATOs", StrictCase), ElementsAre("NATO/cat"));
    EXPECT_THAT(greek.Lemmatize(u"ΗΠΑς", StrictCase), IsEmpty());
    EXPECT_EQ(greek.Check(u"ΗΠΑς").status, WrongCase);
}

TEST(WordCheck, ReportsTheBestReadingAndTheWeightOfAllThatFit)
{
    CLanguageFileWriter file = MakeFile(MakeModel());
    file.AddLexeme(u"Bill", Name, {.confidence = 200, .frequency = -1000});
    file.AddLexeme(u"bill", Cat, {.confidence = 30, .frequency = -2000});
    file.AddLexeme(u"bill", Walk, {.confidence = 70, .isSuggestible = false, .frequency = -3000});
    file.AddLexeme(u"Rome", Name, {.confidence = 200});
    file.AddLexeme(u"doubtful", Name, {.confidence = 0});
    const CAnalysedLanguage english(file);

    double expectedWeight = 0;
    for (const auto& form : english.Forms(u"bill", StrictCase)) {
        expectedWeight += form->GetVariantWeight(0);
    }
    // A sum of 0 would let the next comparison pass without showing anything.
    ASSERT_GT(expectedWeight, 0);
    EXPECT_DOUBLE_EQ(english.Check(u"bill", {StrictCase, ReportWeight}).weight, expectedWeight);
    // A word in the wrong case has weight 0 when the weight is asked for; NoWeight is for when it
    // is not.
    EXPECT_EQ(english.Check(u"rome", {StrictCase, ReportWeight}).weight, 0);

    const CWordCheckResult best = english.Check(u"Bill");
    // The name has confidence 200 but loses, for drawbacks are weighed before confidence. Of the
    // other two, the 70 of Walk beats the 30 of Cat and brings its NotForSuggestions along.
    EXPECT_EQ(best.confidence, 70);
    EXPECT_EQ(best.flags, TVariantFlag::NotForSuggestions);
    EXPECT_EQ(best.weight, CWordCheckResult::NoWeight);
    EXPECT_EQ(english.Check(u"doubtful").status, Unknown);

    // With NotForSuggestions excluded the Walk entry drops out: bill falls back to the 30 of Cat,
    // and billed, which needs Walk, becomes unknown.
    const CWordChecker suggestionChecker(english.Data(), {}, {}, TVariantFlag::NotForSuggestions);
    EXPECT_EQ(suggestionChecker.CheckWord(u"bill").confidence, 30);
    EXPECT_EQ(suggestionChecker.CheckWord(u"billed").status, Unknown);
}

// The weight takes forms, which the check of a plain word does without.
TEST(WordCheck, TheVerdictIsTheSameWithAndWithoutTheWeight)
{
    CModelWriter model = MakeModel();
    const int rarePlural = model.AddParadigm(
        {.name = u"rare",
         .value = u"Noun",
         .rules = {{.inflexions = {{u"", u"Singular"}, {u"s", u"Plural", TInflexionFlag::Rare}}}}});
    // An ending whose first reading is marked and whose next one is not.
    const int markedFirst = model.AddParadigm(
        {.name = u"markedFirst",
         .value = u"Verb",
         .rules = {{.inflexions = {{u"", u"Present"}, {u"s", u"Present Archaic"}, {u"s", u"Past"}}}}});
    CLanguageFileWriter file = MakeFile(model, CasedWords);
    // Five homographs that differ in case, confidence and flags make the choice of the best
    // reading count.
    file.AddLexeme(u"Bill", Name, {.confidence = 200});
    file.AddLexeme(u"bill", Cat, {.confidence = 30});
    file.AddLexeme(u"bill", Walk, {.confidence = 70, .needsLinkingLetter = true});
    file.AddLexeme(u"bill", rarePlural, {.confidence = 200, .isSuggestible = false});
    file.AddLexeme(u"bill", markedFirst, {.confidence = 150});
    // These stand beside iPod and café from the list and differ from them only in case or accent.
    file.AddLexeme(u"ipod", Cat, {.confidence = 30});
    file.AddLexeme(u"cafe", Cat, {.confidence = 30});
    file.AddLexeme(u"'Twas", Cat, {.confidence = 200});
    file.AddLexeme(u"'twas", Cat, {.confidence = 30});
    file.AddLexeme(u"b52", Cat, {.confidence = 50});
    file.AddLexeme(u"doubtful", Cat, {.confidence = 0});
    const CAnalysedLanguage english(file);

    for (const auto* const word :
         {u"bill", u"Bill", u"BILL", u"bIll", u"bills", u"billed", u"billeth", u"iPod", u"ipod", u"cafe",
          u"'twas", u"b52", u"doubtful", u"paris", u"NATOs", u"dog"}) {
        for (const TAnalysisFlags flags :
             {TAnalysisFlags(), {StrictCase}, {AllowMarkedValues}, {NoDictionaryForms}}) {
            const CWordCheckResult plain = english.Check(word, flags);
            const CWordCheckResult weighed = english.Check(word, flags.With(ReportWeight));
            EXPECT_EQ(std::tie(plain.status, plain.flags, plain.confidence),
                      std::tie(weighed.status, weighed.flags, weighed.confidence))
                << ToUtf8(word) << ' ' << flags.Bits();
        }
    }
}

TEST(WordCheck, WordsWithoutForms)
{
    CModelWriter model = MakeModel();
    // The template takes words of z alone, 80 letters included, so only the length can be the
    // reason why 81 are refused.
    model.AddWordTemplate({.value = u"Noun", .prefixes = {u""}, .middleLetters = u"z"});
    const CAnalysedLanguage english(MakeFile(model, {{u"cat", Cat}}));
    const auto check = [&](std::u16string_view word) {
        const CWordCheckResult result = english.Check(word);
        return std::tuple(result.status, result.flags, result.confidence);
    };
    const auto unknown = std::tuple(Unknown, TVariantFlags(), CWordCheckResult::NoConfidence);
    EXPECT_EQ(check(u""), unknown);
    EXPECT_EQ(check(u"dog"), unknown);
    EXPECT_EQ(check(u"XIIII"), unknown);
    EXPECT_EQ(check(std::u16string(81, u'z')), unknown);
    EXPECT_EQ(english.Check(std::u16string(80, u'z')).status, Known);
    // Digits stay Unknown like the words above, yet carry a flag that tells them apart, while a
    // Roman numeral is Known with confidence 50.
    EXPECT_EQ(check(u"1999"), std::tuple(Unknown, TVariantFlags(TVariantFlag::OutsideAlphabet), -1));
    EXPECT_EQ(check(u"xiv"), std::tuple(Known, TVariantFlags(TVariantFlag::Number), 50));
    EXPECT_EQ(english.Check(u"XIV").status, Known);
}

TEST(Numbers, ExactlyTheRomanNumeralsPass)
{
    const std::set<std::u16string> numerals = ListRomanNumerals();
    // A repeated numeral would shrink the set, so its size shows that all are different.
    ASSERT_EQ(numerals.size(), 3999U);
    for (const std::u16string& numeral : numerals) {
        ASSERT_TRUE(CRomanNumeralRecognizer::IsRomanNumeral(numeral)) << ToUtf8(numeral);
        // Every beginning of a numeral is one too, so any other text goes wrong at one of these.
        for (const char16_t letter : std::u16string_view(u"MDCLXVI x\0", 10)) {
            // The view of letters is given its length of 10, or it would end before the zero
            // character. The small x is there because capitals followed by one small letter are no
            // numeral.
            ASSERT_EQ(CRomanNumeralRecognizer::IsRomanNumeral(numeral + letter),
                      numerals.contains(numeral + letter))
                << ToUtf8(numeral + letter);
        }
    }
    EXPECT_TRUE(CRomanNumeralRecognizer::IsRomanNumeral(u"mcmxciv"));
    EXPECT_FALSE(CRomanNumeralRecognizer::IsRomanNumeral(u""));
}

TEST(Numbers, DigitsGiveOneFormAndNumeralsTwo)
{
    const CNumberRecognizer recognizer(std::array{Languages::English});
    const std::pair<std::u16string_view, int> cases[] = {
        {u"7", 1}, {u"3.14", 1}, {u"1,000,000", 1}, {u"$5", 1},  {u"50%", 1}, {u"1..2", 0}, {u"1.", 0},
        {u"$", 0}, {u"%", 0},    {u"$5%", 0},       {u"1a1", 0}, {u"", 0},    {u"xiv", 2},  {u"MiX", 0}};
    for (const auto& [text, count] : cases) {
        TFormArray forms;
        recognizer.Recognize(text, forms);
        EXPECT_EQ(forms.Size(), count) << ToUtf8(text);
    }
    TFormArray forms;
    recognizer.Recognize(u"xiv", forms);
    // The order is fixed: capitals come first, though the word was written in small letters.
    EXPECT_EQ(forms[0]->GetText(), u"XIV");
    EXPECT_EQ(forms[1]->GetText(), u"xiv");
}

TEST(Numbers, AnyOfTheLanguagesMayWriteTheNumberAndTheFirstOneOwnsIt)
{
    // Arabic digits, a Turkish prefix, a Spanish suffix and a German separator.
    constexpr std::u16string_view Numbers[] = {u"\u0661\u0662", u"%5", u"1\u00BA", u"1'000"};
    const TLanguageId all[] = {Languages::Turkish, Languages::Arabic, Languages::Spanish, Languages::German};
    for (const std::u16string_view number : Numbers) {
        TFormArray forms;
        // English alone must refuse the number, which shows that another language of the list lets
        // it through. It also leaves the array empty for the second call.
        CNumberRecognizer(std::array{Languages::English}).Recognize(number, forms);
        EXPECT_TRUE(forms.IsEmpty()) << ToUtf8(number);
        CNumberRecognizer(all).Recognize(number, forms);
        ASSERT_EQ(forms.Size(), 1) << ToUtf8(number);
        // Turkish owns the form because it stands first, even where the digits are Arabic or the
        // suffix Spanish.
        EXPECT_EQ(CInternalForm::Of(forms[0].Get()).GetLanguage(), Languages::Turkish) << ToUtf8(number);
    }
}

} // namespace
} // namespace Morphology::AnalysisTest
