// Words with their accents, and without them, in languages whose spelling requires some accents and lets
// writers leave out others. The expected readings follow from the rules of spelling alone: a word reads as a
// form when each of its letters is the form's letter, or that letter with an accent left out that the
// language allows to leave out.
#include "tests/support/Processors.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace Morphology {
namespace {

using namespace Ulmar::Languages;
using Vexo::ToUtf8;

/// A reading as "lemma: grammemes", with the grammemes in alphabetical order.
using TReadings = std::set<std::string>;

// One language to test: the rows are its whole vocabulary, and the two texts of pairs drive
// Misspellings and ExpectedReadings. With `optional` left empty, each accent is required.
struct CAccentFixture {
    TLanguageId language;
    std::vector<TestKit::CLexiconRow> rows;
    /// Pairs of an accented letter of the fixture and the letter without that accent.
    std::u16string_view accents;
    /// The pairs among them whose accent the language lets writers leave out.
    std::u16string_view optional = {};
};

// CapitalsKeepTheirAccentsButInGreek takes fixtures by index, so new ones belong at the end.
// Several rows differ by an accent alone, such as où and ou or está and esta; there the word
// without the accent is a form in its own right.
const CAccentFixture Fixtures[] = {
    {Spanish,
     {{u"árbol", u"árbol", u"PartOfSpeech=Noun|Number=Singular"},
      {u"árbol", u"árboles", u"PartOfSpeech=Noun|Number=Plural"},
      {u"canción", u"canción", u"PartOfSpeech=Noun|Number=Singular"},
      {u"canción", u"canciones", u"PartOfSpeech=Noun|Number=Plural"},
      {u"pingüino", u"pingüino", u"PartOfSpeech=Noun|Number=Singular"},
      {u"pingüino", u"pingüinos", u"PartOfSpeech=Noun|Number=Plural"},
      {u"bajar", u"bajar", u"PartOfSpeech=Verb|Tense=Infinitive"},
      {u"bajar", u"bajo", u"PartOfSpeech=Verb|Person=First|Tense=Present"},
      {u"bajar", u"baja", u"PartOfSpeech=Verb|Person=Third|Tense=Present"},
      {u"bajar", u"bajé", u"PartOfSpeech=Verb|Person=First|Tense=Past"},
      {u"bajar", u"bajó", u"PartOfSpeech=Verb|Person=Third|Tense=Past"}},
     u"áaéeíióoúuüuñn"},
    {Italian,
     {{u"città", u"città", u"PartOfSpeech=Noun|Number=Singular"},
      {u"città", u"città", u"PartOfSpeech=Noun|Number=Plural"},
      {u"caffè", u"caffè", u"PartOfSpeech=Noun|Number=Singular"},
      {u"perché", u"perché", u"PartOfSpeech=Conjunction"},
      {u"parlare", u"parlare", u"PartOfSpeech=Verb|Tense=Infinitive"},
      {u"parlare", u"parlo", u"PartOfSpeech=Verb|Person=First|Tense=Present"},
      {u"parlare", u"parla", u"PartOfSpeech=Verb|Person=Third|Tense=Present"},
      {u"parlare", u"parlò", u"PartOfSpeech=Verb|Person=Third|Tense=Past"},
      // Some printers set a final stressed i or u with an acute; the accent is required all the same.
      {u"cosí", u"cosí", u"PartOfSpeech=Adverb"},
      {u"virtú", u"virtú", u"PartOfSpeech=Noun"}},
     u"àaèeéeìiíiòoóoùuúu"},
    {PortugueseBrazilian,
     {{u"ação", u"ação", u"PartOfSpeech=Noun|Number=Singular"},
      {u"ação", u"ações", u"PartOfSpeech=Noun|Number=Plural"},
      {u"avó", u"avó", u"PartOfSpeech=Noun|Gender=Feminine"},
      {u"avô", u"avô", u"PartOfSpeech=Noun|Gender=Masculine"},
      {u"lâmpada", u"lâmpada", u"PartOfSpeech=Noun|Number=Singular"},
      {u"estar", u"estar", u"PartOfSpeech=Verb|Tense=Infinitive"},
      {u"estar", u"está", u"PartOfSpeech=Verb|Person=Third|Tense=Present"},
      {u"esta", u"esta", u"PartOfSpeech=Determiner"}},
     u"àaáaâaãaçcéeêeíióoôoõoúu"},
    {French,
     {{u"école", u"école", u"PartOfSpeech=Noun|Number=Singular"},
      {u"école", u"écoles", u"PartOfSpeech=Noun|Number=Plural"},
      {u"élève", u"élève", u"PartOfSpeech=Noun|Number=Singular"},
      {u"forêt", u"forêt", u"PartOfSpeech=Noun|Number=Singular"},
      {u"naïf", u"naïf", u"PartOfSpeech=Adjective|Gender=Masculine"},
      {u"naïf", u"naïve", u"PartOfSpeech=Adjective|Gender=Feminine"},
      {u"aimer", u"aimer", u"PartOfSpeech=Verb|Tense=Infinitive"},
      {u"aimer", u"aime", u"PartOfSpeech=Verb|Person=First|Tense=Present"},
      {u"aimer", u"aimé", u"PartOfSpeech=Verb|Tense=Past"},
      {u"où", u"où", u"PartOfSpeech=Adverb"},
      {u"ou", u"ou", u"PartOfSpeech=Conjunction"}},
     u"àaâaçcèeéeêeëeîiïiôoùuûuüuÿy"},
    {Greek,
     {{u"γάτα", u"γάτα", u"PartOfSpeech=Noun|Number=Singular"},
      {u"γάτα", u"γάτες", u"PartOfSpeech=Noun|Number=Plural"},
      {u"πόλη", u"πόλη", u"PartOfSpeech=Noun|Number=Singular"},
      {u"πόλη", u"πόλεις", u"PartOfSpeech=Noun|Number=Plural"},
      {u"προϊόν", u"προϊόν", u"PartOfSpeech=Noun|Number=Singular"},
      {u"προϊόν", u"προϊόντα", u"PartOfSpeech=Noun|Number=Plural"},
      {u"ώρα", u"ώρα", u"PartOfSpeech=Noun|Number=Singular"},
      {u"πού", u"πού", u"PartOfSpeech=Adverb"},
      {u"που", u"που", u"PartOfSpeech=Pronoun"}},
     u"άαέεήηίιόούυώωϊιϋυΐϊΰϋ"},
    {Russian,
     {{u"ёлка", u"ёлка", u"PartOfSpeech=Noun|Number=Singular"},
      {u"ёлка", u"ёлки", u"PartOfSpeech=Noun|Number=Plural"},
      {u"лёд", u"лёд", u"PartOfSpeech=Noun|Case=Nominative"},
      {u"лёд", u"льда", u"PartOfSpeech=Noun|Case=Genitive"},
      {u"всё", u"всё", u"PartOfSpeech=Pronoun|Number=Singular"},
      {u"весь", u"весь", u"PartOfSpeech=Pronoun|Number=Singular"},
      {u"весь", u"все", u"PartOfSpeech=Pronoun|Number=Plural"},
      {u"йод", u"йод", u"PartOfSpeech=Noun|Case=Nominative"}},
     u"ёейи",
     u"ёе"},
};

/// The names in alphabetical order, between blanks.
std::string Join(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

/// "Noun Plural" for "PartOfSpeech=Noun|Number=Plural".
std::string NamesOf(std::u16string_view value)
{
    std::set<std::string> names;
    // The bound includes value.size() so that the last pair can end the loop by setting start past
    // it. For "PartOfSpeech=Noun|Number=Plural", 31 letters long, the bar is at 17: the pairs
    // start at 0 and 18, and then start is 32.
    for (std::size_t start = 0; start <= value.size();) {
        // Without a further bar find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(value.find(u'|', start), value.size());
        const std::u16string_view pair = value.substr(start, end - start);
        // Without an equals sign npos + 1 wraps to 0, and the whole pair is taken as the name.
        names.insert(ToUtf8(pair.substr(pair.find(u'=') + 1)));
        start = end + 1;
    }
    return Join(names);
}

/// The letter that follows `letter` in a text of pairs; the letter itself when no pair begins with it.
char16_t Unaccented(char16_t letter, std::u16string_view pairs)
{
    // Steps by two, so that only the first letter of a pair is looked up. A replacement may keep
    // another mark: ΐ gives ϊ, and ϊ has its own pair that gives ι. Each letter must be a single
    // char16_t, as a combining mark would shift the pairs.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == letter) {
            return pairs[i + 1];
        }
    }
    return letter;
}

