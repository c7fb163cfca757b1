/*
 * Runs edits against a user dictionary file and checks that each one reaches the file, keeps the
 * words it should and fails without harm. Most tests edit through one processor and look at the
 * result through another, so that they judge what was saved and not what the editing processor
 * remembers. The fixture's languageId and dataPath are shared state: a test that wants another
 * language or model changes them before it calls Open. Helpers supply a random comparison with a
 * set, a guessed lexeme and a language with inflected user words.
 */
#include "base/Identifiers.h"
#include "testkit/OldDictionaryWriter.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "testkit/model/GRules.h"
#include "testkit/model/ModelWriter.h"
#include "tests/userdict/Store.h"

#include <random>
#include <thread>

namespace Morphology {
namespace {

using enum TExtDictionaryAccessMode;
using testing::ElementsAre;

class CEditTest : public CStoreTest {
protected:
    // Applies the same 30 edits to the dictionary and to a std::set, and compares the two after
    // each. The letters are strings rather than chars, so a letter of several UTF-8 bytes is
    // picked whole.
    void ExpectRandomEditsToMatchASet(const std::vector<std::string>& letters)
    {
        // The fixed seed repeats the edits in each run, so the step number in a failure message
        // can be reached again.
        std::mt19937 random(7);
        const auto language = Open();
        std::set<std::string> expected;
        for (int step = 1; step <= 30; step++) {
            TWordSet words;
            while (words.size() < 12) {
                std::string word;
                for (size_t length = 1 + random() % 3; length > 0; length--) {
                    word += letters[random() % letters.size()];
                }
                words.insert(word);
            }
            // Steps 13 and 26 clear everything; the steps after them show that a cleared
            // dictionary still takes edits.
            if (step % 13 == 0) {
                language->ClearUserDictionary();
                expected.clear();
            } else if (random() % 3 == 0) {
                // Twelve random words would seldom hit stored ones, so up to five known words join
                // them. The rest are mostly absent from the dictionary, and removing them must
                // change nothing.
                std::sample(expected.begin(), expected.end(), std::inserter(words, words.end()), 5, random);
                language->RemoveWordForms(*WordsOf(words));
                // The comparison is exact, so removing "a" must leave "A" stored.
                std::erase_if(expected, [&](const std::string& word) { return words.contains(word); });
            } else {
                AddTo(*language, words);
                expected.insert(words.begin(), words.end());
            }
            const TWordSet set(expected.begin(), expected.end());
            ASSERT_EQ(ListWords(*language), set) << step;
            // A second process opens the dictionary afresh and exits with 0 only if it lists the
            // same words, which a change held just in the memory of this processor could not
            // achieve.
            ASSERT_EQ(WaitFor(StartProcess([&] { return ListWords(*Open()) == set ? 0 : 1; })), 0) << step;
        }
    }

    static TLexemeArray LexemesOf(const ILanguageProcessor& language, std::u16string_view word)
    {
        TLexemeArray lexemes;
        language.GetLexemes(word, {}, lexemes);
        return lexemes;
    }

    /// The guess whose forms need the most stems.
    static TLexemeArray GuessBlorfy(const ILanguageProcessor& language)
    {
        TLexemeArray guesses;
        language.PseudoLemmatize(u"blorfied", {}, guesses);
        TLexemeArray chosen;
        for (const auto& guess : guesses) {
            // The first guess with this lemma wins, so the order of the guesses matters. The
            // result holds one lexeme at most and is empty if no guess fits.
            if (guess->GetLemmaText() == u"blorfy" && chosen.IsEmpty()) {
                chosen.Add(guess);
            }
        }
        return chosen;
    }

