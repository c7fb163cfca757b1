/*
 * Checks how words are looked up in compiled dictionaries, and how found stems lead back to lemmas
 * and lexemes. Small languages are built in memory from a model and a list of lexemes, wrapped in
 * an analyser, and asked for forms, beginnings or lemmas, with flags that widen or narrow the
 * search. Some tests compare the answers with a table spelled out independently of the engine;
 * others use a few chosen words, or stems put into the file one by one to make broken or unusual
 * dictionaries. Paradigm numbers belong to the model that a file was made from, so stems and
 * lexemes have to be made with that same model.
 */
#include "analysis/dictionary/DictionaryFormCreator.h"
#include "analysis/dictionary/DictionaryFormMorphoAnalyser.h"
#include "base/Identifiers.h"
#include "forms/DictionaryForm.h"
#include "language/UniversalLanguageData.h"
#include "model/LanguageModel.h"
#include "tests/analysis/AnalysedLanguage.h"
#include "tests/support/CompiledDictionary.h"

#include <set>

namespace Morphology::AnalysisTest {
namespace {

using enum TAnalysisFlag;

/// Random words of few letters, so that stems and endings collide, with their forms spelled out by hand.
struct CGeneratedLexicon {
    // The table's endings, "s", "y", "ies", "ad" and "ed", are spelled with these letters alone,
    // so a random stem often looks like another stem with an ending. The archaic "eth" cannot be
    // spelled with them.
    static constexpr std::u16string_view Letters = u"adeisy";

    CLanguageFileWriter file = MakeFile(MakeModel());
    // The expected analyses of each text. An empty list means that the word must not be found.
    std::map<std::u16string, TTexts> analyses;
    // The lexemes already in the file, by lemma and paradigm.
    std::set<std::pair<std::u16string, int>> lexemes;

    CGeneratedLexicon()
    {
        // The generator is seeded with a constant, so a failure comes back with the same words on
        // the next run.
        std::mt19937 random(5);
        for (int i = 0; i < 400; i++) {
            const std::u16string stem = RandomText(random, Letters, 1, 4);
            Add(stem, std::array{Cat, City, Sheep, Man, Walk}[random() % 5]);
        }
    }

