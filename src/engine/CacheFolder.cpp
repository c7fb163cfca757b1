/*
 * Chooses a folder by trying it out: a candidate is created if missing, a temporary file name is
 * made in it, and the first one that gets through without a file exception wins. The shared folder
 * is tried before the user's own, and an empty string tells the caller that neither can be used.
 */
#include "engine/CacheFolder.h"

#include "vexo/Errors.h"
#include "vexo/io/FileSystem.h"
#include "vexo/io/SharedFiles.h"
#include "vexo/io/TempFile.h"

namespace Morphology {

namespace {

using Vexo::FileSystem::TDirAccess;

constexpr std::u16string_view SharedFolderKey = u"CachedMorphologyDictionaries";
constexpr std::u16string_view OwnFolderName = u"Morphology/CachedUserDictionaries";
constexpr std::u16string_view ProbeName = u"Morpho.CheckAccess";

// A file exception from either step means no. Exceptions of other kinds pass through to the
// caller.
bool CanWriteToFolder(std::u16string_view folder, TDirAccess access)
{
    try {
        Vexo::FileSystem::MakeDir(folder, access);
        const Vexo::CTemporaryFileName probe(folder, ProbeName);
        return true;
    } catch (const Vexo::CFileException&) {
        return false;
    }
}

Vexo::CUnicodeString FindOwnCacheFolder()
{
    // The wider catch also covers the lookup of the application data path, so a failure there
    // gives an empty folder too.
    try {
        const auto folder =
            Vexo::FileSystem::Merge(Vexo::FileSystem::GetApplicationDataPath(), OwnFolderName);
        // The copies hold the user's words, which are nobody else's business.
        return CanWriteToFolder(folder, TDirAccess::OwnerOnly) ? folder : Vexo::CUnicodeString();
    } catch (const Vexo::CException&) {
        return {};
    }
}

} // namespace

Vexo::CUnicodeString FindCacheFolder()
{
    auto shared = Vexo::GetSharedFilesFolder(SharedFolderKey);
    if (!shared.IsEmpty() && CanWriteToFolder(shared, TDirAccess::Default)) {
        return shared;
    }
    return FindOwnCacheFolder();
}

} // namespace Morphology
