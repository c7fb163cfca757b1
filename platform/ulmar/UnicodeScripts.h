// Scripts, each as the range of code units of the Unicode blocks that it mainly uses, as ICU knows them.
#pragma once

#include <cstdint>
#include <string_view>

namespace Ulmar {

enum class TScriptId : std::int16_t {
    None = -1,
    Latin,
    Greek,
    Cyrillic,
    Armenian,
    Hebrew,
    Arabic,
    Devanagari,
    Thai,
    Myanmar,
    Georgian,
    HangulJamo,
    Hiragana,
    Katakana,
    Han,
    HangulSyllables,
};

/// The code units from `first` to `last`, both included.
struct CLetterRange {
    char16_t first;
    char16_t last;

    constexpr bool Has(char16_t letter) const { return letter >= first && letter <= last; }
};

namespace UnicodeScripts {

/// The script with a name such as "HangulJamo"; `None` for an unknown name.
TScriptId GetId(std::string_view name);

/// Raises an internal error for `None`.
CLetterRange GetRange(TScriptId script);

} // namespace UnicodeScripts

} // namespace Ulmar