/// The rows that the word spells, each letter as written or with an optional accent left out.
TReadings ExpectedReadings(const CAccentFixture& fixture, std::u16string_view word)
{
    TReadings readings;
    for (const TestKit::CLexiconRow& row : fixture.rows) {
        // The comparison goes one way: the form's letter may lose its accent, the word's may not
        // gain one. In Russian "все" fits both всё and все and reads as "весь: Plural Pronoun" and
        // "всё: Pronoun Singular", while "всё" reads only as the latter.
        const bool spells =
            row.form.size() == word.size() && std::ranges::equal(row.form, word, [&](auto a, auto b) {
                return a == b || Unaccented(a, fixture.optional) == b;
            });
        if (spells) {
            readings.insert(ToUtf8(row.lemma) + ": " + NamesOf(row.value));
        }
    }
    return readings;
}

// Turns the analyser's answer into the texts that ExpectedReadings makes from the rows. Both go
// through Join, so neither the order of the categories nor that of the forms matters, and equal
// readings merge.
TReadings Readings(const ILanguageProcessor& processor, std::u16string_view word)
{
    TFormArray forms;
    processor.Analyse(word, {}, forms);
    TReadings readings;
    for (const auto& form : forms) {
        // One form can hold several grammar values. "città" is singular and plural, and gives two
        // readings whether the analyser returns one form or two.
        for (int variant = 0; variant < form->GetVariantCount(); ++variant) {
            const Vexo::CPtr<IGrammarValue> value = form->GetGrammarValue(variant);
            std::set<std::string> names;
            for (int category = 0; category < value->GetCategoriesCount(); ++category) {
                if (const std::string name = ToUtf8(value->GetValueName(category)); !name.empty()) {
                    names.insert(name);
                }
            }
            readings.insert(ToUtf8(form->GetLemmaText()) + ": " + Join(names));
        }
    }
    return readings;
}

