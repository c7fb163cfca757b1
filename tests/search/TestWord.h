#pragma once

#include "search/WordView.h"
#include "text/SpecialLetters.h"
#include "ulmar/Languages.h"
#include "ulmar/Unicode.h"

/// A word with exactly the given flags, in a dictionary that uses the whole alphabet of its language.
class CTestWord {
public:
    CTestWord(TLanguageId language, std::u16string_view text, Morphology::TAnalysisFlags flags)
        : written(text),
          lower(Ulmar::Unicode::ConvertToLowerCase(text, language)),
          flags(flags),
          specialLetters(Morphology::CSpecialLetters::Get(language, Ulmar::Languages::GetAlphabet(language)))
    {}

    operator Morphology::CWordView() const { return {lower, written, flags, specialLetters.Get()}; }

private:
    Vexo::CUnicodeString written;
    Vexo::CUnicodeString lower;
    Morphology::TAnalysisFlags flags;
    Vexo::CPtr<const Morphology::CSpecialLetters> specialLetters;
};
