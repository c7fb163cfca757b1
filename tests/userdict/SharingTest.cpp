/*
 * Lets several language objects, threads and processes work on one user dictionary and checks that
 * no stored word is lost, that refusals carry the right cause, and that files mapped elsewhere
 * keep their bytes. Child processes run a function whose result WaitFor hands back, or the
 * negative signal number if they were killed. Faults are injected in such children only, because
 * the injection is global to a process; the parent then opens the dictionary afresh and judges
 * what the child left on disk.
 */
#include "engine/MorphoSession.h"
#include "tests/userdict/FileFaults.h"
#include "tests/userdict/Store.h"
#include "vexo/io/FileMapping.h"

#include <functional>
#include <latch>
#include <sys/stat.h>
#include <thread>

namespace Morphology {
namespace {

using enum TExtDictionaryAccessMode;
using enum TUserDictionaryForm;
using Vexo::TFileCause;

class CSharingTest : public CStoreTest {
protected:
    // A sharing violation means that the word was not added, so the same word is tried again until
    // no error is raised. The result is 0 so that a child process can return it as success.
    int AddOneByOne(const TWordSet& words) const
    {
        const auto language = Open();
        for (const std::string& word : words) {
            while (const auto cause = RaisedFileCause([&] { AddTo(*language, {word}); })) {
                Vexo::Assert(cause == TFileCause::SharingViolation);
            }
        }
        return 0;
    }

    // The values travel through the child's exit status. They are not negative, so they can't be
    // confused with -SIGKILL.
    enum TOutcome { Unharmed, Survived, Failed, Inconsistent };

    /// Runs in a process of its own.
    TOutcome AddUnderFault(TExtDictionaryAccessMode mode, const TWordSet& old, TFault fault,
                           int operation) const
    {
        // The dictionary is opened before the fault is armed, so only the operations of the
        // addition count. EndFault comes before the words are listed, so the check itself can't be
        // hit.
        const auto language = Open(mode);
        InjectFault(fault, operation);
        const bool hasFailed = RaisedFileCause([&] { AddTo(*language, {"New"}); }).has_value();
        const bool hasStruck = EndFault();
        // After an error the open dictionary must show exactly the old words, not a word that it
        // failed to store.
        if (ListWords(*language) != (hasFailed ? old : With(old, {"New"}))) {
            return Inconsistent;
        }
        // No lock is left behind, so the same processor can go on.
        AddTo(*language, {*old.begin()});
        return hasFailed ? Failed : hasStruck ? Survived : Unharmed;
    }