    // Adds a lexeme to the file and its forms to the table, the forms being built from plain
    // strings and not by the paradigm code under test. The stem "da" gives "day" and "daies" as
    // City, and "daad" and "daed" as Man.
    void Add(const std::u16string& stem, TParadigm paradigm)
    {
        const std::u16string lemma = paradigm == City ? stem + u"y" : paradigm == Man ? stem + u"ad" : stem;
        // The same stem and paradigm can be drawn twice. The repeat is skipped, so the file and
        // the table both hold the lexeme once. The same lemma under another paradigm is a lexeme
        // of its own and stays.
        if (!lexemes.emplace(lemma, paradigm).second) {
            return;
        }
        file.AddLexeme(lemma, paradigm);
        const auto addForm = [&](const std::u16string& form, const std::string& value) {
            analyses[form].push_back(ToUtf8(form + u": " + lemma + u" ") + value);
        };
        // Verbs have other values and no plural, so they must return before the table of plurals,
        // where `at` would throw for Walk.
        if (paradigm == Walk) {
            addForm(stem, "Verb Present");
            addForm(stem + u"ed", "Verb Past");
            return;
        }
        const std::map<int, std::u16string> plurals{{Cat, u"s"}, {City, u"ies"}, {Sheep, u""}, {Man, u"ed"}};
        addForm(lemma, "Noun Singular");
        // For Sheep the plural has the same text as the lemma, so one word gets two entries, and
        // both must be found.
        addForm(stem + plurals.at(paradigm), "Noun Plural");
    }
};

// Runs a paradigm on a lemma and picks one of the stems it makes, which lets a test add a single
// stem without the rest of its lexeme. For Man, index 0 is the stem of the lemma "man" and 1 the
// changed one of "men". The index has to be within the number of stems made.
CStem MakeStem(const CLanguageFileWriter& file, std::u16string_view lemma, int paradigmId, int ruleIndex = 0)
{
    Vexo::CArray<CStem> stems;
    file.GetModel()
        .GetParadigmModel()
        .GetParadigm(paradigmId)
        .GenerateForms(lemma, TestKit::OrdinaryStemAttributes(), nullptr, stems);
    return stems[ruleIndex];
}

TEST(DictionaryAnalysis, EqualsABruteForceTable)
{
    CGeneratedLexicon lexicon;
    const CAnalysedLanguage english(lexicon.file);
    std::mt19937 random(6);
    for (int i = 0; i < 2000; i++) {
        // Random words are added with an empty list, to check that unknown words are refused. A
        // word that is already in the table keeps its analyses, because try_emplace does not touch
        // an existing entry.
        lexicon.analyses.try_emplace(RandomText(random, CGeneratedLexicon::Letters, 1, 6));
    }
    for (const auto& [word, expected] : lexicon.analyses) {
        ASSERT_THAT(english.Analyse(word), testing::UnorderedElementsAreArray(expected)) << ToUtf8(word);
        // One form per stem means fewer forms but no lost values: the form carries the values as
        // variants, so the described analyses stay the same.
        ASSERT_THAT(english.Analyse(word, OneFormPerStem), testing::UnorderedElementsAreArray(expected));
        ASSERT_EQ(english.Lexemes(word).IsEmpty(), expected.empty()) << ToUtf8(word);
    }
}

// Goes the other way round from the table: each form that a lexeme makes is analysed as a new word
// and must find that lexeme again.
TEST(DictionaryAnalysis, EveryGeneratedFormLeadsBackToItsLexeme)
{
    const CGeneratedLexicon lexicon;
    const CAnalysedLanguage english(lexicon.file);
    for (const auto& [lemma, paradigm] : lexicon.lexemes) {
        const TLexemeArray lexemes = english.Lexemes(lemma);
        ASSERT_FALSE(lexemes.IsEmpty());
        for (const auto& lexeme : lexemes) {
            const auto isEqual = [&](const Vexo::CPtr<ILexeme>& other) {
                return lexeme->IsEqual(other.Get());
            };
            TFormArray forms;
            lexeme->GetAllForms(forms);
            for (const auto& form : forms) {
                // Marked readings are let in, because the default analysis leaves them out and a
                // marked form would then not find its lexeme.
                const CPreparedWord word = english.Word(form->GetText(), AllowMarkedValues);
                TLexemeArray found;
                CLanguageMorphoAnalyser(word).GetLexemes(found);
                // Exactly one match is asked for, so a lexeme that is listed twice, once for each
                // of its readings, fails as a lost one does.
                ASSERT_EQ(std::count_if(found.begin(), found.end(), isEqual), 1) << ToUtf8(form->GetText());
                ASSERT_TRUE(isEqual(form->GetLexeme()));
            }
        }
    }
}

// A beginning counts when the table has an analysis for it. The lengths must come in rising order,
// while the forms of all beginnings may come in any order.
TEST(DictionaryAnalysis, FindsTheBeginningsThatATableLists)
{
    CGeneratedLexicon lexicon;
    const CAnalysedLanguage english(lexicon.file);
    std::mt19937 random(7);
    for (int i = 0; i < 300; i++) {
        const std::u16string text = RandomText(random, CGeneratedLexicon::Letters, 1, 8);
        std::vector<int> expectedLengths;
        TTexts expectedForms;
        for (int length = 1; length <= std::ssize(text); length++) {
            // Indexing adds an empty entry for an unknown beginning. That does no harm, since
            // empty entries are skipped here and mean the same as missing ones.
            if (const TTexts& forms = lexicon.analyses[text.substr(0, length)]; !forms.empty()) {
                expectedLengths.push_back(length);
                expectedForms.insert(expectedForms.end(), forms.begin(), forms.end());
            }
        }
        const CPreparedWord word = english.Word(text, NoCompounds);
        // The array is not empty at the start, so the match also shows that the call replaces what
        // it holds.
        Vexo::CArray<int> lengths{99};
        CDictionaryFormMorphoAnalyser(word, {}).FindDictionaryPrefixes(lengths);
        ASSERT_THAT(lengths, testing::ElementsAreArray(expectedLengths)) << ToUtf8(text);
        TFormArray forms;
        CLanguageMorphoAnalyser(word).AnalyseCompoundPart(forms);
        ASSERT_THAT(Describe(forms), testing::UnorderedElementsAreArray(expectedForms)) << ToUtf8(text);
    }
}

TEST(DictionaryAnalysis, KoreanBeginningsAreCountedInSyllables)
{
    // "책" with its plural ending "들", then "사과".
    const CAnalysedLanguage korean(
        MakeFile(MakeNounModel(Languages::Korean, u"\u1103\u1173\u11AF"), {{u"책", Cat}, {u"사과", Cat}}));
    // Inside the engine Korean is spelled in single letters, three for "책" and six for "책들", but
    // the lengths that come back count the syllables of the given text, 1 and 2. "사과" is a word
    // too but does not stand at the beginning.
    const CPreparedWord word = korean.Word(u"책들사과", NoCompounds);
    Vexo::CArray<int> lengths;
    CDictionaryFormMorphoAnalyser(word, {}).FindDictionaryPrefixes(lengths);
    EXPECT_THAT(lengths, ElementsAre(1, 2));
}

// The result says whether some form in the dictionary is longer than the text and begins with it.
// Endings count as well as stems: "citie" goes on to "cities" and "cat" to "cats", but "cite"
// leads nowhere, and "city" and "sheep" are already as long as their longest forms. The empty text
// gives false.
TEST(DictionaryAnalysis, TellsWhetherTheWordCanGoOn)
{
    const CAnalysedLanguage english(
        MakeFile(MakeModel(), {{u"cat", Cat}, {u"city", City}, {u"sheep", Sheep}}));
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"ca", true},    {u"cat", true},   {u"cats", false},  {u"cit", true}, {u"citie", true},
        {u"cite", false}, {u"city", false}, {u"sheep", false}, {u"x", false},  {u"", false}};
    for (const auto& [text, continues] : cases) {
        Vexo::CArray<int> lengths;
        const CPreparedWord word = english.Word(text);
        EXPECT_EQ(CDictionaryFormMorphoAnalyser(word, {}).FindDictionaryPrefixes(lengths), continues)
            << ToUtf8(text);
    }
}

