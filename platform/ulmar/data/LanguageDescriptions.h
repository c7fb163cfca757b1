// The constant facts about each language, from which its alphabet and its letter table are built.
#pragma once

#include "ulmar/LanguageId.h"
#include "ulmar/UnicodeScripts.h"
#include "ulmar/data/Keyboards.h"

#include <span>
#include <string_view>

namespace Ulmar {

/// A list of letters in which "a-z" stands for a range.
class CLetterList {
public:
    constexpr CLetterList(std::u16string_view text = {}) : text(text) {}
    constexpr CLetterList(const char16_t* text) : text(text) {}

    template<typename TVisit>
    constexpr void ForEachRange(TVisit visit) const
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char16_t first = text[i];
            if (i + 2 < text.size() && text[i + 1] == u'-') {
                i += 2;
            }
            visit(CLetterRange{first, text[i]});
        }
    }

    constexpr bool Has(char16_t letter) const
    {
        bool found = false;
        ForEachRange([&](CLetterRange range) { found = found || range.Has(letter); });
        return found;
    }

private:
    std::u16string_view text;
};

/// What a language adds to the digits and signs that all languages share.
struct CNumberStyle {
    CLetterList digits = {};
    CLetterList prefixes = {};
    CLetterList suffixes = {};
    CLetterList separators = {};
};

struct CLanguageName {
    TLanguageId id;
    TLanguageId primary;
    std::string_view name;
    std::u16string_view displayName;
};

struct CLanguageDescription {
    CLanguageName name;
    /// 0 when the language has none.
    int windowsCodePage;
    const TKeyboard* keyboard;
    const CNumberStyle* numbers;
    /// The letters of its alphabet; their capitals are implied. `GetAccentDecision` tells which of them may
    /// be written without their accents.
    CLetterList letters;
    /// Pairs of a letter that is often typed by mistake and the one that the language uses.
    std::u16string_view replacements = {};

    /// The place among all descriptions, below `LanguageDescriptionCount`.
    int Index() const;
};

inline constexpr int LanguageDescriptionCount = 67;

/// A language or a regional variant; a variant shares the description of its primary language.
struct CKnownLanguage {
    const CLanguageName* name;
    const CLanguageDescription* description;
};

/// Both in ascending order of identifiers.
std::span<const CKnownLanguage> GetKnownLanguages();
std::span<const TLanguageId> GetKnownLanguageIds();

/// Null for an unknown identifier.
const CKnownLanguage* FindLanguage(TLanguageId id);
/// The neutral language describes an unknown one.
const CLanguageDescription& Describe(TLanguageId id);

} // namespace Ulmar