    // Repeats the same addition with the fault at operation 0, 1, 2 and so on, until a run ends
    // before the fault strikes. Each operation of the update is thus hit once. The old words must
    // not be empty, as AddUnderFault adds the first of them again.
    void ExpectNoFaultToLoseAWord(TExtDictionaryAccessMode mode, TUserDictionaryForm form,
                                  const TWordSet& old, TFault fault) const
    {
        Build(old, form);
        const std::string before = ReadFile();
        int operation = 0;
        // Failed is only a start value that lets the loop begin. The outcome is an int because it
        // can also be a negative signal number.
        for (int outcome = Failed; outcome != Unharmed; operation++) {
            WriteFile(before);
            // Otherwise the slot of the new words would be found built.
            Vexo::FileSystem::Remove(cache.Path(u".index"));
            outcome = WaitFor(StartProcess([&] { return AddUnderFault(mode, old, fault, operation); }));
            ASSERT_THAT(outcome, testing::AnyOf(Unharmed, Survived, Failed, -SIGKILL)) << operation;

            const auto language = Open(mode);
            const TWordSet found = ListWords(*language);
            // A run that reported success must have stored the word. A failed or killed one may
            // leave either state, since the fault can strike before or after the new content is in
            // place, but nothing in between.
            const bool mayBeOld = outcome != Unharmed && outcome != Survived;
            ASSERT_TRUE(found == With(old, {"New"}) || (mayBeOld && found == old)) << operation;
            // Shows that what the fault left doesn't block the next writer. It also comes before
            // the search for leftovers, so copies may remain until this addition.
            AddTo(*language, {"next"});
            ASSERT_TRUE(ListWords(*language) == With(found, {"next"})) << operation;
            // Nor do the copies that a killed writer leaves pile up.
            for (const CTestFolder* const place : {&folder, &cache}) {
                std::vector<std::string> leftovers;
                for (const auto& entry : Vexo::FileSystem::GetFilesInDir(place->Path(), u"safecopy.*")) {
                    leftovers.push_back(Vexo::ToUtf8(entry.name));
                }
                ASSERT_THAT(leftovers, testing::IsEmpty()) << operation;
            }
        }
        // An addition of N operations ends the loop at N + 1. If the interception has no effect,
        // the first run is already Unharmed and the count is 1.
        EXPECT_GT(operation, 10) << "The operations are not intercepted.";
    }
};

TEST_F(CSharingTest, TheWordsOfAllProcessesAndProcessorsSurvive)
{
    std::vector<pid_t> children;
    TWordSet all;
    for (const char* const prefix : {"a", "b", "c", "d", "e"}) {
        all = With(all, NumberedWords(prefix, 15));
    }
    // The children are started before the second thread exists, because a forked child has only
    // the thread that called fork, and locks held by others would stay held in it.
    for (const char* const prefix : {"a", "b", "c"}) {
        children.push_back(StartProcess([&] { return AddOneByOne(NumberedWords(prefix, 15)); }));
    }
    {
        // The jthread joins at the end of this block, so both additions of this process are
        // complete before the words are listed.
        const std::jthread other([&] { AddOneByOne(NumberedWords("d", 15)); });
        AddOneByOne(NumberedWords("e", 15));
    }
    for (const pid_t child : children) {
        EXPECT_EQ(WaitFor(child), 0);
    }
    EXPECT_EQ(ListWords(*Open()), all);
}

TEST_F(CSharingTest, AWriterExcludesOthersUntilItLetsGo)
{
    Build({"blorf"});
    const auto first = Open();
    const auto second = Open();
    {
        // The lock is taken through the manager of the first dictionary, and lasts until the end
        // of the block.
        const CExtDictionaryManager::CWriteLock lock(
            dynamic_cast<CExtDictionaryManager&>(*first->GetLanguageData().GetUserDictionarySource()));
        // The holder can still read: a reload under its own lock must not wait for itself.
        first->ReloadUserDictionary();
        // Holding the lock doesn't let the owner's own addition in; it is refused like that of the
        // other processor.
        EXPECT_FILE_ERROR(AddTo(*first, {"lost"}), TFileCause::SharingViolation);
        EXPECT_FILE_ERROR(AddTo(*second, {"lost"}), TFileCause::SharingViolation);
        // With nothing to add, no error is raised although the file is locked.
        AddTo(*second, {});
    }
    AddTo(*second, {"zorb"});
    // The first dictionary has not been reloaded since "zorb" was added. Its addition must start
    // from the words in the file, or it would write its own older list over them.
    AddTo(*first, {"NATO"});
    EXPECT_EQ(ListWords(*first), (TWordSet{"blorf", "zorb", "NATO"}));
}

TEST_F(CSharingTest, AReaderWaitsForAWriterLongerThanAWriterWaits)
{
    // Longer than a writer waits, much shorter than a reader does.
    constexpr std::chrono::milliseconds Hold{3000};
    Build({"blorf"});
    const auto language = Open();
    // The latch opens only once the lock is held; otherwise the addition below could come first
    // and succeed.
    std::latch isLocked(1);
    const auto start = std::chrono::steady_clock::now();
    const std::jthread writer([&] {
        const CFileLock lock(path, CFileLock::TMode::Write, std::chrono::seconds(1));
        isLocked.count_down();
        Build({"blorf", "zorb"});
        // The end of the hold is counted from `start`, not from the end of Build, so the
        // comparison below holds however long the build takes.
        std::this_thread::sleep_until(start + Hold);
    });
    isLocked.wait();
    // The writer gives up while the lock is still held, which is what makes this an error and not
    // a late success.
    EXPECT_FILE_ERROR(AddTo(*language, {"lost"}), TFileCause::SharingViolation);

    // The reload returns only after the lock is released, and then shows the words built under it.
    language->ReloadUserDictionary();
    EXPECT_GE(std::chrono::steady_clock::now() - start, Hold);
    EXPECT_EQ(ListWords(*language), (TWordSet{"blorf", "zorb"}));
}

/// The cause and the path of the file error that `action` raises.
template<class TAction>
std::optional<std::pair<TFileCause, Vexo::CUnicodeString>> RaisedFileError(TAction action)
{
    try {
        action();
    } catch (const Vexo::CFileException& exception) {
        return std::pair(exception.GetCause(), exception.GetPath());
    }
    return std::nullopt;
}

TEST_F(CSharingTest, AFolderOrLockFileThatCannotBeWrittenIsReadAndRefusedAtOnceByName)
{
    dataPath = u"";
    Build({"blorf"});
    const std::string folderName = Vexo::ToUtf8(folder.Path());
    const Vexo::CUnicodeString lockPath = folder.Path(u"user.kyq");
    ASSERT_EQ(chmod(Vexo::ToUtf8(path).c_str(), 0444), 0);
    // Without a lock file the folder refuses to create one, and with none needed it refuses the new file; a
    // lock file of another user refuses to be opened.
    const std::tuple<TExtDictionaryAccessMode, mode_t, Vexo::CUnicodeString> cases[] = {
        {Shared, 0555, folder.Path()}, {Exclusive, 0555, folder.Path()}, {Shared, 0755, lockPath}};
    for (const auto& [mode, folderMode, refused] : cases) {
        // The file is made for the last case only, because the first two need a folder without
        // one.
        if (refused == lockPath) {
            folder.Write(u"user.kyq", "");
        }
        ASSERT_EQ(chmod(folderName.c_str(), folderMode), 0);
        EXPECT_EQ(WaitFor(StartProcess([&] {
                      // Permissions don't bind the superuser.
                      constexpr uid_t Nobody = 65534;
                      // The change of user can't be undone, so it happens in the child; the parent
                      // keeps the right to change the modes for the next case.
                      Vexo::Assert(geteuid() != 0 || setuid(Nobody) == 0);
                      const auto language = Open(mode);
                      // A file that is only busy would raise the sharing error, after a wait.
                      const auto error = RaisedFileError([&] { AddTo(*language, {"zorb"}); });
                      // An addition that raises nothing leaves the optional empty, which equals no
                      // pair, so it counts as a failure too. The words must still be readable
                      // after the refusal.
                      return error == std::pair(TFileCause::AccessDenied, refused) &&
                                     ListWords(*language) == TWordSet{"blorf"}
                                 ? 0
                                 : 1;
                  })),
                  0)
            << Vexo::ToUtf8(refused);
    }
    // Gives the owner write access again, without which the files in the folder could not be
    // deleted.
    chmod(folderName.c_str(), 0700);
}

TEST_F(CSharingTest, NoFaultInAnUpdateOfAMappedFileLosesAWord)
{
    for (const TFault fault : {TFault::FailOnce, TFault::FailFromThen, TFault::Kill}) {
        ExpectNoFaultToLoseAWord(Exclusive, Compiled, {"blorf", "NATO"}, fault);
    }
}

TEST_F(CSharingTest, NoSingleFailureInACachedUpdateLosesAWord)
{
    ExpectNoFaultToLoseAWord(Shared, Archive, NumberedWords("w", 1001), TFault::FailOnce);
}

// From the struck operation on, everything that cleans up by file operations fails too, so the old
// content must survive without being restored.
TEST_F(CSharingTest, NoLastingFailureInACachedUpdateLosesAWord)
{
    ExpectNoFaultToLoseAWord(Shared, Archive, NumberedWords("w", 1001), TFault::FailFromThen);
}

// A killed process runs no destructors: its copies stay behind, and the next writer has to cope
// with them.
TEST_F(CSharingTest, NoKillInACachedUpdateLosesAWord)
{
    ExpectNoFaultToLoseAWord(Shared, Archive, NumberedWords("w", 1001), TFault::Kill);
}

/// A file as another process maps it: the very bytes and length of its inode, whatever name it has by now.
class CMappedFile {
public:
    explicit CMappedFile(std::u16string_view path)
        : file(path, Vexo::TFileMode::Read),
          mapping(file),
          bytes(mapping.Bytes().begin(), mapping.Bytes().end())
    {}