/// Every spelling of a form with one of its accents left out that is not itself a form.
std::vector<std::u16string> Misspellings(const CAccentFixture& fixture)
{
    std::set<std::u16string_view> forms;
    for (const TestKit::CLexiconRow& row : fixture.rows) {
        forms.insert(row.form);
    }
    std::vector<std::u16string> misspellings;
    for (const std::u16string_view form : forms) {
        // One letter is changed at a time: "élève" gives "elève" and "éleve" but not "eleve". Two
        // forms can give the same spelling, as avó and avô both give "avo", and then it is in the
        // list twice.
        for (std::size_t i = 0; i < form.size(); ++i) {
            std::u16string spelling(form);
            spelling[i] = Unaccented(form[i], fixture.accents);
            // Letters without a pair give the form back and are passed over. So are spellings that
            // are forms themselves: "où" would give "ou". The Russian "елка" stays in the list,
            // since it is no row although it reads as ёлка.
            if (spelling[i] != form[i] && !forms.contains(spelling)) {
                misspellings.push_back(spelling);
            }
        }
    }
    return misspellings;
}

// Each fixture becomes a language of its own rows, and both the word check and the analysis must
// agree with ExpectedReadings on the forms and on the misspellings.
TEST(Accents, AFormReadsAsItselfAndAWordWithoutARequiredAccentAsNothing)
{
    for (const CAccentFixture& fixture : Fixtures) {
        SCOPED_TRACE(testing::Message() << "language " << fixture.language);
        TestKit::CLexicon lexicon;
        for (const TestKit::CLexiconRow& row : fixture.rows) {
            lexicon.Add(row);
        }
        const CTestLanguage language(fixture.language, lexicon);
        for (const TestKit::CLexiconRow& row : fixture.rows) {
            EXPECT_EQ(language->CheckWord(row.form).status, TWordStatus::Known) << ToUtf8(row.form);
            EXPECT_EQ(Readings(*language, row.form), ExpectedReadings(fixture, row.form)) << ToUtf8(row.form);
        }
        const std::vector<std::u16string> misspellings = Misspellings(fixture);
        // Pairs that match no letter of the rows would leave the loop below with nothing to check.
        ASSERT_FALSE(misspellings.empty());
        for (const std::u16string& word : misspellings) {
            // Empty where no accent is optional, since a misspelling is never a form. Of the
            // Russian ones "елка" is still Known, by the pair of ё and е, but "иод" is Unknown,
            // because й and и are not an optional pair.
            const TReadings expected = ExpectedReadings(fixture, word);
            EXPECT_EQ(language->CheckWord(word).status,
                      expected.empty() ? TWordStatus::Unknown : TWordStatus::Known)
                << ToUtf8(word);
            EXPECT_EQ(Readings(*language, word), expected) << ToUtf8(word);
        }
    }
}

