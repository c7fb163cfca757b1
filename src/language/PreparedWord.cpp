#include "language/PreparedWord.h"

#include "text/Normalization.h"
#include "ulmar/Unicode.h"

#include <algorithm>

namespace Morphology {

CPreparedWord::CPreparedWord(std::u16string_view text, const CLanguageData& data, TAnalysisFlags flags)
    : data(&data), flags(flags)
{
    const Ulmar::CLetterTable& letters = data.GetSpecialLetters().GetLetterTable();
    Vexo::Assert(text.size() < INT32_MAX);
    written.SetLength(Vexo::Length(text));
    std::transform(text.begin(), text.end(), written.begin(),
                   [&letters](char16_t letter) { return NormalizeLetter(letter, letters); });
    ApplyScriptRules();
    lowerCase.SetLength(written.Length());
    letters.ConvertToLowerCase(written, lowerCase.GetPtr());
    CompleteFlags();
}

CPreparedWord CPreparedWord::GetPart(int start, int length, TAnalysisFlags partFlags) const
{
    Vexo::Assert(start >= 0 && length >= 0 && length <= Length() - start);
    CPreparedWord part(*data, partFlags);
    part.lowerCase = GetLowerCase().substr(start, length);
    part.written = GetWritten().substr(start, length);
    return part;
}

void CPreparedWord::Reverse()
{
    std::reverse(lowerCase.begin(), lowerCase.end());
    std::reverse(written.begin(), written.end());
}

void CPreparedWord::ApplyScriptRules()
{
    switch (const TLanguageId language = GetLanguage()) {
    case Ulmar::Languages::Arabic:
        if (data->HasFileFlag(TKyzFileFlag::OmitsOptionalVowels)) {
            written = Ulmar::Unicode::DropOptionalVowels(written, language);
        } else {
            MoveShaddaBeforeVowel(written);
        }
        break;
    case Ulmar::Languages::Farsi:
        if (!flags.Has(TAnalysisFlag::ExactVowels)) {
            written = Ulmar::Unicode::DropOptionalVowels(written, language);
        }
        break;
    case Ulmar::Languages::Korean:
        written = Ulmar::Unicode::DecomposeHangul(written);
        break;
    default:
        break;
    }
}

void CPreparedWord::CompleteFlags()
{
    const CSpecialLetters& specialLetters = data->GetSpecialLetters();
    if (!specialLetters.HasArabicVowels() || data->HasFileFlag(TKyzFileFlag::OmitsOptionalVowels)) {
        flags.Set(TAnalysisFlag::ExactVowels);
    }
    if (!specialLetters.HasBaseLetter(lowerCase)) {
        flags.Set(TAnalysisFlag::ExactAccents);
    }
    if (flags.Has(TAnalysisFlag::ExpandCompoundLetters) && !specialLetters.HasExpansion(written)) {
        flags.Clear(TAnalysisFlag::ExpandCompoundLetters);
    }
}

} // namespace Morphology
