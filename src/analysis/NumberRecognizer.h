#pragma once

#include "analysis/Results.h"
#include "ulmar/LanguageId.h"
#include "vexo/UnicodeSet.h"

#include <span>

namespace Morphology {

/// Recognises Roman numerals from I to MMMCMXCIX, in capitals or in small letters. Keeps no state.
class CRomanNumeralRecognizer {
public:
    static bool IsRomanNumeral(std::u16string_view text);
    /// Appends two English forms of a numeral: one in capitals, then one that keeps the case as written.
    static void Recognize(std::u16string_view text, TFormArray& forms);
};

/// Recognises numbers as any of some languages writes them: "1,000", "$5", "50%", "XIV". Immutable.
class CNumberRecognizer {
public:
    /// Numbers in digits are forms of the first language, or of English when there is none.
    explicit CNumberRecognizer(std::span<const TLanguageId> languages);

    /// Whether the text is digits, with single separators between them.
    bool IsNumber(std::u16string_view text) const;
    /// Appends one form of a number in digits, or those of a Roman numeral.
    void Recognize(std::u16string_view text, TFormArray& forms) const;

private:
    Vexo::CUnicodeSet digits;
    Vexo::CUnicodeSet prefixes;
    Vexo::CUnicodeSet suffixes;
    Vexo::CUnicodeSet separators;
    TLanguageId language;
};

} // namespace Morphology