TEST(DictionaryAnalysis, PartsOfCompoundsMayBeMarkedButMustBeAbleToJoin)
{
    CLanguageFileWriter file = MakeFile(MakeModel(), {{u"walk", Walk}});
    // A word that can stand on neither side of a compound, to tell the two kinds of search apart.
    file.AddLexeme(u"wa", Name, {.canBeLeftPart = false, .canBeRightPart = false});
    const CAnalysedLanguage english(file);
    const auto countParts = [&](TAnalysisFlags flags) {
        const CPreparedWord word = english.Word(u"walkethx", flags);
        TFormArray forms;
        CLanguageMorphoAnalyser(word).AnalyseCompoundPart(forms);
        return forms.Size();
    };
    // The beginnings of "walkethx" are "wa", "walk" and the archaic "walketh", which is found here
    // without AllowMarkedValues. Asking for compound stems only takes away "wa".
    EXPECT_EQ(countParts(NoCompounds), 3);
    EXPECT_EQ(countParts({NoCompounds, CompoundStemsOnly}), 2);
    // The search for parts has to see all beginnings, so stopping at the first success contradicts
    // it and is refused as an internal error.
    EXPECT_INTERNAL_ERROR(countParts({NoCompounds, StopAtFirstSuccess}));
}

TEST(DictionaryAnalysis, FlagsAndLengthSelectTheForms)
{
    const std::u16string longest = std::u16string(40, u'a');
    CModelWriter model = MakeModel();
    // The paradigm cuts 40 letters off the lemma and puts them back as an ending, so the stem and
    // the singular ending have 40 letters each and the plural ending 41.
    const int longEnding = model.AddParadigm(
        {.value = u"Noun",
         .rules = {{GRules::CutEnding(longest), {{longest, u"Singular"}, {longest + u"s", u"Plural"}}}}});
    const CAnalysedLanguage english(
        MakeFile(model, {{u"walk", Walk}, {u"sheep", Sheep}, {longest + longest, longEnding}}));
    EXPECT_THAT(english.Analyse(u"walketh"), IsEmpty());
    // The archaic form is known to the paradigm but shows up only on request. Lemmatize does not
    // return it even then.
    EXPECT_THAT(english.Analyse(u"walketh", AllowMarkedValues),
                ElementsAre("walketh: walk Verb Present Archaic"));
    EXPECT_THAT(english.Lemmatize(u"walketh", AllowMarkedValues), IsEmpty());
    // Singular and plural of "sheep" are two forms by default, and a single one when each stem
    // gives one form.
    EXPECT_EQ(english.Forms(u"sheep").Size(), 2);
    EXPECT_EQ(english.Forms(u"sheep", OneFormPerStem).Size(), 1);
    EXPECT_THAT(english.Analyse(u"sheep", NoDictionaryForms), IsEmpty());
    // The boundary lies between these two lines: the singular of 80 letters is found, the plural
    // of 81 is not, although the paradigm lists it.
    EXPECT_EQ(english.Forms(longest + longest).Size(), 1);
    EXPECT_THAT(english.Analyse(longest + longest + u"s"), IsEmpty());
    EXPECT_THAT(english.Analyse(u""), IsEmpty());
}

