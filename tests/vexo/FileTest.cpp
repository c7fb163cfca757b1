/*
 * Exercises files, mappings, replacements, temporary files and path handling against a real file
 * system. Many tests provoke a failure and check which cause is reported, because callers can tell
 * a missing file from a missing folder or a denied one. Child processes serve where a writer has
 * to die or give up its privileges without affecting the test itself.
 */
#include "vexo/io/File.h"

#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"
#include "vexo/io/FileMapping.h"
#include "vexo/io/FileReplacement.h"
#include "vexo/io/FileSystem.h"
#include "vexo/io/SharedFiles.h"
#include "vexo/io/TempFile.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vexo;
using namespace std::literals;
using testing::ElementsAre;
using testing::Field;

namespace {

// Follows symbolic links, so a link reports the permissions of its target.
unsigned Permissions(std::u16string_view path)
{
    return static_cast<unsigned>(std::filesystem::status(ToUtf8(path)).permissions());
}

} // namespace

TEST(File, TellsTheCausesOfFailureApart)
{
    const CTestFolder folder;
    const CUnicodeString path = folder.Write(u"файл", "abc");
    EXPECT_FILE_ERROR(CFile(folder.Path(u"none"), TFileMode::Read), TFileCause::FileNotFound);
    // The file's own name would be fine here, but its folder is missing. On the next line a plain
    // file stands where a folder is needed, which counts as the same cause.
    EXPECT_FILE_ERROR(CFile(folder.Path(u"none/a"), TFileMode::Create), TFileCause::FolderNotFound);
    EXPECT_FILE_ERROR(CFile(folder.Path(u"файл/a"), TFileMode::Read), TFileCause::FolderNotFound);
    EXPECT_FILE_ERROR(CFile(folder.Path(), TFileMode::Read), TFileCause::AccessDenied);
    EXPECT_FILE_ERROR(CFile(path, TFileMode::CreateNew), TFileCause::Other);
    // Each of these would name another file.
    for (const std::u16string_view name : {u"файл\0x"sv, u"файл\xD800"sv, u"\xDC00файл"sv, u"фа\xD800йл"sv}) {
        // A zero character ends a name in system calls, and an unpaired surrogate has no UTF-8
        // form. Dropping or replacing them would open or create a different file, so the name is
        // refused.
        EXPECT_FILE_ERROR(CFile(folder.Path(name), TFileMode::Read), TFileCause::Other);
        EXPECT_FILE_ERROR(CFile(folder.Path(name), TFileMode::Create), TFileCause::Other);
        EXPECT_FALSE(CFile::GetStatus(folder.Path(name)).has_value());
    }
    // A proper surrogate pair is a valid name and must pass.
    EXPECT_TRUE(FileSystem::AccessFile(folder.Write(u"\U0001D11E", "")));

    // A link to itself can't be resolved. FindStatus raises for it, while a file that simply isn't
    // there gives an empty result.
    ASSERT_EQ(symlink("loop", ToUtf8(folder.Path(u"loop")).c_str()), 0);
    EXPECT_FILE_ERROR(CFile::FindStatus(folder.Path(u"loop")), TFileCause::Other);
    EXPECT_FALSE(CFile::FindStatus(folder.Path(u"none")).has_value());

    CFile file(path, TFileMode::Read);
    char bytes[4];
    EXPECT_FILE_ERROR(file.Seek(-4, TSeekOrigin::End), TFileCause::BadSeek);
    // Four bytes are asked of a file of three, and a record that can't be filled is an error.
    EXPECT_FILE_ERROR(file.ReadRecord(bytes, sizeof(bytes)), TFileCause::EndOfFile);
}

TEST(File, APipeUnderTheNameOfAFileIsRefusedWithoutWaiting)
{
    const CTestFolder folder;
    const CUnicodeString pipe = folder.Path(u"pipe");
    ASSERT_EQ(mkfifo(ToUtf8(pipe).c_str(), 0600), 0);
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    for (const TFileMode mode : {TFileMode::Read, TFileMode::ReadOrCreate, TFileMode::ReadWrite,
                                 TFileMode::ReadWriteOrCreate, TFileMode::Create}) {
        EXPECT_FILE_ERROR(CFile(pipe, mode, TFileSharing::Readers), TFileCause::AccessDenied);
    }
    EXPECT_FILE_ERROR(const CFileMapping mapping(pipe), TFileCause::AccessDenied);
}

