// What the engine needs of user dictionaries to open a language. Any thread may call these.
#pragma once

#include "language/LanguageData.h"
#include "morphology/UserDictionary.h"

namespace Morphology {

inline constexpr std::u16string_view UserDictionaryExtension = u"kyx";

/// The manager to give to a new `CLanguageData`.
std::unique_ptr<CUserDictionarySource> CreateUserDictionarySource(TLanguageId language,
                                                                  std::u16string_view path,
                                                                  std::u16string_view cacheFolder,
                                                                  TExtDictionaryAccessMode accessMode);
/// Whether the file exists and is a user dictionary in a format that can be loaded.
bool IsUserDictionaryFile(std::u16string_view path);
void ReloadUserDictionaryOf(const CLanguageData& data);

} // namespace Morphology