// The same word is put in the first dictionary, the second and the user's own, each time with
// another paradigm, so that the order of the results shows the order of the search.
TEST(DictionaryAnalysis, SearchesTheDictionariesInTurnUntilAWordInLowerCase)
{
    CLanguageFileWriter file = MakeFile(MakeModel(), {{u"mark", Walk}, {u"Bill", Name}});
    file.AddLexeme(u"mark", Cat, TestKit::OrdinaryStemAttributes(), TDictionaryKind::Second);
    file.AddLexeme(u"bill", Cat, TestKit::OrdinaryStemAttributes(), TDictionaryKind::Second);
    // The user's stem is made from this file's model, so that its paradigm number means the same
    // to the analyser.
    const CAnalysedLanguage english(file, std::array{MakeStem(file, u"mark", Name)});

    EXPECT_THAT(english.Analyse(u"mark"), ElementsAre("mark: mark Verb Present", "mark: mark Noun Singular",
                                                      "mark: mark Noun Singular Name"));
    // "mark" is found in lower case in the first dictionary, so the search ends there with the
    // verb.
    EXPECT_THAT(english.Analyse(u"mark", StopAtFirstSuccess), ElementsAre("mark: mark Verb Present"));
    // "Bill" is found first as a name with a capital, and that does not end the search; the common
    // noun "bill" of the second dictionary is found as well.
    EXPECT_EQ(english.Forms(u"Bill", StopAtFirstSuccess).Size(), 2);
    // Lemmatizing goes through all dictionaries in spite of the flag, while NoUserDictionary does
    // take effect.
    EXPECT_THAT(english.Lemmatize(u"mark", StopAtFirstSuccess),
                ElementsAre("mark/walk", "mark/cat", "mark/name"));
    EXPECT_THAT(english.Lemmatize(u"mark", NoUserDictionary), ElementsAre("mark/walk", "mark/cat"));
    // The user's dictionary is searched last, so its form is the last one.
    EXPECT_EQ(english.Forms(u"mark").Last()->GetLexeme()->GetLexemeSource(), TLexemeSource::UserDictionary);
}