    /// A language whose user words must end in "a", which gives way to other endings and to a second stem.
    void UseLanguageWithInflectedUserWords()
    {
        TestKit::CCompilerOptions options;
        options.extendModel = [](TestKit::CModelWriter& model) {
            using namespace TestKit::GRules;
            // From "Blorfa" the first rule cuts to "Blorf" and gives the singular "Blorfa"; the
            // second makes the stem "Blorfo" and the plural "Blorfos". The second is marked as
            // having no lemma, so "Blorfos" still leads back to "Blorfa". A word such as "blorf"
            // fits neither rule.
            model.SetUserWordParadigm(
                model.AddParadigm({.name = u"User",
                                   .value = u"Noun",
                                   .rules = {{.rule = CutEnding(u"a"), .inflexions = {{u"a", u"Singular"}}},
                                             {.rule = ReplaceEnding(u"a", u"o"),
                                              .inflexions = {{u"s", u"Plural"}},
                                              .lemmaPosition = TestKit::NoLemma}}}));
        };
        // This replaces dataPath, so a test that needs the former model again has to keep the old
        // path before the call.
        dataPath = TestKit::WriteLanguage(folder.Path(), languageId,
                                          {{u"cat", u"cat", u"PartOfSpeech=Noun|Number=Singular"},
                                           {u"cat", u"cats", u"PartOfSpeech=Noun|Number=Plural"}},
                                          options);
    }
};

// Collects the reasons in the order of the calls. With goesOn set to false it asks AddWords to
// stop at the first rejected word.
struct CRejections final : IRejectedWordCallback {
    bool goesOn = true;
    std::vector<TRejectionReason> reasons;

