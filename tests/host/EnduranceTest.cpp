// These show most under the sanitizers: races in the first, leaks in the second.
#include "tests/host/Host.h"
#include "tests/support/Recognition.h"
#include "userdict/WordListIterator.h"

#include <functional>
#include <thread>

using namespace Morphology;
using testing::Contains;
using testing::ElementsAre;
using Ulmar::Languages::English;

namespace {

using CEnduranceTest = CHostTest;

// Expects "blorf" to be in the user dictionary already, so a caller has to add it first. The
// compound joins a word of the standard dictionary to that user word.
void Analyse(const ILanguageProcessor& language)
{
    EXPECT_THAT(Lemmas(language, u"mice"), ElementsAre("mouse"));
    EXPECT_THAT(Lemmas(language, u"blorf"), ElementsAre("blorf"));
    EXPECT_EQ(language.CheckWord(u"cat-blorf").status, TWordStatus::Known);
}

// Each of the two calls must find a word from a different source: the user's "blorf" and the
// standard "mouse".
void Suggest(const ILanguageProcessor& language)
{
    TStringArray suggestions;
    language.SuggestWords(u"blorff", {}, 5, suggestions);
    EXPECT_THAT(Texts(suggestions), Contains("blorf"));
    language.GetSuggestions(u"mouce", {}, 5, suggestions);
    EXPECT_THAT(Texts(suggestions), Contains("mouse"));
}

void Recognise(const Vexo::CPtr<ILanguageProcessor>& language)
{
    const CRecognitionClient client{Vexo::CreateObject<IRecognitionRequestProcessor>(RecognitionObjectName),
                                    {language}};
    // The pattern also allows "hlorf", which is no known word and so must not appear.
    EXPECT_THAT(client.Match({u"[bh]lorf"}).Lines(), ElementsAre("0 blorf"));
    EXPECT_FALSE(language->CreateMachine(0)->CreateInitialState()->CanEnd());
}

// Tries again for as long as another user of the dictionary file keeps it from being opened for
// the change. A file error with another cause fails the test and ends the loop.
void AddWord(ILanguageProcessor& language, std::u16string_view word)
{
    CWordListIterator words({CUserWord{word}});
    for (;;) {
        try {
            return language.AddWords(words, TConversionOption::AsWritten);
        } catch (const Vexo::CFileException& error) {
            ASSERT_EQ(error.GetCause(), Vexo::TFileCause::SharingViolation);
        }
    }
}

TEST_F(CEnduranceTest, EveryKindOfWorkRunsAtOnceOnSharedProcessors)
{
    constexpr int EditCount = 12;
    const auto shared = Open(English);
    AddWord(*shared, u"blorf");

    const std::function<void()> chores[] = {
        [&] { Analyse(*shared); },
        [&] { Analyse(*Open(English)); },
        [&] { Suggest(*shared); },
        [&] { Recognise(shared); },
        [&] {
            shared->ReloadUserDictionary();
            engine->ReloadUserDictionaries();
        },
        [&] { engine->ClearCaches(); },
    };
    {
        // Leaving this block destroys the threads, which asks each one to stop and waits for it.
        // The chores are declared outside, so they outlive the threads that refer to them.
        std::vector<std::jthread> threads;
        for (const auto& chore : chores) {
            threads.emplace_back([&chore](const std::stop_token& stop) {
                // The stop is checked after the work, so each chore runs at least once even if the
                // edits finish early.
                do {
                    chore();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                } while (!stop.stop_requested());
            });
        }
        for (int i = 0; i < EditCount; ++i) {
            // Even numbers go through the shared processor and odd ones through one opened on the
            // spot, so the writers of the same dictionary vary.
            AddWord(*(i % 2 == 0 ? shared : Open(English)), u"word" + Vexo::UnicodeStr(i));
        }
    }
    // Takes in the words that were written through other processors.
    shared->ReloadUserDictionary();
    for (int i = 0; i < EditCount; ++i) {
        EXPECT_EQ(shared->CheckWord(u"word" + Vexo::UnicodeStr(i)).status, TWordStatus::Known) << i;
    }
}

TEST_F(CEnduranceTest, AHundredLoadsLeaveNoFileOpenOrMapped)
{
    // Counts open descriptors and mapped lines that name a language file. The stream and the
    // directory iterator used for counting are included each time, so they cancel out in a
    // comparison.
    const auto countResources = [] {
        std::ifstream maps("/proc/self/maps");
        ptrdiff_t count = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
        for (std::string line; std::getline(maps, line);) {
            count += line.find(".ky") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    const ptrdiff_t before = countResources();
    AddWord(*Open(English), u"blorf");
    for (int i = 0; i < 100; ++i) {
        Load();
        engine->SetUserDictionaryFolder(folder.Path());
        Analyse(*Open(English));
        Suggest(*Open(English));
        Recognise(Open(English));
    }
    // Shows that the count does notice files in use; otherwise the equality below could hold for
    // nothing.
    ASSERT_GT(countResources(), before);
    engine = nullptr;
    module.reset();
    EXPECT_EQ(countResources(), before);
}

} // namespace