TEST(DictionaryAnalysis, AUserDictionaryAloneGivesFormsWithoutGrammar)
{
    const std::array stems{CStem{u"b2b", TestKit::OrdinaryStemAttributes()}};
    // The language data takes ownership of the user dictionary.
    const auto data = Vexo::MakePtr<CLanguageData>(Languages::English, u"", u"",
                                                   std::make_unique<CFixedUserDictionary>(stems));
    const CPreparedWord word(u"b2b", *data, UseUniversalDictionary);
    TFormArray forms;
    CLanguageMorphoAnalyser(word).Analyse(forms);
    // The value after the lemma is empty, which leaves the space at the end of the text.
    EXPECT_THAT(Describe(forms), ElementsAre("b2b: b2b "));
    // The digit makes the form one outside the alphabet, yet the word is found as it is written.
    EXPECT_EQ(forms[0]->GetVariantFlags(0), TVariantFlag::OutsideAlphabet);

    Vexo::CArray<int> lengths;
    // The whole word is its own beginning, with length 3, and no longer word follows it.
    EXPECT_FALSE(CDictionaryFormMorphoAnalyser(word, {}).FindDictionaryPrefixes(lengths));
    EXPECT_THAT(lengths, ElementsAre(3));
    TLexemeArray lexemes;
    // Analysis works for such a language, but lemmatizing is an internal error and not an empty
    // result.
    EXPECT_INTERNAL_ERROR(CLemmatizer(*data, {}).Lemmatize(word, lexemes));
}

TEST(DictionaryAnalysis, UniversalWordsServeTheLanguagesThatShareTheirLetters)
{
    const CTestFolder folder;
    // The file must have the name that the language table gives to the universal language, because
    // only the folder is handed over below.
    folder.Write(
        Vexo::Concat({FindLanguageTableEntry(Languages::Universal)->fileBase, u".kyz"}),
        MakeFile(MakeGrammar(Languages::Universal), {{u"kg", Invariable}, {u"cat", Invariable}}).Build());
    // The universal data is shared by the whole process, so it is set before the first analysis
    // that needs it.
    ResetUniversalLanguageData(std::array{folder.Path()});
    const CAnalysedLanguage english(MakeFile(MakeModel(), {{u"cat", Cat}}));
    const CAnalysedLanguage russian(MakeFile(MakeNounModel(Languages::Russian, u"ы"), {{u"кот-кот", Cat}}));

    EXPECT_THAT(english.Analyse(u"kg"), IsEmpty());
    // An invariable word takes no ending, so "kgs" is not found as a whole. As a part of a
    // compound, further down, its beginning "kg" is enough.
    EXPECT_THAT(english.Analyse(u"kgs", UseUniversalDictionary), IsEmpty());
    // "kg" is spelled in Latin letters, which Russian does not share.
    EXPECT_THAT(russian.Analyse(u"kg", UseUniversalDictionary), IsEmpty());
    EXPECT_THAT(english.Analyse(u"kg", UseUniversalDictionary), ElementsAre("kg: kg Invariable"));
    EXPECT_EQ(english.Check(u"kg", UseUniversalDictionary).flags, TVariantFlag::Universal);
    // "cat" is in both dictionaries. The English one comes first, so stopping at the first success
    // leaves one form.
    EXPECT_EQ(english.Forms(u"cat", UseUniversalDictionary).Size(), 2);
    EXPECT_EQ(english.Forms(u"cat", {UseUniversalDictionary, StopAtFirstSuccess}).Size(), 1);

    const CPreparedWord word = english.Word(u"kgs", {UseUniversalDictionary, NoCompounds});
    TFormArray parts;
    CLanguageMorphoAnalyser(word).AnalyseCompoundPart(parts);
    EXPECT_THAT(Describe(parts), ElementsAre("kg: kg Invariable"));
    // Takes the shared data back, so that later tests do not find these words. The checks above
    // are EXPECT and go on after a failure, so this line is still reached.
    ResetUniversalLanguageData({});
}