// Capitals alone excuse no lost accent in Spanish and French. In Greek a word all in capitals does
// without the stress mark but keeps the two dots: ΠΡΟΪΟΝ is found, ΠΡΟΙΟΝ is not, and neither is
// Γατα with its one capital. The Russian words pass because е may stand for ё, in capitals too.
TEST(Accents, CapitalsKeepTheirAccentsButInGreek)
{
    const CAccentFixture& spanish = Fixtures[0];
    const CAccentFixture& french = Fixtures[3];
    const CAccentFixture& greek = Fixtures[4];
    const CAccentFixture& russian = Fixtures[5];
    // A word, and the lemma it must lead to; an empty lemma means that the word is unknown. Words
    // of one fixture stand together, so each language is built once.
    const std::tuple<const CAccentFixture*, std::u16string_view, std::u16string_view> cases[] = {
        {&spanish, u"ÁRBOL", u"árbol"}, {&spanish, u"Árbol", u"árbol"}, {&spanish, u"ARBOL", u""},
        {&spanish, u"Arbol", u""},      {&spanish, u"CANCION", u""},    {&french, u"ÉCOLE", u"école"},
        {&french, u"ECOLE", u""},       {&french, u"Ecole", u""},       {&french, u"NAIF", u""},
        {&greek, u"ΓΑΤΑ", u"γάτα"},     {&greek, u"ΠΡΟΪΟΝ", u"προϊόν"}, {&greek, u"ΠΡΟΙΟΝ", u""},
        {&greek, u"Γατα", u""},         {&greek, u"ΩΡΑ", u"ώρα"},       {&greek, u"Ώρα", u"ώρα"},
        {&greek, u"Ωρα", u""},          {&russian, u"ЕЛКА", u"ёлка"},   {&russian, u"Елка", u"ёлка"},
    };
    const CAccentFixture* opened = nullptr;
    std::optional<CTestLanguage> language;
    for (const auto& [fixture, word, lemma] : cases) {
        if (fixture != opened) {
            TestKit::CLexicon lexicon;
            for (const TestKit::CLexiconRow& row : fixture->rows) {
                lexicon.Add(row);
            }
            language.emplace(fixture->language, lexicon);
            opened = fixture;
        }
        TLexemeArray lexemes;
        (*language)->Lemmatize(word, {}, lexemes);
        std::set<std::string> lemmas;
        for (const auto& lexeme : lexemes) {
            lemmas.insert(ToUtf8(lexeme->GetLemmaText()));
        }
        // The whole set is compared, so an additional lemma fails as well as a missing one.
        EXPECT_EQ(lemmas, lemma.empty() ? std::set<std::string>{} : std::set{ToUtf8(lemma)}) << ToUtf8(word);
        EXPECT_EQ((*language)->CheckWord(word).status,
                  lemma.empty() ? TWordStatus::Unknown : TWordStatus::Known)
            << ToUtf8(word);
    }
}

TEST(Accents, TheUsualDataOfALanguageRestoresALostAccentOnTheFirstLetter)
{
    // Two edits inside "albor" and "ardor" are found before one of the first letter, and fill a request for
    // one.
    constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";
    // Each request below asks for one suggestion, so the accented word must come first, not just
    // be among the answers.
    const CTestLanguage spanish(Spanish,
                                {{u"árbol", u"árbol", Noun},
                                 {u"albor", u"albor", Noun},
                                 {u"ardor", u"ardor", Noun},
                                 {u"ámbito", u"ámbito", Noun},
                                 {u"ambos", u"ambos", Noun}},
                                TestKit::GetUsualOptions(Spanish));
    // The count of edits alone does not rank the answers: from "ecole", école is one changed
    // letter away and encole one added letter.
    const CTestLanguage french(French,
                               {{u"école", u"école", Noun},
                                {u"écale", u"écale", Noun},
                                {u"encole", u"encole", Noun},
                                {u"âge", u"âge", Noun},
                                {u"adage", u"adage", Noun},
                                {u"aigre", u"aigre", Noun}},
                               TestKit::GetUsualOptions(French));
    // A known word such as "ardor" comes back as itself, and the suggestion follows the capitals
    // of the request: ECOLE gives ÉCOLE, accent included.
    const std::tuple<const CTestLanguage*, std::u16string_view, std::u16string_view> cases[] = {
        {&spanish, u"arbol", u"árbol"}, {&spanish, u"Arbol", u"Árbol"}, {&spanish, u"ambito", u"ámbito"},
        {&spanish, u"ardor", u"ardor"}, {&french, u"ecole", u"école"},  {&french, u"ECOLE", u"ÉCOLE"},
        {&french, u"age", u"âge"},
    };
    for (const auto& [language, word, suggestion] : cases) {
        TStringArray suggestions;
        (*language)->SuggestWords(word, {}, 1, suggestions);
        // Stops the test before suggestions[0] is read from an empty list.
        ASSERT_EQ(suggestions.Size(), 1) << ToUtf8(word);
        EXPECT_EQ(suggestions[0], suggestion) << ToUtf8(word);
    }
}

} // namespace
} // namespace Morphology