    /// Tells before the mapping is read, which would kill the process if the file had been shortened.
    bool IsUnchanged() const
    {
        return file.GetLength() == static_cast<int64_t>(bytes.size()) &&
               std::ranges::equal(mapping.Bytes(), bytes);
    }

private:
    // Members are initialized in this order: the mapping needs the open file, and the copy is
    // taken from the mapping. The open file also keeps the inode when its name is replaced or
    // removed.
    const Vexo::CFile file;
    const Vexo::CFileMapping mapping;
    const std::vector<std::byte> bytes;
};

TEST_F(CSharingTest, NoWriterShortensOrRewritesAFileThatAnotherProcessMaps)
{
    const Vexo::CPtr<IEngine> engine = Vexo::MakePtr<CMorphoSession>();
    const Vexo::CUnicodeString exported = folder.Path(u"export.txt");
    const Vexo::CUnicodeString built = folder.Path(u"built.kyx");
    const Vexo::CUnicodeString wordList = folder.Write(u"words.txt", "blorf zorb");
    const TWordSet words = NumberedWords("w", 1001);
    const auto language = Open(Shared);
    const auto mapped = Open(Exclusive);
    const TBuildFlags compiled{TBuildFlag::UserDictionary, TBuildFlag::Compiled};
    const auto build = [&] {
        engine->BuildUserDictionary(languageId, *WordsOf(words), compiled, built, nullptr,
                                    TConversionOption::AsWritten);
    };
    // The order matters, as each step works on what the last one left: "add again" refills the
    // cleared dictionary so that "compile" has words, and the compiled result is then copied into
    // place for the mapped addition.
    const std::pair<std::string_view, std::function<void()>> writers[] = {
        {"add", [&] { AddTo(*language, {"blorf"}); }},
        {"remove", [&] { language->RemoveWordForms(*WordsOf({"blorf"})); }},
        {"import", [&] { language->ImportUserDictionary(wordList, TImportFormat::Text); }},
        {"clear", [&] { language->ClearUserDictionary(); }},
        {"add again", [&] { AddTo(*language, words); }},
        {"compile", [&] { engine->CompileUserDictionaryArchive(path, built, nullptr); }},
        {"put a compiled dictionary in place", [&] { Vexo::FileSystem::Copy(built, path); }},
        {"add to a dictionary that is mapped as it lies", [&] { AddTo(*mapped, {"zorb"}); }},
        {"export",
         [&] {
             for (const auto format : {TExportFormat::CodePageText, TExportFormat::UnicodeText,
                                       TExportFormat::Portable, TExportFormat::SourceLines}) {
                 language->ExportUserDictionary(exported, format);
             }
         }},
        {"export all forms", [&] { language->ExportAllForms(exported, TAllFormsMode::Forms, {}, {}); }},
        {"build", build},
    };
    // These steps create the export and the built dictionary in advance, so that the first round
    // already maps files that later writers will replace.
    Build(words);
    AddTo(*language, {"seed"});
    language->ExportUserDictionary(exported, TExportFormat::UnicodeText);
    build();
    for (const auto& [name, write] : writers) {
        // The cache's slots too: one that nobody uses any more is built again for the next content.
        std::vector<std::unique_ptr<CMappedFile>> files;
        for (const auto& entry : Vexo::FileSystem::GetFilesInDir(folder.Path(), u"*")) {
            // The lock file, which is never written, is empty.
            if (entry.status.length > 0) {
                // A file of length zero can't be mapped at all.
                files.push_back(std::make_unique<CMappedFile>(folder.Path(entry.name)));
            }
        }
        for (const auto& entry : Vexo::FileSystem::GetFilesInDir(cache.Path(), u"morpho.cache.*.kyx")) {
            files.push_back(std::make_unique<CMappedFile>(cache.Path(entry.name)));
        }
        write();
        for (const auto& file : files) {
            // A writer that puts a new file under the old name passes, since the mapped inode is
            // left alone; one that truncates or overwrites in place fails here.
            ASSERT_TRUE(file->IsUnchanged()) << name;
        }
    }
}

} // namespace
} // namespace Morphology