TEST(DictionaryAnalysis, ReadsOtherScripts)
{
    // A row says how a word may differ from its dictionary spelling and still be found: `flags`
    // names the difference that is reported, and `coveredLength` counts letters as the engine
    // spells the word.
    struct CCase {
        TLanguageId language;
        std::u16string lemma;
        std::u16string plural;
        std::u16string word;
        TVariantFlags flags;
        int coveredLength;
    };
    const CCase cases[] = {
        {Languages::Arabic, u"مُعَلم", u"ون", u"معلمون", TVariantFlag::VowelSkipped, 6},
        {Languages::Japanese, u"ねこ", u"たち", u"ネコタチ", TVariantFlag::KatakanaAsHiragana, 4},
        {Languages::Greek, u"γάτα", u"ς", u"ΓΑΤΑΣ", TVariantFlag::AccentDropped, 5},
        {Languages::Russian, u"ёж", u"и", u"ежи", TVariantFlag::AccentDropped, 3},
        {Languages::German, u"straße", u"n", u"strassen", TVariantFlag::CompoundLetterExpanded, 8},
        {Languages::Korean, u"책", u"\u1103\u1173\u11AF", u"책들", {}, 6},
    };
    for (const CCase& item : cases) {
        SCOPED_TRACE(ToUtf8(item.word));
        const CAnalysedLanguage language(
            MakeFile(MakeNounModel(item.language, item.plural), {{item.lemma, Cat}}));
        // Expanding letters is needed for German, where "ss" has to match "ß"; the other rows do
        // without it.
        const TFormArray forms = language.Forms(item.word, {ExpandCompoundLetters, StrictCase});
        ASSERT_EQ(forms.Size(), 1);
        EXPECT_EQ(forms[0]->GetLemmaText(), item.lemma);
        EXPECT_EQ(forms[0]->GetVariantFlags(0), item.flags);
        EXPECT_EQ(forms[0]->GetTextLength(), std::ssize(item.word));
        // The text length counts the letters as given and the covered length those of the prepared
        // word. They part for Korean, where the 2 syllables of "책들" cover 6 letters. Arabic covers
        // 6, as the vowel signs of the lemma are not in the word.
        EXPECT_EQ(CInternalForm::Of(forms[0].Get()).GetCoveredLength(), item.coveredLength);
        // With exact comparison a word is found only if it needed no allowance, which in this
        // table is the Korean one alone. German drops out because the letters are not expanded in
        // this call.
        EXPECT_EQ(language.Forms(item.word, {ExactVowels, ExactKana, ExactAccents}).IsEmpty(),
                  !item.flags.IsEmpty());
    }
}

