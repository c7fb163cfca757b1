/*
 * Recognises dictionary files by their opening bytes, and builds archives, compiled user
 * dictionaries and language-data files from a list of words. Each build goes through
 * `ReplaceFile`, which writes a replacement and commits it last. The compiling functions turn
 * words into stems before they touch the target, while an archive is written straight from the
 * words.
 */
#include "userdict/ExtensionDictionary.h"

#include "base/Identifiers.h"
#include "language/file/KyzFileComposer.h"
#include "userdict/ExtDictionaryArchive.h"
#include "userdict/KyxFileBuilder.h"
#include "userdict/legacy/OldDictionary.h"
#include "vexo/io/FileReplacement.h"
#include "vexo/io/FileSystem.h"

namespace Morphology {

namespace {

/// The old formats open with a number up to this, where the others have a tag.
constexpr uint32_t LastOldFormatNumber = 424;

// `Commit` is reached only if `write` returns, so an exception from it leaves the old target in
// place. The folder must exist before the replacement is opened.
template<class TWrite>
void ReplaceFile(std::u16string_view path, TWrite write)
{
    Vexo::FileSystem::MakeDir(Vexo::FileSystem::GetDrivePath(path));
    Vexo::CFileReplacement replacement(path);
    write(replacement.File());
    replacement.Commit();
}

// A stop by the callback does not prevent writing: the stems gathered so far go into the file, and
// the result becomes `SomeWordsRejected`, so the caller never sees `Stopped`.
TBuildResult CompileWords(const CWordConversion& conversion, IEnumWordForms& words,
                          std::u16string_view targetPath, IRejectedWordCallback* callback)
{
    CKyxFileBuilder builder(conversion, callback);
    const auto stems = builder.BuildStems(words);
    ReplaceFile(targetPath, [&](Vexo::CFile& target) { builder.Write(target, *stems); });
    return builder.GetResult() == TBuildResult::AllWordsTaken ? TBuildResult::AllWordsTaken
                                                              : TBuildResult::SomeWordsRejected;
}

} // namespace

TDictionaryFileKind GetDictionaryFileKind(std::u16string_view path)
{
    Vexo::CFile file(path, Vexo::TFileMode::Read);
    // An archive of a later version does not come back as a kind: `Read` raises its error here.
    if (CKyxArchiveHeader::Read(file).has_value()) {
        return TDictionaryFileKind::Archive;
    }
    // The archive check has moved the position, and the tag must be read again from the start.
    file.SeekToBegin();
    Vexo::CArchive archive(file, Vexo::TArchiveDirection::Loading);
    // Every kind of file opens with four bytes that tell it apart, so a shorter one is none of them.
    if (archive.GetLength() < int64_t{sizeof(uint32_t)}) {
        return TDictionaryFileKind::Invalid;
    }
    const auto tag = archive.Read<uint32_t>();
    // Tested before the tags, which are far larger numbers when read as four bytes. A number of up
    // to 424 settles that the format is old, and the second check only whether it is supported.
    if (tag <= LastOldFormatNumber) {
        return IsOldDictionaryFile(path) ? TDictionaryFileKind::OldFormat
                                         : TDictionaryFileKind::UnsupportedOldFormat;
    }
    // The length is tested before the next four bytes are read. A language-data file must match
    // the subversion exactly, while a compiled one may also have a lower version.
    if (tag == KyzFormat::Tag && archive.GetLength() >= KyzFormat::HeaderSize &&
        archive.Read<uint32_t>() == KyzFormat::SubVersion) {
        return TDictionaryFileKind::LanguageData;
    }
    if (tag == KyxFormat::Tag && archive.GetLength() >= KyxFormat::HeaderSize &&
        archive.Read<uint32_t>() <= KyxFormat::Version) {
        return TDictionaryFileKind::Compiled;
    }
    return TDictionaryFileKind::Invalid;
}

TBuildResult CreateUserDictionaryFile(TLanguageId language, TConversionOption option, IEnumWordForms& words,
                                      std::u16string_view targetPath, TUserDictionaryForm form,
                                      IRejectedWordCallback* callback)
{
    if (form == TUserDictionaryForm::Compiled) {
        return CompileWords({language, option}, words, targetPath, callback);
    }
    ReplaceFile(targetPath,
                [&](Vexo::CFile& target) { WriteUserDictionaryArchive(target, language, option, words); });
    return TBuildResult::AllWordsTaken;
}

TBuildResult CompileExtensionDictionary(TLanguageId language, TConversionOption option, IEnumWordForms& words,
                                        std::u16string_view targetPath, IRejectedWordCallback* callback)
{
    CKyxFileBuilder builder({language, option}, callback);
    const auto stems = builder.BuildStems(words);
    // Unlike `CompileWords`, a stopped run writes nothing, and the caller gets `Stopped` itself.
    // Rejected words alone do not prevent the file.
    if (builder.GetResult() != TBuildResult::Stopped) {
        ReplaceFile(targetPath,
                    [&](Vexo::CFile& target) { ComposeStemDictionaryFile(language, target, *stems); });
    }
    return builder.GetResult();
}

TBuildResult CompileArchiveToBinary(std::u16string_view archivePath, std::u16string_view targetPath,
                                    IRejectedWordCallback* callback)
{
    Vexo::CFile file(archivePath, Vexo::TFileMode::Read);
    // The language and the option come from the header, since the caller gives neither.
    // `CExtDictionaryArchive` then reads the header again from the start of the same file, so the
    // position left here does not matter.
    const std::optional<CKyxArchiveHeader> header = CKyxArchiveHeader::Read(file);
    if (!header.has_value()) {
        Vexo::GenerateCheck(ERR_LC_INVALID_DICTIONARY_FILE, archivePath);
    }
    return CompileWords({header->language, header->conversionOption},
                        *Vexo::MakePtr<CExtDictionaryArchive>(file), targetPath, callback);
}

} // namespace Morphology