    bool OnRejectedWord(const CUserWord& /*word*/, TRejectionReason reason) override
    {
        reasons.push_back(reason);
        return goesOn;
    }
};

TEST_F(CEditTest, RandomEditsOfAnArchiveMatchASet)
{
    ExpectRandomEditsToMatchASet({"a", "A", "b", "B", "é", "É", "1", "-", "ß"});
    EXPECT_EQ(GetDictionaryFileKind(path), TDictionaryFileKind::Archive);
}

TEST_F(CEditTest, RandomEditsOfACompiledFileMatchASet)
{
    // Starting from an empty compiled file matters: without a file, the first edit would create an
    // archive.
    Build({}, TUserDictionaryForm::Compiled);
    ExpectRandomEditsToMatchASet({"a", "A", "b", "B", " ", "'"});
    EXPECT_EQ(GetDictionaryFileKind(path), TDictionaryFileKind::Compiled);
}

TEST_F(CEditTest, RandomEditsOfKoreanWithoutAModelMatchASet)
{
    languageId = Ulmar::Languages::Korean;
    dataPath = u"";
    ExpectRandomEditsToMatchASet({"한", "국", "어", "a", "A"});
}

TEST_F(CEditTest, OddWordsSurviveEveryRewrite)
{
    const auto language = Open();
    // One final full stop is dropped on the way in: "etc.." is listed as "etc." and "U.S." as
    // "U.S". The count of seven below shows that no word was lost or merged.
    AddTo(*language, {"etc..", "U.S.", "İZMİR", "STRAẞE", "ΟΔΟΣ.", "new York", "ǅa"});
    const TWordSet first = ListWords(*language);
    EXPECT_THAT(first, testing::IsSupersetOf({"etc.", "U.S", "ΟΔΟΣ", "new York"}));
    EXPECT_EQ(first.size(), 7U);
    // Each of these adds saves the dictionary again, so a word altered a little by every save
    // would show up as a difference from the first list.
    AddTo(*language, {"x"});
    AddTo(*language, {"y"});
    EXPECT_EQ(ListWords(*Open()), With(first, {"x", "y"}));
    language->RemoveWordForms(*WordsOf(first));
    EXPECT_EQ(ListWords(*language), (TWordSet{"x", "y"}));
}

TEST_F(CEditTest, AWordHasOneRecordForEachConfidenceClass)
{
    Build({}, TUserDictionaryForm::Compiled);
    const auto language = Open();
    // Four adds leave two records. The second 97 adds none, and as three different values make
    // only two records, a class covers a range of confidences.
    for (const int confidence : {97, 97, 100, 12}) {
        language->AddWords(*WordsOf({"blorf"}, confidence), TConversionOption::AsWritten, nullptr);
    }
    EXPECT_EQ(ListWords(*language), (TWordSet{"blorf", "blorf"}));
    // The removal names no class, and both records have to go.
    language->RemoveWordForms(*WordsOf({"blorf"}));
    EXPECT_EQ(ListWords(*language), TWordSet{});
}

TEST_F(CEditTest, TheOptionOfAnArchiveDecidesTheLetterCase)
{
    Build({"blorf"}, TUserDictionaryForm::Archive, TConversionOption::ExplicitLowerCase);
    TFormArray forms;
    Open()->Analyse(u"blorf", {}, forms);
    ASSERT_EQ(forms.Size(), 1);
    EXPECT_EQ(forms[0]->GetCaseMode(), TCaseMode::Explicit);

    Build({"NATO", "Oslo"}, TUserDictionaryForm::Archive, TConversionOption::AlsoLowerCase);
    // The option given when the archive was built applies to later words too: "iPod" also gets
    // "ipod", as "NATO" got "nato". "Oslo", with only its first letter a capital, gets no second
    // entry.
    AddTo(*Open(), {"iPod"});
    EXPECT_EQ(ListWords(*Open()), (TWordSet{"NATO", "nato", "Oslo", "iPod", "ipod"}));
    Open()->RemoveWordForms(*WordsOf({"iPod", "ipod"}));
    EXPECT_EQ(ListWords(*Open()), (TWordSet{"NATO", "nato", "Oslo"}));
}

TEST_F(CEditTest, WordsThatCannotBeStoredAreReportedAndTheOthersKept)
{
    using enum TRejectionReason;
    const std::string longest(40, 'x');
    // The length 3 keeps the null character inside "a\0b"; the plain literal would end before it.
    const TWordSet words{"",       ".", std::string("a\0b", 3), longest, longest + "x", std::string(81, 'y'),
                         "\u064Ez"};
    const auto language = Open();
    CRejections rejections;
    rejections.goesOn = false;
    // The first word is acceptable and the second, with 41 letters, is not. As the callback stops
    // the call, not even "a" may be saved, and clearing a dictionary that has no file must not
    // create one.
    language->AddWords(*WordsOf({"a", "b" + longest}), TConversionOption::AsWritten, &rejections);
    language->ClearUserDictionary();
    EXPECT_FALSE(Vexo::FileSystem::AccessFile(path));

    // The assignment also sets goesOn back to true, so the next call runs through all the words.
    rejections = {};
    language->AddWords(*WordsOf(words), TConversionOption::AsWritten, &rejections);
    // The reasons follow the byte order of the words: the empty one, ".", "a\0b", then 41 and 81
    // letters, and last the word starting with U+064E. The word of exactly 40 letters falls
    // between them and is accepted.
    EXPECT_THAT(rejections.reasons, ElementsAre(Unusable, Unusable, Unusable, TooLong, TooLong, Unusable));
    EXPECT_EQ(ListWords(*language), TWordSet{longest});
}

TEST_F(CEditTest, AModelWithoutAParadigmForUserWordsTakesNone)
{
    TestKit::CCompilerOptions options;
    options.extendModel = [](TestKit::CModelWriter& model) {
        model.SetUserWordParadigm(CStemAttributes::NoParadigm);
    };
    dataPath =
        TestKit::WriteLanguage(folder.Path(), languageId, {{u"cat", u"cat", u"PartOfSpeech=Noun"}}, options);
    CRejections rejections;
    Open()->AddWords(*WordsOf({"blorf"}), TConversionOption::AsWritten, &rejections);
    EXPECT_THAT(rejections.reasons, ElementsAre(TRejectionReason::Unusable));
    EXPECT_EQ(ListWords(*Open()), TWordSet{});
}

TEST_F(CEditTest, InflectedUserWordsAreSavedWholeAndRemovedWithAllTheirStems)
{
    UseLanguageWithInflectedUserWords();
    CRejections rejections;
    Open()->AddWords(*WordsOf({"Blorfa", "blorf"}), TConversionOption::AsWritten, &rejections);
    EXPECT_THAT(rejections.reasons, ElementsAre(TRejectionReason::Unusable));
    AddTo(*Open(), {"zorba"});
    EXPECT_EQ(GetDictionaryFileKind(path), TDictionaryFileKind::Archive);

    const auto language = Open();
    // The plural is looked up because it rests on the second stem; finding it proves that more
    // than the lemma's stem was saved.
    ASSERT_EQ(LexemesOf(*language, u"Blorfos").Size(), 1);
    EXPECT_EQ(LexemesOf(*language, u"Blorfos")[0]->GetLemmaText(), u"Blorfa");
    // Naming the lemma has to remove the stem behind "Blorfos" as well.
    language->RemoveWordForms(*WordsOf({"Blorfa", "zorbos"}));
    EXPECT_TRUE(LexemesOf(*language, u"Blorfos").IsEmpty());
    language->RemoveLexemes(LexemesOf(*language, u"zorbos"));
    EXPECT_EQ(ListWords(*language), TWordSet{});
}

TEST_F(CEditTest, EveryFormOfAnAddedLexemeLemmatisesAfterARestart)
{
    const auto language = Open();
    AddTo(*language, {"NATO"});
    const TLexemeArray guess = GuessBlorfy(*language);
    ASSERT_EQ(guess.Size(), 1);
    language->AddLexemes(guess);
    // This lexeme comes from a lookup of an irregular form, not from a guess, and is copied into
    // the user dictionary.
    language->AddLexemes(LexemesOf(*language, u"went"));

    const auto restarted = Open();
    TFormArray forms;
    guess[0]->GetAllForms(forms);
    EXPECT_GT(forms.Size(), 2);
    for (const auto& form : forms) {
        const TLexemeArray found = LexemesOf(*restarted, form->GetText());
        ASSERT_FALSE(found.IsEmpty()) << Vexo::ToUtf8(form->GetText());
        EXPECT_EQ(found[0]->GetLemmaText(), u"blorfy");
    }
    restarted->RemoveLexemes(LexemesOf(*restarted, u"blorfied"));
    // "go" was never added by name but belongs to the lexeme added through "went". The list below
    // has no "went" left, so one form is enough to remove the whole lexeme.
    restarted->RemoveWordForms(*WordsOf({"go"}));
    EXPECT_EQ(ListWords(*restarted), TWordSet{"NATO"});
    restarted->RemoveLexemes(LexemesOf(*restarted, u"NATO"));
    EXPECT_EQ(ListWords(*restarted), TWordSet{});
}

TEST_F(CEditTest, ACompiledFileKeepsItsWordsUnderAnyModel)
{
    Build({"Zorba", "blorf"}, TUserDictionaryForm::Compiled);
    for (const auto mode : {Shared, Exclusive, ReadOnly}) {
        EXPECT_EQ(LexemesOf(*Open(mode), u"blorf").Size(), 1);
    }
    // Two processors take part: one makes the guess, the other stores it, so a lexeme must be
    // usable outside the processor it came from.
    Open()->AddLexemes(GuessBlorfy(*Open()));

    // Empties dataPath and keeps the English path for the end of the test. The edits in between
    // rewrite the file first without language data and then under a model that does not know
    // "blorfied".
    const Vexo::CUnicodeString english = std::exchange(dataPath, u"");
    AddTo(*Open(), {"plain"});
    UseLanguageWithInflectedUserWords();
    EXPECT_TRUE(LexemesOf(*Open(), u"blorfied").IsEmpty());
    Open()->RemoveWordForms(*WordsOf({"blorf"}));

    dataPath = english;
    EXPECT_THAT(ListWords(*Open()), testing::IsSupersetOf({"Zorba", "plain", "blorfy"}));
    // Finding the inflected form again shows that the rewrites kept the stems and their grammar,
    // not only the word list.
    EXPECT_EQ(LexemesOf(*Open(), u"blorfied").Size(), 1);
}

TEST_F(CEditTest, WordsThatTheModelRefusesOutliveItsUpdates)
{
    const Vexo::CUnicodeString english = dataPath;
    UseLanguageWithInflectedUserWords();
    const Vexo::CUnicodeString choosy = dataPath;
    // The choosy model does not show the words it refuses, so they are listed under the English
    // one. The choosy path is put back afterwards because later calls to Open depend on it.
    const auto listInEnglish = [&] {
        dataPath = english;
        const TWordSet words = ListWords(*Open());
        dataPath = choosy;
        return words;
    };
    folder.Write(u"user.kyx",
                 TestKit::WriteOldDictionary(OldFormat::Header422, languageId, {{7, {{.text = u"old"}}}}));
    AddTo(*Open(), {"zorba"});
    EXPECT_EQ(listInEnglish(), (TWordSet{"old", "zorba"}));

    Build({"NATO", "etc..", "zorba", "\u064Ez", std::string(80, 'x')});
    const auto language = Open();
    AddTo(*language, {"blorfa"});
    language->RemoveWordForms(*WordsOf({"zorba"}));
    EXPECT_EQ(listInEnglish(), (TWordSet{"NATO", "etc.", "blorfa"}));

    // Storing a lexeme leaves a compiled file, which must still carry the words that this model
    // cannot use.
    language->AddLexemes(LexemesOf(*language, u"cats"));
    EXPECT_EQ(GetDictionaryFileKind(path), TDictionaryFileKind::Compiled);
    EXPECT_TRUE(LexemesOf(*language, u"NATO").IsEmpty());
    EXPECT_THAT(listInEnglish(), testing::IsSupersetOf({"NATO", "etc."}));

    language->ClearUserDictionary();
    EXPECT_EQ(listInEnglish(), TWordSet{});
}

TEST_F(CEditTest, AnOldFileIsReloadedWhenItChangesAndBecomesAnArchive)
{
    const auto writeOld = [&](std::u16string text) {
        folder.Write(u"user.kyx",
                     TestKit::WriteOldDictionary(OldFormat::Header422, languageId, {{7, {{.text = text}}}}));
    };
    writeOld(u"first");
    const auto language = Open();
    // The file changes behind the open processor. The next add has to read it again first;
    // otherwise "first" would come back and "second" would be lost.
    writeOld(u"second");
    AddTo(*language, {"third"});
    EXPECT_EQ(GetDictionaryFileKind(path), TDictionaryFileKind::Archive);
    EXPECT_EQ(ListWords(*Open()), (TWordSet{"second", "third"}));
}

TEST_F(CEditTest, ADamagedFileIsNeverOverwrittenAndADeletedOneComesBack)
{
    const auto language = Open();
    AddTo(*language, {"blorf"});
    WriteFile(std::string(100, 'x'));
    EXPECT_CHECK_ERROR(Open(), ERR_LC_INVALID_DICTIONARY_FILE);
    // The processor still holds a good copy in memory, yet neither an add nor a clear may write it
    // over a file that cannot be read.
    EXPECT_CHECK_ERROR(AddTo(*language, {"lost"}), ERR_LC_INVALID_DICTIONARY_FILE);
    EXPECT_CHECK_ERROR(language->ClearUserDictionary(), ERR_LC_INVALID_DICTIONARY_FILE);
    EXPECT_EQ(ReadFile(), std::string(100, 'x'));

    Vexo::FileSystem::Remove(path);
    // Reloading while the file is gone keeps the words already loaded, so the next add writes
    // "blorf" back together with "zorb". "lost" is absent because its add failed.
    language->ReloadUserDictionary();
    AddTo(*language, {"zorb"});
    EXPECT_EQ(ListWords(*Open()), (TWordSet{"blorf", "zorb"}));
}

TEST_F(CEditTest, AMissingTemporaryFolderIsNotAMissingDictionary)
{
    const auto language = Open();
    // The file appears only after the processor was opened, so the edit itself has to load these
    // words.
    Build(NumberedWords("w", 25000));
    const std::string before = ReadFile();
    EXPECT_EQ(WaitFor(StartProcess([&] {
                  // The variable is set in the child process, which leaves the other tests their
                  // temporary folder. If the resulting file error were taken for a missing
                  // dictionary, the edit could replace 25000 words with one.
                  setenv("TMPDIR", Vexo::ToUtf8(folder.Path(u"missing")).c_str(), 1);
                  return RaisedFileCause([&] { AddTo(*language, {"x"}); }).has_value() ? 0 : 1;
              })),
              0);
    EXPECT_TRUE(ReadFile() == before);
}

TEST_F(CEditTest, AnEditNeedsAPathAndTheRightToWrite)
{
    EXPECT_INTERNAL_ERROR(AddTo(*Open(ReadOnly), {"blorf"}));
    // Built by hand to have no dictionary path. The mode is Shared, so the lack of a path, not
    // read-only access, must cause the error.
    const auto pathless = Vexo::MakePtr<CLanguageData>(
        languageId, u"", dataPath, std::make_unique<CExtDictionaryManager>(languageId, u"", u"", Shared));
    EXPECT_INTERNAL_ERROR(Vexo::MakePtr<CLanguageProcessor>(*pathless, languageId)->ClearUserDictionary());

    // The language comes from the data file, and an exclusive user leaves no lock file.
    languageId = Ulmar::Languages::None;
    AddTo(*Open(Exclusive), {"blorf"});
    EXPECT_EQ(folder.CountEntries(), 1);
    // With no data file and languageId still None, the language can only come from the user
    // dictionary saved just before.
    dataPath = u"";
    EXPECT_EQ(Open()->GetLanguage(), Ulmar::Languages::English);
}

TEST_F(CEditTest, FormsOutliveTheUpdatesOfOtherThreads)
{
    Build(NumberedWords("w", 1100));
    const auto language = Open();
    language->AddLexemes(GuessBlorfy(*language));
    const auto read = [&](const std::stop_token& stop) {
        TFormArray first;
        // These forms are fetched before most updates and used again after the loop, when the
        // dictionary they came from has been replaced, so they must keep their lexeme alive.
        language->Analyse(u"blorfied", {}, first);
        while (!stop.stop_requested()) {
            TFormArray forms;
            language->Analyse(u"blorfies", {}, forms);
            ASSERT_FALSE(forms.IsEmpty());
            EXPECT_EQ(forms[0]->GetLemmaText(), u"blorfy");
        }
        first[0]->GetLexeme()->GetAllForms(first);
        EXPECT_GT(first.Size(), 2);
    };
    const auto write = [&](const std::string& prefix) {
        for (const std::string& word : NumberedWords(prefix, 5)) {
            AddTo(*language, {word});
            language->ReloadUserDictionary();
        }
    };
    {
        // The order of declaration matters. The writers are destroyed first and joined once their
        // words are added; only then are the readers asked to stop, so they read during all the
        // updates.
        const std::jthread readers[] = {std::jthread(read), std::jthread(read)};
        const std::jthread writers[] = {std::jthread(write, "a"), std::jthread(write, "b")};
    }
    // Both writers edit through the same processor, so a missing word would mean that one update
    // overwrote another.
    EXPECT_THAT(ListWords(*language), testing::IsSupersetOf({"a0", "a4", "b0", "b4"}));
}

} // namespace
} // namespace Morphology
