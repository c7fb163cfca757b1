/*
 * Compiles small word tables into language files, opens those files with the engine's processor
 * and checks that analysing a word gives back what the table said. A lexicon goes through
 * WriteLanguage into a temporary folder, the path it returns goes to Open, and ExpectHolds
 * compares the processor with the same lexicon row by row. Other tests open ready-made sample
 * languages instead, to look at compounds, guesses and weights. The last ones pass options to the
 * compiler and look at how misprints, suggestions and single lexemes change.
 */
#include "testkit/compiler/LanguageCompiler.h"

#include "engine/LanguageProcessor.h"
#include "language/LanguageData.h"
#include "model/LanguageModel.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <random>
#include <set>

namespace TestKit {
namespace {

using namespace Morphology;
using namespace Ulmar::Languages;
using testing::ElementsAre;
using Vexo::ToUtf8;
using TProcessor = Vexo::CPtr<ILanguageProcessor>;

TProcessor Open(TLanguageId language, std::u16string_view path)
{
    return Vexo::MakePtr<CLanguageProcessor>(*Vexo::MakePtr<CLanguageData>(language, u"", path), language);
}

TProcessor OpenSample(TLanguageId language, const std::string& name)
{
    // The folder macro must expand to a string literal, because it is joined to the "/" beside it
    // before the name is added.
    return Open(language, Vexo::FromUtf8(SAMPLE_LANGUAGES_FOLDER "/" + name + ".kyz"));
}

/// As "went: Verb Past".
std::string Describe(std::u16string_view text, const IGrammarValue& value)
{
    // The result has to match, character for character, what ExpectHolds builds from the lexicon,
    // so the colon, the single spaces and the order of the names are part of the contract. A
    // category without a name adds nothing, not even a space: a noun in the plural gives "cats:
    // Noun Plural" however many categories lie between the two.
    std::string result = ToUtf8(text) + ":";
    for (int category = 0; category < value.GetCategoriesCount(); category++) {
        const std::string name = ToUtf8(value.GetValueName(category));
        result += name.empty() ? "" : " " + name;
    }
    return result;
}

// Collects the descriptions in a multiset rather than a set, so that a form which the lexeme
// generates twice shows up as a difference instead of being merged away.
std::multiset<std::string> GetForms(const ILexeme& lexeme)
{
    TFormArray forms;
    lexeme.GetAllForms(forms);
    std::multiset<std::string> rows;
    for (const auto& form : forms) {
        // Describes a form by its first grammar value alone; further values of the same form don't
        // reach the comparison.
        rows.insert(Describe(form->GetText(), *form->GetGrammarValue(0)));
    }
    return rows;
}

/// Every row analyses to its lemma and value, and leads to a lexeme that generates just the rows of the
/// table.
void ExpectHolds(const ILanguageProcessor& processor, const CLexicon& lexicon)
{
    for (const CLexicon::CLexeme& lexeme : lexicon.GetLexemes()) {
        // Gives a row the same shape that Describe gives a form, so that the two can be compared
        // as plain strings.
        const auto describe = [&](const CLexicon::CForm& row) {
            return ToUtf8(lexicon.GetText(row)) + ": " +
                   ToUtf8(lexicon.GetNames(lexicon.GetValues()[row.valueId]));
        };
        // A table may repeat a row, as the random table below does. The set merges the repeats,
        // and the multiset made from it further down then holds one of each, which is what the
        // lexeme must generate.
        std::set<std::string> rows;
        std::ranges::transform(lexeme.forms, std::inserter(rows, rows.end()), describe);

        for (const CLexicon::CForm& row : lexeme.forms) {
            TFormArray forms;
            // With compounds off, a row such as "New-York" has to be found as a word of the
            // lexicon and can't pass as two words joined by a hyphen.
            processor.Analyse(lexicon.GetText(row), {TAnalysisFlag::StrictCase, TAnalysisFlag::NoCompounds},
                              forms);
            // One spelling may belong to several lexemes or stand for several values, so the first
            // analysis need not be the right one. The search accepts any analysis whose lemma,
            // text and value all agree with the row, capitals included.
            const auto found = std::ranges::find_if(forms, [&](const auto& form) {
                return form->GetLemmaText().View() == lexeme.lemma &&
                       Describe(form->GetText(), *form->GetGrammarValue(0)) == describe(row);
            });
            // This has to stop the function, not just record a failure, because the next check
            // dereferences the iterator.
            ASSERT_NE(found, forms.end()) << describe(row);
            // Starting from a single form, the whole table of its lexeme must come back: a missing
            // form, an extra one and a repeated one all make the two multisets differ.
            ASSERT_EQ(GetForms(*(*found)->GetLexeme()), std::multiset(rows.begin(), rows.end()))
                << describe(row);
        }
    }
}

void ExpectCompiles(TLanguageId language, const CLexicon& lexicon)
{
    // The folder is declared before the processor is made, so it outlives it: the processor is a
    // temporary of the next statement and is gone before the folder is. WriteLanguage throws when
    // it has to leave a lexeme out, so a table given here must be one that compiles in full.
    const CTestFolder folder;
    ExpectHolds(*Open(language, WriteLanguage(folder.Path(), language, lexicon)), lexicon);
}

/// Each list is a lemma and its other forms, which get a case apiece.
CLexicon MakeNouns(const std::vector<std::vector<std::u16string>>& words)
{
    CLexicon lexicon;
    for (const auto& forms : words) {
        // The letters start again at A for each word, so words with equally many forms use the
        // same values and can share a paradigm. {"cat", "cats"} becomes cat with Case=A and cats
        // with Case=B, and "dog" and "dogs" get the same two.
        char16_t name = u'A';
        for (const std::u16string& form : forms) {
            // The lemma is itself the first form, so it gets a row too. The letter moves on after
            // it is used, which keeps the values within a word distinct even where two spellings
            // are equal.
            lexicon.Add({forms[0], form, std::u16string(u"PartOfSpeech=Noun|Case=") + name++});
        }
    }
    return lexicon;
}

TEST(LanguageCompiler, TheSamplesHoldExactlyTheirTables)
{
    const std::tuple<TLanguageId, std::string, std::string> samples[] = {
        {English, "English", "english"}, {Russian, "Russian", "russian"}, {German, "German", "german"}};
    for (const auto& [language, name, tableName] : samples) {
        std::ifstream table(SAMPLE_TABLES_FOLDER "/" + tableName + ".tsv");
        const CLexicon lexicon = CLexicon::Read(table);
        // ExpectHolds loops over the lexemes, so an empty lexicon would pass without a single
        // check.
        ASSERT_FALSE(lexicon.GetLexemes().empty());
        ExpectHolds(*OpenSample(language, name), lexicon);
    }
}

TEST(LanguageCompiler, HoldsFormsWhoseCapitalsDifferFromTheLemma)
{
    // The words mix capitals in ways that one rule for the whole lexeme can't cover: "BOXen" is
    // part upper and part lower, "mccoy" drops the capitals of its lemma, "Oxen" gains one, and
    // "42" has no letter with a case. "Go" and "go" stand side by side, so "Went" must lead to the
    // first and "went" to the second.
    ExpectCompiles(English, MakeNouns({{u"I", u"me", u"my"},
                                       {u"TV", u"TVs", u"TV's"},
                                       {u"BOXY", u"BOXIES", u"BOXen", u"Boxy"},
                                       {u"McCoy", u"McCoys", u"mccoy"},
                                       {u"New-York", u"New-Yorks"},
                                       {u"ox", u"Oxen", u"OXen"},
                                       {u"Go", u"Went"},
                                       {u"go", u"went"},
                                       {u"42", u"42s"}}));
}

TEST(LanguageCompiler, HoldsOtherScripts)
{
    // "나" and "저" have no letter in common, so nothing of the lemma is left to serve as a shared
    // beginning.
    ExpectCompiles(Korean, MakeNouns({{u"가다", u"갔다", u"갑니다"}, {u"나", u"저"}}));
    ExpectCompiles(Greek,
                   MakeNouns({{u"λόγος", u"λόγου", u"λόγοι"}, {u"Αθήνα", u"Αθήνας"}, {u"ΟΤΕ", u"ΟΤΕΙ"}}));
    // Here letters are added before the lemma, after it and, in "مكتوب", inside it as well, so a
    // change of ending alone doesn't describe these forms.
    ExpectCompiles(Arabic, MakeNouns({{u"كتب", u"يكتب", u"كتبت", u"مكتوب"}}));
    ExpectCompiles(Japanese, MakeNouns({{u"食べる", u"食べた"}, {u"する", u"した"}}));
}

TEST(LanguageCompiler, HoldsARandomTableOfScatteredAndRepeatedRows)
{
    // The seed is fixed, so a failure comes back on the next run and can be examined.
    std::mt19937 random(5);
    const auto makeText = [&random](unsigned minLength) {
        // The length is the minimum plus 0, 1 or 2. makeText(3) gives 3 to 5 letters, while
        // makeText(0) may give an empty text.
        std::u16string text(minLength + random() % 3, u' ');
        std::ranges::generate(text, [&random] { return u"abc"[random() % 3]; });
        return text;
    };
    const std::u16string values[] = {u"PartOfSpeech=Noun|Number=Singular", u"PartOfSpeech=Noun|Number=Plural",
                                     u"PartOfSpeech=Verb|Tense=Past", u"PartOfSpeech=Invariable",
                                     u"PartOfSpeech=Verb|GrammaticalType=Participle|Number=Plural"};
    CLexicon lexicon;
    // With three letters there are 27 + 81 + 243 = 351 possible lemmas of 3 to 5 letters. 400
    // draws therefore must repeat some of them, and the rows of one lemma lie scattered through
    // the table.
    for (int i = 0; i < 400; i++) {
        const std::u16string lemma = makeText(3);
        const std::u16string& value = values[random() % std::size(values)];
        // The three shapes are the lemma with something added after it, its first three letters
        // with something on both sides, and a text of 1 to 3 letters that owes nothing to it. The
        // lemma has at least three letters, so the substring is full length. As the additions may
        // be empty, a form can equal its lemma, and the next row then repeats this one.
        const std::u16string forms[] = {lemma + makeText(0), makeText(0) + lemma.substr(0, 3) + makeText(0),
                                        makeText(1)};
        lexicon.Add({lemma, forms[random() % std::size(forms)], value});
        // A lexeme whose lemma isn't among its own forms is left out, as "scissor" is in the next
        // test, and WriteLanguage would then throw. This row puts the lemma in under the same part
        // of speech.
        lexicon.Add({lemma, lemma, value});
    }
    ExpectCompiles(English, lexicon);
}

TEST(LanguageCompiler, SharesParadigmsAndReportsWhatItLeavesOut)
{
    // Five lexemes go in and two come through. "long" has a form of 81 letters, "pod" has a form
    // with a capital inside it, and "scissor", added below, lacks its own lemma as a form.
    CLexicon lexicon = MakeNouns(
        {{u"cat", u"cats"}, {u"dog", u"dogs"}, {u"long", std::u16string(81, u'g')}, {u"pod", u"iPod"}});
    lexicon.Add({u"scissor", u"scissors", u"PartOfSpeech=Noun"});
    const CTestFolder folder;
    const CCompiledLanguage compiled = CompileLanguage(folder.Path(), English, lexicon);

    EXPECT_EQ(compiled.lexemeCount, 2);
    EXPECT_EQ(compiled.formCount, 4);
    // cat/cats and dog/dogs use the same values and the same endings, so they count as one
    // paradigm. The invariable one is counted although no word of this table uses it.
    EXPECT_EQ(compiled.paradigmCount, 2) << "one for both nouns, and the invariable one";
    std::vector<std::string> skipped;
    std::ranges::transform(compiled.skipped, std::back_inserter(skipped), &CSkippedLexeme::Describe);
    // ElementsAre also fixes the order, which here is the order in which the lexemes were added.
    EXPECT_THAT(skipped, ElementsAre(testing::ContainsRegex("^long.*too long"),
                                     testing::ContainsRegex("^pod.*capitals"),
                                     testing::ContainsRegex("^scissor.*not among")));
    // The same lexicon that CompileLanguage accepts with a report is refused by WriteLanguage. The
    // tests that call WriteLanguage rely on this, since a skipped word can't slip past them.
    EXPECT_THROW(WriteLanguage(folder.Path(), English, lexicon), std::runtime_error);
}

TEST(LanguageCompiler, KeepsTheCommonParadigmsWhenTheModelIsFull)
{
    constexpr int IrregularCount = 11000;
    std::vector<std::vector<std::u16string>> words;
    for (int i = 0; i < IrregularCount; i++) {
        const std::u16string number(Vexo::FromUtf8(std::to_string(i)).View());
        // Lemma and form differ from the first letter on, as in "a17" and "b17", and no two
        // numbers are equal. These words therefore have no pair of endings in common, and each
        // uses up room in the model.
        words.push_back({u"a" + number, u"b" + number});
    }
    // The regular words come last on purpose: were paradigms taken in the order of the table,
    // these two would be the first to find no room.
    words.insert(words.end(), {{u"cat", u"cats"}, {u"dog", u"dogs"}});
    const CTestFolder folder;
    const CCompiledLanguage compiled = CompileLanguage(folder.Path(), English, MakeNouns(words));

    ASSERT_FALSE(compiled.skipped.empty());
    EXPECT_THAT(compiled.skipped.back().Describe(), testing::HasSubstr("no room"));
    // Each of the 11002 words must be either compiled or reported, so none can vanish silently.
    EXPECT_EQ(compiled.lexemeCount + std::ssize(compiled.skipped), std::ssize(words));
    // Checks a10000 with b10000 and dog with dogs. Both must be among the words that were kept, so
    // the irregular one shows that the model still takes many rare paradigms beside the common
    // one.
    ExpectHolds(*Open(English, compiled.path), MakeNouns({words[10000], words.back()}));
}

TEST(LanguageCompiler, JoinsWordsWithHyphensAndGermanNounsWithout)
{
    // An empty lemma in the last column means that the word must get no analysis at all.
    // "cathouses" fails where "cat-houses" passes, while German joins "Haustüren" without a
    // hyphen.
    const std::tuple<TLanguageId, std::string, std::u16string, std::string> cases[] = {
        {English, "English", u"cat-houses", "cat-house"},
        {English, "English", u"cathouses", ""},
        // The words before a hyphen are written as their lemmas are.
        {English, "English", u"she-cats", "she-cat"},
        {English, "English", u"they-cat", "they-cat"},
        {English, "English", u"them-cat", ""},
        {English, "English", u"cats-house", ""},
        {German, "German", u"Haustüren", "Haustür"},
        {German, "German", u"Arbeitszimmern", "Arbeitszimmer"},
        {German, "German", u"Sonnenblumen", "Sonnenblume"},
    };
    for (const auto& [language, name, word, lemma] : cases) {
        TFormArray forms;
        OpenSample(language, name)->Analyse(word, TAnalysisFlag::StrictCase, forms);
        // Compares the lemma of the first analysis only, so the order of the analyses matters
        // where a word has several.
        EXPECT_EQ(forms.IsEmpty() ? "" : ToUtf8(forms[0]->GetLemmaText()), lemma) << ToUtf8(word);
    }
}

TEST(LanguageCompiler, InflectsOnlyTheLastWordOfAHyphenCompound)
{
    TFormArray forms;
    OpenSample(English, "English")->Analyse(u"she-cats", {}, forms);
    ASSERT_FALSE(forms.IsEmpty());
    // The part before the hyphen stays "she" in both forms, and the compound has exactly as many
    // forms as its last word.
    EXPECT_EQ(GetForms(*forms[0]->GetLexeme()),
              std::multiset<std::string>({"she-cat: Noun Singular", "she-cats: Noun Plural"}));
}

TEST(LanguageCompiler, JoinsWordsOfATableWithoutEndings)
{
    const CTestFolder folder;
    // Each word has its lemma as its sole form, so the table offers no endings, and joining must
    // not depend on there being some.
    const TProcessor english =
        Open(English, WriteLanguage(folder.Path(), English, MakeNouns({{u"sheep"}, {u"fish"}})));
    TFormArray forms;
    english->Analyse(u"sheep-fish", {}, forms);
    // Exactly one analysis is expected: the same pair of words must not be reported twice.
    ASSERT_EQ(forms.Size(), 1);
    EXPECT_EQ(ToUtf8(forms[0]->GetLemmaText()), "sheep-fish");
}

TEST(LanguageCompiler, GivesUserWordsTheSameIdsWhateverTheTable)
{
    for (const auto& [language, name] : {std::pair(English, "English"), std::pair(Russian, "Russian")}) {
        const auto data = Vexo::MakePtr<CLanguageData>(
            language, u"", Vexo::FromUtf8(std::string(SAMPLE_LANGUAGES_FOLDER "/") + name + ".kyz"));
        const CMorphologicalLanguageModel& model = *data->GetLanguageModel();
        // Stops here if the id differs, because the checks below read paradigm 0 as the one for
        // user words.
        ASSERT_EQ(model.GetUserWordParadigmId(), 0);
        const CGParadigm paradigm = model.GetParadigmModel().GetParadigm(0);
        // The same numbers are expected for English and Russian, whose tables differ, so they may
        // not depend on what a table contains or on the order of its rows.
        EXPECT_EQ(paradigm.GetRule(0).inflexionSetId, 0);
        EXPECT_EQ(paradigm.GetGrammarValue().GetPacked(), CPackedGrammarValue::OfType(1, 0));
    }
}

TEST(LanguageCompiler, RanksThePlausibleGuessFirst)
{
    // The stems are invented, so the lemma has to be worked out from the shape of the word.
    // "glopping" must lose its doubled p, "zorbities" must turn "ies" back into "y", and
    // "geplomkt" must lose letters at both ends before "en" is added.
    const std::tuple<TLanguageId, std::string, std::u16string, std::string> cases[] = {
        {English, "English", u"blorked", "blork"},        {English, "English", u"glopping", "glop"},
        {English, "English", u"zorbities", "zorbity"},    {Russian, "Russian", u"кузявыми", "кузявый"},
        {Russian, "Russian", u"курдякаете", "курдякать"}, {German, "German", u"geplomkt", "plomken"},
    };
    for (const auto& [language, name, word, lemma] : cases) {
        TLexemeArray guesses;
        OpenSample(language, name)->PseudoLemmatize(word, TAnalysisFlag::RankGuesses, guesses);
        ASSERT_FALSE(guesses.IsEmpty()) << lemma;
        // Further guesses are allowed; the test is about which one the ranking puts first.
        EXPECT_EQ(ToUtf8(guesses[0]->GetLemmaText()), lemma);
    }
}

TEST(LanguageCompiler, WeighsFormsByTheirCounts)
{
    const TProcessor english = OpenSample(English, "English");
    const auto getWeight = [&english](std::u16string_view word) {
        TFormArray forms;
        english->Analyse(word, {}, forms);
        return forms[0]->GetVariantWeight(0);
    };
    EXPECT_GT(getWeight(u"dog"), getWeight(u"cat"));
    EXPECT_GT(getWeight(u"cat"), getWeight(u"bird"));
    // Compares a ratio, so the scale of the weights doesn't matter. 480 / 190 is about 2.53, and
    // the quotient may lie between about 2.48 and 2.58.
    EXPECT_NEAR(getWeight(u"went") / getWeight(u"gone"), 480.0 / 190, 0.05);
}

TEST(LanguageCompiler, ListsSlipsInFrequentFormsAndTheMisprintsItIsGiven)
{
    using enum CTypicalMisprint::TPlace;
    // The number at the end of a row is its count. "from", "London" and "letter" have one, "form"
    // and "receipt" don't, and that decides whose slips are listed.
    const CLexicon lexicon{{u"from", u"from", u"PartOfSpeech=Preposition", 9},
                           {u"form", u"form", u"PartOfSpeech=Noun"},
                           {u"London", u"London", u"PartOfSpeech=Noun", 5},
                           {u"letter", u"letter", u"PartOfSpeech=Noun", 5},
                           {u"receipt", u"receipt", u"PartOfSpeech=Noun"}};
    CCompilerOptions options;
    // The wrong letters come first, then the right ones, then the place in the word. "reciept"
    // begins with "recie", which gives "recei" + "pt"; "receit" ends with "it", which gives "rece"
    // + "ipt". Both make "receipt", which has no count and so depends on these two entries.
    options.misprints = {{u"recie", u"recei", Beginning}, {u"it", u"ipt", End}};
    const CTestFolder folder;
    const TProcessor english = Open(English, WriteLanguage(folder.Path(), English, lexicon, options));

    // "form" is one swap away from "from" but is a word itself, so it is left alone. "fomr" gets
    // nothing because "form" has no count, and "frmos" because it is not one slip away from a
    // listed word. "lodnon" and "Leter" show that the capital comes from the lemma or from the
    // written word.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"frmo", "from"},      {u"lodnon", "London"}, {u"Leter", "Letter"}, {u"reciept", "receipt"},
        {u"receit", "receipt"}, {u"form", ""},         {u"fomr", ""},        {u"frmos", ""}};
    for (const auto& [word, expected] : cases) {
        TStringArray corrections;
        english->CorrectMisprints(word, corrections);
        std::string found;
        for (const auto& correction : corrections) {
            // The corrections are joined without a separator, so a second one would make the text
            // differ from the expected word, and an empty text means that there was none.
            found += ToUtf8(correction);
        }
        EXPECT_EQ(found, expected) << ToUtf8(word);
    }
}

// "bar ton" costs a space, "barston" a letter put in: with the engine's own prices the two words come first.
TEST(LanguageCompiler, PricesALostSpaceAboveALetterPutInWithinAWord)
{
    // The first three words form the whole lexicon and the fourth is the one typed, so the
    // suggestions can be built from those three alone.
    const auto suggest = [](TLanguageId language, const CCompilerOptions& options,
                            std::array<std::u16string_view, 4> words) {
        const CLexicon lexicon{{words[0], words[0], u"PartOfSpeech=Noun"},
                               {words[1], words[1], u"PartOfSpeech=Noun"},
                               {words[2], words[2], u"PartOfSpeech=Noun"}};
        const CTestFolder folder;
        const TProcessor processor = Open(language, WriteLanguage(folder.Path(), language, lexicon, options));
        TStringArray texts;
        processor->SuggestWords(words[3], {}, 10, texts, nullptr);
        std::vector<std::string> found;
        for (const auto& text : texts) {
            found.push_back(ToUtf8(text));
        }
        return found;
    };
    const std::array<std::u16string_view, 4> english{u"bar", u"ton", u"barston", u"barton"};
    // With empty options the two words come before "barston". The usual options reverse these two,
    // and "bar-ton" stays last in both lists.
    EXPECT_THAT(suggest(English, {}, english), ElementsAre("bar ton", "barston", "bar-ton"));
    EXPECT_THAT(suggest(English, GetUsualOptions(English), english),
                ElementsAre("barston", "bar ton", "bar-ton"));
    EXPECT_THAT(suggest(Russian, GetUsualOptions(Russian), {u"бар", u"тон", u"барстон", u"бартон"}),
                ElementsAre("барстон", "бар тон", "бар-тон"));
}

TEST(LanguageCompiler, LetsTheCallerAddToTheModelTheStemsAndTheFile)
{
    CCompilerOptions options;
    options.numbersLexemes = true;
    options.extendModel = [](CModelWriter& model) { model.Grammar().SetDisplayName(u"Noun", u"n."); };
    options.adjustLexeme = [](std::u16string_view lemma, CStemAttributes& attributes) {
        // Runs for the other lexemes too, so it must hand back their confidence unchanged; "dog"
        // alone gets 30.
        attributes.confidence = lemma == u"dog" ? 30 : attributes.confidence;
    };
    options.extendFile = [](CLanguageFileWriter& file) {
        // This word is in no row of the table. It goes straight into the file under the invariable
        // paradigm, which the compiler provides even if no row needs it.
        file.AddLexeme(u"wow", CModelWriter::InvariableParadigmId);
    };
    const CTestFolder folder;
    const TProcessor english =
        Open(English, WriteLanguage(folder.Path(), English, MakeNouns({{u"cat"}, {u"dog"}}), options));

    TFormArray forms;
    english->Analyse(u"dog", {}, forms);
    ASSERT_EQ(forms.Size(), 1);
    // "n." is the display name set above, and "A" is the case that MakeNouns gives to a first
    // form.
    EXPECT_EQ(ToUtf8(forms[0]->GetGrammarValue(0)->GetText()), "n., A");
    EXPECT_EQ(forms[0]->GetConfidence(), 30);
    // "dog" is the second lexeme of the table, so the numbering that numbersLexemes turns on
    // starts at 1.
    EXPECT_EQ(forms[0]->GetStemValue(), 2);
    EXPECT_EQ(english->CheckWord(u"wow", {}).status, TWordStatus::Known);
}

} // namespace
} // namespace TestKit