TEST(DictionaryAnalysis, AFormNamesItsLemmaAsTheLemmaIsWritten)
{
    CModelWriter model = MakeModel();
    // The lemma of "mice" is made from the stem of another rule, with an ending of its own.
    const int mouse =
        model.AddParadigm({.value = u"Noun",
                           .rules = {{GRules::CutEnding(u"ouse"), {{u"ouse", u"Singular"}}},
                                     {GRules::ReplaceWord(u"mouse", u"mice"), {{u"", u"Plural"}}}}});
    // The lemma of "scissors" is not among its forms: it is the stem with the lemma's ending, which is none,
    // and it is made from the stem itself, whatever place among the lemmas of its rule the stem names.
    const int pluralOnly = model.AddParadigm(
        {.value = u"Noun", .rules = {{.inflexions = {{.specialEndingId = NoEndingId}, {u"s", u"Plural"}}}}});
    // "people" makes no lemma either, and is two forms, each of which names the lemma of another stem.
    const int person = model.AddParadigm(
        {.value = u"Noun",
         .rules = {{{}, {{u"", u"Singular"}}},
                   {GRules::ReplaceWord(u"person", u"people"), {{u"", u"Plural"}, {u"", u"Plural Name"}}}}});
    // The lemmas with capitals show that text and lemma follow the spelling in the dictionary and
    // not that of the query: "KIWIS" gives "Kiwis", and "went" gives "Went" from the lemma "Go".
    CLanguageFileWriter file = MakeFile(model, {{u"city", City},
                                                {u"Kiwi", Cat},
                                                {u"NATO", Cat},
                                                {u"walk", Walk},
                                                {u"man", Man},
                                                {u"Go", Go},
                                                {u"mouse", mouse},
                                                {u"person", person}});
    // The stem is made by hand, so the links that a paradigm would fill in have to be set here:
    // the paradigm and the set of endings of its single rule. The 9 is beyond any lemma of that
    // rule, on purpose.
    CStem scissor{u"scissor", TestKit::OrdinaryStemAttributes()};
    scissor.attributes.paradigmId = pluralOnly;
    scissor.attributes.subIndex = 9;
    scissor.attributes.inflexionSetId =
        file.GetModel().GetParadigmModel().GetParadigm(pluralOnly).GetRule(0).inflexionSetId;
    file.AddStem(scissor);
    const CAnalysedLanguage english(file);
    const std::pair<std::u16string_view, const char*> cases[] = {
        {u"city", "city: city Noun Singular"},
        {u"cities", "cities: city Noun Plural"},
        {u"kiwi", "Kiwi: Kiwi Noun Singular"},
        {u"KIWIS", "Kiwis: Kiwi Noun Plural"},
        {u"NATOs", "NATOs: NATO Noun Plural"},
        {u"walked", "walked: walk Verb Past"},
        {u"men", "men: man Noun Plural"},
        {u"went", "Went: Go Verb Past"},
        {u"mouse", "mouse: mouse Noun Singular"},
        {u"mice", "mice: mouse Noun Plural"},
        {u"scissors", "scissors: scissor Noun Plural"},
    };
    for (const auto& [word, analysis] : cases) {
        EXPECT_THAT(english.Analyse(word), ElementsAre(analysis)) << ToUtf8(word);
    }
    // One text, one stem and two values with different endings in the list, so two forms come
    // back, in the order of the paradigm.
    EXPECT_THAT(english.Analyse(u"people"),
                ElementsAre("people: person Noun Plural", "people: person Noun Plural Name"));
    // The forms that a lexeme makes, and not the analysis, find the lemma's ending themselves.
    TFormArray forms;
    english.Lexemes(u"city").First()->GetAllForms(forms);
    ASSERT_EQ(forms.Size(), 2);
    for (const auto& form : forms) {
        EXPECT_EQ(form->GetLemmaText(), u"city") << ToUtf8(form->GetText());
    }
}

// Forms are grouped by their text. The endings at places 0 and 3 are both empty and become one
// form "fish" with two variants, "fishs" is the second form, and the ending marked as missing
// gives none. Hence 2 forms but 3 descriptions.
TEST(FormCreator, AllFormsShareTheirEndingsAndSkipThoseThatDoNotExist)
{
    CModelWriter model = MakeModel();
    const int defective = model.AddParadigm({.value = u"Noun",
                                             .rules = {{.inflexions = {{u"", u"Singular"},
                                                                       {u"s", u"Plural"},
                                                                       {.specialEndingId = NoEndingId},
                                                                       {u"", u"Plural"}}}}});
    const CLanguageFileWriter file = MakeFile(model, {{u"fish", defective}});
    const CAnalysedLanguage english(file);
    TFormArray forms;
    // The stem goes straight to the creator, without a search in the dictionary, so the test sees
    // just the making of the forms.
    CDictionaryFormCreator(english.Data(), {})
        .CreateAllForms(MakeStem(file, u"fish", defective), -1, {}, forms);
    EXPECT_EQ(forms.Size(), 2);
    EXPECT_THAT(Describe(forms),
                ElementsAre("fish: fish Noun Singular", "fish: fish Noun Plural", "fishs: fish Noun Plural"));
}