TEST(File, ReadersShareAndAWriterExcludesEvenInOneProcess)
{
    const CTestFolder folder;
    const CUnicodeString path = folder.Write(u"a", "kept");
    {
        const CFile first(path, TFileMode::ReadOrCreate, TFileSharing::Readers);
        const CFile second(path, TFileMode::ReadOrCreate, TFileSharing::Readers);
        // The refusal must come before the file is emptied, or the readers would lose its
        // contents. That is why the text is checked again right after.
        EXPECT_FILE_ERROR(CFile(path, TFileMode::Create, TFileSharing::None), TFileCause::SharingViolation);
        EXPECT_EQ(folder.Read(u"a"), "kept");
    }
    // The readers are gone with the block above, so the file can be taken alone, and now Create
    // does empty it.
    const CFile writer(path, TFileMode::Create, TFileSharing::None);
    EXPECT_EQ(writer.GetLength(), 0);
    EXPECT_FILE_ERROR(CFile(path, TFileMode::Read, TFileSharing::Readers), TFileCause::SharingViolation);
}

TEST(File, RangeLocksBelongToTheOpenFile)
{
    const CTestFolder folder;
    CFile first(folder.Path(u"lock"), TFileMode::ReadWriteOrCreate);
    CFile second(folder.Path(u"lock"), TFileMode::ReadWriteOrCreate);
    ASSERT_TRUE(first.TryLockRange(TRangeLock::Exclusive, 4, 1));
    // Closing another handle to the same file must not drop the lock of the first. Classic POSIX
    // locks belong to the process and would be lost here, and the two files wouldn't exclude each
    // other either.
    CFile(folder.Path(u"lock"), TFileMode::Read).Close();
    EXPECT_FALSE(second.TryLockRange(TRangeLock::Shared, 4, 1));
    EXPECT_TRUE(second.TryLockRange(TRangeLock::Exclusive, 5, 1));

    // Taking a shared lock over one's own exclusive lock turns it into a shared one, so the second
    // file can join. Neither can then go back to exclusive while the other holds on.
    ASSERT_TRUE(first.TryLockRange(TRangeLock::Shared, 4, 1));
    EXPECT_TRUE(second.TryLockRange(TRangeLock::Shared, 4, 1));
    EXPECT_FALSE(second.TryLockRange(TRangeLock::Exclusive, 4, 1));
    first.UnlockRange(4, 1);
    EXPECT_TRUE(second.TryLockRange(TRangeLock::Exclusive, 4, 1));
    // Closing releases the locks on bytes 4 and 5 together, so the first file can take both.
    second.Close();
    EXPECT_TRUE(first.TryLockRange(TRangeLock::Exclusive, 4, 2));
}

TEST(FileMapping, OutlivesTheReplacementOfItsFile)
{
    const CTestFolder folder;
    CFileMapping opened(folder.Write(u"a", "old"));
    const CFileMapping mapping = std::move(opened);
    // The copy has to put a new file under the name. Emptying the old one in place would pull the
    // mapped bytes away.
    FileSystem::Copy(folder.Write(u"empty", ""), folder.Path(u"a"));
    EXPECT_THAT(mapping.Bytes(), ElementsAre(std::byte{'o'}, std::byte{'l'}, std::byte{'d'}));
    // The system refuses to map zero bytes, so an empty file needs a case of its own and gives a
    // length of 0.
    EXPECT_EQ(CFileMapping(folder.Path(u"a")).GetLength(), 0);
}

