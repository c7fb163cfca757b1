/*
 * Builds user dictionaries from sets of UTF-8 words, opens language processors on them and runs
 * work in child processes, as shared groundwork for tests. Words travel in through an enumerator
 * and come back out as a multiset, so a comparison ignores their order but still notices a word
 * listed twice. The fixture ties this together: Build or WriteFile puts a dictionary at its path,
 * and Open then makes a processor that reads it.
 */
#pragma once

#include "engine/LanguageProcessor.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"
#include "userdict/ExtensionDictionary.h"
#include "userdict/WordListIterator.h"
#include "userdict/store/ExtDictionaryManager.h"
#include "vexo/io/FileSystem.h"

#include <gmock/gmock.h>

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace Morphology {

/// In UTF-8.
using TWordSet = std::multiset<std::string>;

inline Vexo::CPtr<IEnumWordForms> WordsOf(const TWordSet& texts,
                                          int confidence = CUserWord::DefaultConfidence)
{
    std::vector<CUserWord> words;
    for (const std::string& text : texts) {
        words.push_back({Vexo::FromUtf8(text), confidence});
    }
    return Vexo::MakePtr<CWordListIterator>(words);
}

inline TWordSet NumberedWords(const std::string& prefix, int count)
{
    TWordSet words;
    for (int i = 0; i < count; i++) {
        words.insert(prefix + std::to_string(i));
    }
    return words;
}

// Takes the first set by value, so the caller's set stays as it was. A word in both is kept twice:
// {"a"} with {"a"} gives two entries.
inline TWordSet With(TWordSet words, const TWordSet& more)
{
    words.insert(more.begin(), more.end());
    return words;
}

inline void AddTo(ILanguageProcessor& language, const TWordSet& words)
{
    language.AddWords(*WordsOf(words), TConversionOption::AsWritten);
}

inline TWordSet ListWords(const ILanguageProcessor& language)
{
    TWordSet words;
    const auto enumerator = language.CreateUserDictionaryEnumerator();
    for (CUserWord word; enumerator->GetNext(word);) {
        words.insert(Vexo::ToUtf8(word.word));
    }
    return words;
}

/// Runs `work` in a new process, whose exit status is what it returns.
template<class TWork>
pid_t StartProcess(TWork work)
{
    constexpr int UncaughtError = 99;
    const pid_t child = fork();
    Vexo::Assert(child >= 0);
    // The child must end here through _exit. Returning would let it run the rest of the test as a
    // second copy, and its destructors would remove folders the parent still uses.
    if (child == 0) {
        try {
            _exit(work());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(UncaughtError);
        }
    }
    return child;
}

/// The exit status, or the negated number of the signal that killed it.
inline int WaitFor(pid_t child)
{
    int status = 0;
    Vexo::Assert(waitpid(child, &status, 0) == child);
    // An exit status of 3 gives 3, while death by signal 9 gives -9, so a crash can't be mistaken
    // for a status that the work returned.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// One user dictionary and a cache folder. Processors that `Open` makes share nothing but these files.
class CStoreTest : public testing::Test {
protected:
    // Must stay ahead of the path, whose initializer calls it: members are initialized in the
    // order of their declaration.
    CTestFolder folder;
    CTestFolder cache;
    const Vexo::CUnicodeString path = folder.Path(u"user.kyx");
    TLanguageId languageId = Ulmar::Languages::English;
    /// Empty for a language without a model.
    Vexo::CUnicodeString dataPath = Vexo::FromUtf8(SAMPLE_LANGUAGES_FOLDER "/English.kyz");

    Vexo::CPtr<CLanguageProcessor>
    Open(TExtDictionaryAccessMode mode = TExtDictionaryAccessMode::Shared) const
    {
        const auto data = Vexo::MakePtr<CLanguageData>(
            languageId, u"", dataPath,
            std::make_unique<CExtDictionaryManager>(languageId, path, cache.Path(), mode));
        return Vexo::MakePtr<CLanguageProcessor>(*data, data->GetLanguage());
    }

    void Build(const TWordSet& words, TUserDictionaryForm form = TUserDictionaryForm::Archive,
               TConversionOption option = TConversionOption::AsWritten) const
    {
        CreateUserDictionaryFile(languageId, option, *WordsOf(words), path, form);
    }

    std::string ReadFile() const { return folder.Read(u"user.kyx"); }
    /// By a rename, as a file that may be mapped must be.
    void WriteFile(std::string_view bytes) const
    {
        // Writing over the old file in place would change or cut off the pages of a processor that
        // has it mapped.
        Vexo::FileSystem::Move(folder.Write(u"new", bytes), path);
    }
};

} // namespace Morphology
