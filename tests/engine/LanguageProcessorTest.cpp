/*
 * Runs CLanguageProcessor directly, without a session, on small lexicons compiled into a temporary
 * folder. Compile writes the language, with a callback through which a test can alter the file,
 * and Open turns the path into a processor over fresh language data. The tests then show which
 * source answers a query: dictionary, trie, guesses or trigrams. Inputs are chosen so that the
 * sources would disagree, and result arrays are reused or filled beforehand so that leftovers
 * would be seen.
 */
#include "engine/LanguageProcessor.h"

#include "testkit/LanguageFileWriter.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <set>

using namespace Morphology;
using testing::ElementsAre;
using TestKit::CLanguageFileWriter;
namespace Languages = Ulmar::Languages;

namespace {

constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";

Vexo::CPtr<ILanguageProcessor> Open(TLanguageId language, std::u16string_view path)
{
    // The data is passed by reference and the pointer made here ends with the statement, so the
    // data lives on only through what the processor itself holds.
    return Vexo::MakePtr<CLanguageProcessor>(*Vexo::MakePtr<CLanguageData>(language, u"", path), language);
}

Vexo::CPtr<ILanguageProcessor> Compile(TLanguageId language, const TestKit::CLexicon& lexicon,
                                       std::function<void(CLanguageFileWriter&)> extendFile = {})
{
    // Destroyed when the function returns. The processor is therefore opened within the return
    // statement, while the folder object still exists, and the caller uses it afterwards.
    const CTestFolder folder;
    TestKit::CCompilerOptions options;
    options.extendFile = std::move(extendFile);
    return Open(language, TestKit::WriteLanguage(folder.Path(), language, lexicon, options));
}

std::vector<int> FindPrefixes(const ILanguageProcessor& language, std::u16string_view text)
{
    // The -1 must be gone from the answer, even an empty one, so a call that appends to the array
    // or leaves it untouched fails the test.
    Vexo::CArray<int> lengths{-1};
    language.FindDictionaryPrefixes(text, {}, lengths);
    return {lengths.begin(), lengths.end()};
}

TEST(LanguageProcessor, WordsOfOneToEightyLettersHaveResultsAndOthersEmptyTheArrays)
{
    const std::u16string longest(80, u'a');
    const auto english = Compile(Languages::English, {{longest, longest, Noun}, {u"cat", u"cat", Noun}});
    TFormArray forms[2];
    TLexemeArray lexemes[4];
    // Accepted and refused words alternate. The 81 letters come after a word with results, and the
    // empty word comes after cat, so the refused ones have to clear arrays that are already full.
    for (const std::u16string& word : {longest, longest + u"a", std::u16string(u"cat"), std::u16string()}) {
        english->Analyse(word, {}, forms[0]);
        english->PseudoAnalyse(word, {}, forms[1]);
        english->Lemmatize(word, {}, lexemes[0]);
        english->GetLexemes(word, {}, lexemes[1]);
        english->GetLexemesWithGrammarValue(word, nullptr, {}, lexemes[2]);
        // PseudoLemmatize appends, so without this the lexemes of the word before would still be
        // counted.
        lexemes[3].DeleteAll();
        english->PseudoLemmatize(word, {}, lexemes[3]);

        const bool isAnalysed = !word.empty() && word.size() <= longest.size();
        const auto sizeMatches = [&](const auto& array) { return (array.Size() > 0) == isAnalysed; };
        EXPECT_TRUE(std::ranges::all_of(forms, sizeMatches)) << word.size();
        EXPECT_TRUE(std::ranges::all_of(lexemes, sizeMatches)) << word.size();
    }
}

TEST(LanguageProcessor, PrefixesComeFromTheTrieUnlessAJapaneseWordHasKana)
{
    // The trie has other words than the dictionary, so that an answer shows its source.
    const auto addTrie = [](CLanguageFileWriter& file) {
        file.AddTrieWord(u"ねこ山", 0);
        file.AddTrieWord(u"山川", 0);
    };
    const TestKit::CLexicon lexicon{{u"ねこ", u"ねこ", Noun}, {u"山", u"山", Noun}};
    const auto withTrie = Compile(Languages::Japanese, lexicon, addTrie);
    // The trie knows the first two characters as a word, while the dictionary knows only the first
    // and would give 1.
    EXPECT_THAT(FindPrefixes(*withTrie, u"山川山"), ElementsAre(2));
    // Kana sends the query to the dictionary, which finds the two characters of ねこ. The trie would
    // have given 3 for the whole text.
    EXPECT_THAT(FindPrefixes(*withTrie, u"ねこ山"), ElementsAre(2));

    const auto withoutTrie = Compile(Languages::Japanese, lexicon, [](CLanguageFileWriter& file) {
        // With an empty trie part the same text as above gets the dictionary's answer, 1 and no
        // longer 2.
        file.SetPart(TLanguageDataPart::StateMachineTrie, {});
    });
    EXPECT_THAT(FindPrefixes(*withoutTrie, u"山川山"), ElementsAre(1));
}

TEST(LanguageProcessor, TrigramsDropTheGuessesOfAPartOfSpeechThatIsNotWrittenSo)
{
    // These must equal the numbers that the compiled model gives to the two parts of speech, as
    // they are compared with GetPartOfSpeech and with value 0 of a lexeme.
    constexpr int NounIndex = 2;
    constexpr int VerbIndex = 3;
    const TestKit::CLexicon lexicon{{u"cat", u"cat", Noun}, {u"sit", u"sit", u"PartOfSpeech=Verb"}};
    const auto english = Compile(Languages::English, lexicon, [](CLanguageFileWriter& file) {
        TestKit::CTrigramWriter trigrams;
        // The trigrams know blit as a verb and have no noun at all, so the filter has a reason to
        // drop the noun guesses.
        trigrams.AddWord(u"blit", VerbIndex);
        file.SetTrigrams(trigrams);
    });
    const auto guessPartsOfSpeech = [&](TAnalysisFlags flags) {
        TFormArray forms;
        english->PseudoAnalyse(u"blit", flags, forms);
        TLexemeArray lexemes;
        english->PseudoLemmatize(u"blit", flags, lexemes);
        // Forms and lexemes go into one set, so a noun that slipped through either call would
        // spoil the filtered result.
        std::set<int> found;
        for (const auto& form : forms) {
            found.insert(form->GetPartOfSpeech());
        }
        for (const auto& lexeme : lexemes) {
            found.insert(lexeme->GetGrammarValue()->GetValue(0));
        }
        return found;
    };
    EXPECT_TRUE(english->HasTrigrams());
    EXPECT_THAT(guessPartsOfSpeech({}), testing::IsSupersetOf({NounIndex, VerbIndex}));
    EXPECT_THAT(guessPartsOfSpeech(TAnalysisFlag::FilterGuessesByTrigrams), ElementsAre(VerbIndex));

    // Guessed lexemes are appended, and the filter leaves the earlier ones alone.
    TLexemeArray lexemes;
    english->Lemmatize(u"cat", {}, lexemes);
    english->PseudoLemmatize(u"blit", TAnalysisFlag::FilterGuessesByTrigrams, lexemes);
    // One dictionary lexeme and one guess. Since cat is a noun, a filter run over the whole array
    // would have been able to remove it.
    ASSERT_EQ(lexemes.Size(), 2);
    EXPECT_EQ(lexemes[0]->GetLemmaText(), u"cat");
}

// Queries about words answer with unknown or with nothing, while queries about grammar raise an
// internal error.
TEST(LanguageProcessor, ALanguageWithoutAFileHasNeitherWordsNorGrammar)
{
    const auto empty = Open(Languages::English, u"");
    EXPECT_EQ(empty->GetCapabilities(), TLanguageCapabilities(TLanguageCapability::UserDictionaryOnly));
    EXPECT_EQ(empty->GetDictionaryPath(), u"");
    EXPECT_EQ(empty->CheckWord(u"cat").status, TWordStatus::Unknown);
    EXPECT_THAT(FindPrefixes(*empty, u"cat"), ElementsAre());
    EXPECT_FALSE(empty->HasTrigrams());
    EXPECT_INTERNAL_ERROR(empty->GetCategoryCount());
    EXPECT_INTERNAL_ERROR(empty->CreateGrammemeSet());
}

} // namespace