TEST(FileReplacement, ChangesTheTargetOnlyOnCommitAndKeepsLinksAndPermissions)
{
    const CTestFolder folder;
    const CUnicodeString target = folder.Write(u"target", "old");
    ASSERT_EQ(chmod(ToUtf8(target).c_str(), 0640), 0);
    ASSERT_EQ(symlink("target", ToUtf8(folder.Path(u"link")).c_str()), 0);
    // The first pass drops the replacement without committing, which must leave the old text and
    // no extra file. The second commits.
    for (const bool commits : {false, true}) {
        {
            CFileReplacement replacement(folder.Path(u"link"));
            replacement.File().Write("new", 3);
            // Until the commit the new file is open to its owner alone, whatever the target
            // allows.
            EXPECT_EQ(Permissions(replacement.Path()), 0600U);
            EXPECT_EQ(folder.Read(u"target"), "old");
            if (commits) {
                replacement.Commit();
            }
        }
        EXPECT_EQ(folder.Read(u"target"), commits ? "new" : "old");
        // The target and the link are left, with nothing of the replacement beside them.
        EXPECT_EQ(folder.CountEntries(), 2);
    }
    EXPECT_EQ(Permissions(target), 0640U);
    // The commit went through the link to its target. Renaming over the link itself would have
    // turned it into a separate file.
    EXPECT_TRUE(FileSystem::IsSameFile(target, folder.Path(u"link")));

    FileSystem::Copy(target, folder.Path(u"copy"));
    EXPECT_EQ(Permissions(folder.Path(u"copy")), 0640U);
    EXPECT_FALSE(FileSystem::IsSameFile(target, folder.Path(u"copy")));

    CFileReplacement(folder.Path(u"fresh")).Commit();
    // With no target to take permissions from, the file gets those of any newly created one and
    // not the private ones it had while being written.
    EXPECT_EQ(Permissions(folder.Path(u"fresh")), Permissions(folder.Write(u"plain", "")));

    ASSERT_EQ(mkfifo(ToUtf8(folder.Path(u"pipe")).c_str(), 0600), 0);
    EXPECT_FILE_ERROR(CFileReplacement(folder.Path(u"pipe")), TFileCause::AccessDenied);
}

TEST(FileReplacement, TheNewFilesOfDeadWritersAreRemovedAndThoseOfLiveOnesKept)
{
    const CTestFolder folder;
    const CUnicodeString target = folder.Write(u"target", "old");
    constexpr int DeadWriters = 3;
    for (int i = 0; i < DeadWriters; i++) {
        // The writer needs a process of its own, as its lock on the new file goes away when that
        // process ends, and this marks the file as abandoned.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends as a killed process does, with no destructor run.
            (new CFileReplacement(target))->File().Write("dead", 4);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
    }
    // One that died between creating its file and locking it.
    folder.Write(u"safecopy.new.unlocked.tmp", "dead");
    folder.Write(u"safecopy.other", "kept");
    CFileReplacement live(target);
    live.File().Write("new", 3);
    // Besides the files of the dead writers there are the target, the unlocked file,
    // safecopy.other and the new file of the live writer.
    ASSERT_EQ(folder.CountEntries(), DeadWriters + 4);

    CFileReplacement::RemoveAbandoned(folder.Path());
    // What stays is the target, the live writer's file and safecopy.other, which shares just the
    // start of its name with the others.
    EXPECT_EQ(folder.CountEntries(), 3);
    live.Commit();
    EXPECT_EQ(folder.Read(u"target"), "new");
    EXPECT_EQ(folder.Read(u"safecopy.other"), "kept");
}

TEST(TempFile, IsPrivateUniqueAndRemovedWithItsOwner)
{
    CUnicodeString dirPath;
    CUnicodeString filePath;
    {
        const CTemporaryDir dir;
        const CTemporaryFileName file(u"words.");
        // The paths are copied out, since their owners are gone by the time the removal is
        // checked.
        dirPath = dir.Path();
        filePath = file.Path();
        EXPECT_EQ(Permissions(dirPath), 0700U);
        EXPECT_EQ(Permissions(filePath), 0600U);
        EXPECT_TRUE(FileSystem::GetNameExt(filePath).starts_with(u"words."));
        EXPECT_NE(TempFile::NewInDir(dirPath, u"a", u"b"), TempFile::NewInDir(dirPath, u"a", u"b"));
    }
    EXPECT_FALSE(FileSystem::AccessDir(dirPath));
    EXPECT_FALSE(FileSystem::AccessFile(filePath));
}

