// Turns a dictionary of an old format into a word archive.
#include "userdict/ExtensionDictionary.h"
#include "userdict/legacy/OldDictionary.h"
#include "vexo/io/FileSystem.h"
#include "vexo/io/MemoryFile.h"

namespace Morphology {

namespace {

constexpr std::u16string_view BackupSuffix = u"_backup";

} // namespace

bool ConvertOldUserDictionary(std::u16string_view oldPath, std::u16string_view newPath)
{
    if (!IsOldDictionaryFile(oldPath)) {
        return false;
    }
    if (Vexo::FileSystem::IsSameFile(oldPath, newPath)) {
        Vexo::FileSystem::Copy(oldPath, Vexo::Concat({oldPath, BackupSuffix}));
    }
    // Programs that write these formats do so in place, which a mapping would not survive.
    Vexo::CMemoryFile copy;
    Vexo::CFile(oldPath, Vexo::TFileMode::Read).CopyTo(copy);
    const COldDictionary old = ReadOldDictionary(copy.Bytes(), oldPath);
    CreateUserDictionaryFile(old.language, old.conversionOption, *old.words, newPath,
                             TUserDictionaryForm::Archive);
    return true;
}

} // namespace Morphology
