// Tells dictionary files apart, and makes them without opening a language. Any thread may call these.
//
// A target is replaced in one step once all of it is written: after an error, or the result `Stopped`, it is
// as it was. Its folder is created if need be.
#pragma once

#include "language/UserDictionarySource.h"
#include "morphology/UserDictionary.h"

namespace Morphology {

enum class TUserDictionaryForm { Archive, Compiled };

/// Never `NoFile`: a file that is missing, or shorter than four bytes, raises the file error.
TDictionaryFileKind GetDictionaryFileKind(std::u16string_view path);

/// An archive takes the words as they are and never calls back. A compiled file that the callback stops holds
/// the words read until then.
TBuildResult CreateUserDictionaryFile(TLanguageId language, TConversionOption option, IEnumWordForms& words,
                                      std::u16string_view targetPath, TUserDictionaryForm form,
                                      IRejectedWordCallback* callback = nullptr);

/// Writes a language-data file that holds just the words.
TBuildResult CompileExtensionDictionary(TLanguageId language, TConversionOption option, IEnumWordForms& words,
                                        std::u16string_view targetPath, IRejectedWordCallback* callback);

TBuildResult CompileArchiveToBinary(std::u16string_view archivePath, std::u16string_view targetPath,
                                    IRejectedWordCallback* callback);

} // namespace Morphology
