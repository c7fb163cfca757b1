// The dictionary formats 412, 413, 421 and 422, which are read but never written. Any thread may call these
// functions. See docs/formats/old-dictionaries.md.
#pragma once

#include "morphology/UserDictionary.h"
#include "ulmar/LanguageId.h"

#include <span>

namespace Morphology {

/// What is kept of a dictionary in an old format.
struct COldDictionary {
    TLanguageId language = Ulmar::Languages::None;
    TConversionOption conversionOption = TConversionOption::AsWritten;
    /// In the order of the file, which they don't depend on.
    Vexo::CPtr<IEnumWordForms> words;
};

/// Whether the bytes of a file begin with the header of one of the formats.
bool IsOldDictionary(std::span<const std::byte> file);
bool IsOldDictionaryFile(std::u16string_view path);

/// Reads all words. Damage, or another format, raises `ERR_LC_INVALID_DICTIONARY_FILE` with `path`.
COldDictionary ReadOldDictionary(std::span<const std::byte> file, std::u16string_view path);

/// Writes the words as a word archive; false, with nothing written, for a file of another format. A file that
/// is converted onto itself is first copied to its path with "_backup" appended. A failure leaves the target
/// as it was.
bool ConvertOldUserDictionary(std::u16string_view oldPath, std::u16string_view newPath);

} // namespace Morphology