TEST(TempFile, NamesTheFolderWhereItCannotBeMade)
{
    const CTestFolder folder;
    const CUnicodeString missing = folder.Path(u"missing");
    // Gives the cause and path of the failure, or Other with an empty path if nothing was raised,
    // which matches neither expected pair.
    const auto raised = [](const CUnicodeString& where) -> std::pair<TFileCause, CUnicodeString> {
        try {
            TempFile::NewInDir(where, u"a", u"b");
        } catch (const CFileException& exception) {
            return {exception.GetCause(), exception.GetPath()};
        }
        return {TFileCause::Other, u""};
    };
    EXPECT_EQ(raised(missing), std::pair(TFileCause::FolderNotFound, missing));

    const CUnicodeString closed = folder.Path(u"closed");
    FileSystem::MakeDir(closed);
    ASSERT_EQ(chmod(ToUtf8(closed).c_str(), 0555), 0);
    // Giving up the superuser's identity can't be undone, so it happens in a child, and the result
    // comes back as its exit status.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Permissions don't bind the superuser.
        constexpr uid_t Nobody = 65534;
        const bool isBound = geteuid() != 0 || setuid(Nobody) == 0;
        _exit(isBound && raised(closed) == std::pair(TFileCause::AccessDenied, closed) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    chmod(ToUtf8(closed).c_str(), 0700);
}

TEST(FileSystem, TakesPathsApartAndJoinsThem)
{
    using namespace FileSystem;
    // An absolute second part replaces the first when merging. An empty path stays empty, while
    // x/.. becomes the current folder. The extension is what follows the last dot of the last
    // name, so a dot in a folder's name doesn't count, and neither does the one that starts
    // .index.
    const std::pair<CUnicodeString, CUnicodeString> cases[] = {
        {Merge(u"a/", u"b"), u"a/b"},
        {Merge(u"", u"b"), u"b"},
        {Merge(u"a", u"/b"), u"/b"},
        {MergePath(u"a", u"b.c", u"kyz"), u"a/b.c.kyz"},
        {CombinePath(u"/a/b", u"../c/./"), u"/a/c"},
        {CanonicalizePath(u""), u""},
        {CanonicalizePath(u"x/.."), FromUtf8(std::filesystem::current_path().native())},
        {GetDrivePath(u"/a"), u"/"},
        {GetDrivePath(u"a//b"), u"a"},
        {GetDrivePath(u"a"), u""},
        {GetExt(u"a.b/c.d.e"), u"e"},
        {GetExt(u"a/.index"), u""},
        {ReplaceExt(u"a.b/c", u"kyq"), u"a.b/c.kyq"},
        {ReplaceExt(u"c.kyx", u""), u"c"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(FileSystem, MakesAndListsFolders)
{
    using namespace FileSystem;
    const CTestFolder folder;
    // Makes the missing parent too and accepts the slash at the end.
    MakeDir(folder.Path(u"b.kyx/inner/"), TDirAccess::OwnerOnly);
    EXPECT_EQ(Permissions(folder.Path(u"b.kyx/inner")), 0700U);
    folder.Write(u"a.kyx.kyx", "12");
    EXPECT_FILE_ERROR(MakeDir(folder.Write(u"c.kyq", "")), TFileCause::FolderNotFound);

    const auto entries = GetFilesInDir(folder.Path(), u"*.kyx");
    // The entries come sorted by name, as b.kyx was made first. The star has to reach past the
    // first .kyx to match a.kyx.kyx, and folders are listed along with files.
    ASSERT_THAT(entries,
                ElementsAre(Field(&CDirEntry::name, u"a.kyx.kyx"), Field(&CDirEntry::name, u"b.kyx")));
    EXPECT_EQ(entries[0].status.length, 2);
    EXPECT_TRUE(entries[1].status.isDirectory);
    // A question mark stands for exactly one character, so this finds b.kyx and c.kyq but not the
    // longer name.
    EXPECT_EQ(GetFilesInDir(folder.Path(), u"?.ky?").size(), 2U);
    EXPECT_FILE_ERROR(GetFilesInDir(folder.Path(u"none")), TFileCause::FolderNotFound);
}

TEST(SharedFiles, FoldersComeFromTheEnvironment)
{
    EXPECT_FALSE(HasSharedFilesFolder(u"SampleSharedFolders"));
    // The variable's name is the given one in capitals with underscores between its words. Its
    // value is split at the colons; the empty part is left out, the slash at the end is dropped
    // and the order is kept, so /b is the preferred folder.
    setenv("SAMPLE_SHARED_FOLDERS", "/b/::/a", 1);
    EXPECT_THAT(GetSharedFilesFolders(u"SampleSharedFolders"), ElementsAre(u"/b", u"/a"));
    EXPECT_EQ(GetSharedFilesFolder(u"SampleSharedFolders"), u"/b");

    setenv("HOME", "/home/reader", 1);
    // A relative path in this variable is ignored, and the folder under HOME is used instead.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(FileSystem::GetApplicationDataPath(), u"/home/reader/.local/share");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(FileSystem::GetApplicationDataPath(), u"/data");
}