TEST(Lemmatizer, AChangedStemLeadsToTheLemmaOfItsOwnCase)
{
    CLanguageFileWriter file = MakeFile(MakeModel(), {{u"go", Go}, {u"man", Man}, {u"Man", Man}});
    // Only the changed stem "pen" is added, so the lemma "pan" that it should lead to is not in
    // the dictionary.
    file.AddStem(MakeStem(file, u"pan", Man, 1));
    CStem damaged = MakeStem(file, u"tan", Man, 1);
    // This stem, "ten", names a lemma at place 9 of its rule. The stem of "tan" is added below,
    // yet no lemma exists at that place.
    damaged.attributes.subIndex = 9;
    file.AddStem(damaged);
    file.AddStem(MakeStem(file, u"tan", Man));
    const CAnalysedLanguage english(file);

    EXPECT_THAT(english.Lemmatize(u"went"), ElementsAre("go/go"));
    // The query "men" matches the changed stems of both "man" and "Man", and each must lead to the
    // lemma with its own first letter. Under StrictCase the capitalised one is not matched at all.
    EXPECT_THAT(english.Lemmatize(u"men"), UnorderedElementsAre("man/man", "Man/man"));
    EXPECT_THAT(english.Lemmatize(u"men", StrictCase), ElementsAre("man/man"));
    for (const auto* const orphan : {u"pen", u"ten"}) {
        // The two ways to a lemma treat a broken dictionary differently: Lemmatize passes over the
        // stem without a word, while a form that is asked for its lexeme or lemma reports an
        // invalid dictionary file.
        EXPECT_THAT(english.Lemmatize(orphan), IsEmpty());
        EXPECT_CHECK_ERROR(english.Forms(orphan).First()->GetLexeme(), ERR_LC_INVALID_DICTIONARY_FILE);
        EXPECT_CHECK_ERROR(english.Forms(orphan).First()->GetLemmaText(), ERR_LC_INVALID_DICTIONARY_FILE);
    }
}

TEST(Lemmatizer, AChangedStemLeadsToTheLemmaOfItsOwnGrammarValue)
{
    const CModelWriter model = MakeModel();
    CLanguageFileWriter file = MakeFile(model);
    CStemAttributes name = TestKit::OrdinaryStemAttributes();
    name.grammarValue = model.Value(u"Name");
    // The lemma "man" enters the file twice, with the same paradigm and different grammar values,
    // so two changed stems "men" differ only in that value. If one were led to the other's lemma,
    // the same value would appear twice in the result.
    for (const CStemAttributes& attributes : {name, TestKit::OrdinaryStemAttributes()}) {
        Vexo::CArray<CStem> stems;
        file.GetModel().GetParadigmModel().GetParadigm(Man).GenerateForms(u"man", attributes, nullptr, stems);
        for (const CStem& stem : stems) {
            file.AddStem(stem);
        }
    }
    const CAnalysedLanguage english(file);
    // The set sorts the values, so the order in which the lexemes are found does not matter.
    std::multiset<std::string> values;
    for (const auto& lexeme : english.Lexemes(u"men")) {
        values.insert(ToUtf8(Names(*lexeme->GetGrammarValue())));
    }
    EXPECT_THAT(values, ElementsAre("Noun", "Noun Name"));
}

TEST(Lemmatizer, LexemesWithAGrammarValueAreFoundByTheirLemmaAlone)
{
    const CModelWriter model = MakeModel();
    const CAnalysedLanguage english(MakeFile(model, {{u"fish", Sheep}, {u"fish", Walk}}));
    const CGrammarValueImpl verb(english.Data().GetLanguageModel()->GetGrammarModel(), model.Value(u"Verb"));
    const auto find = [&](std::u16string_view text, const IGrammarValue* value) {
        const CPreparedWord word = english.Word(text, OneFormPerStem);
        // The array starts with the lexemes of "fish", so the empty result for "fished" shows that
        // the call discards what was there.
        TLexemeArray lexemes = english.Lexemes(u"fish");
        CLanguageMorphoAnalyser(word).GetLexemesWithGrammarValue(value, lexemes);
        return Describe(lexemes);
    };
    // Null means no condition on the value, so both lexemes of the lemma are returned.
    EXPECT_THAT(find(u"fish", nullptr), UnorderedElementsAre("fish/sheep", "fish/walk"));
    EXPECT_THAT(find(u"fish", &verb), ElementsAre("fish/walk"));
    // "fished" is a form of the verb but not its lemma, so the right grammar value does not help.
    EXPECT_THAT(find(u"fished", &verb), IsEmpty());
}

} // namespace
} // namespace Morphology::AnalysisTest
