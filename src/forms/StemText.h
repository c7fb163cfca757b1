// The word that a stem makes with an ending, and its letter case. Any thread may call these functions.
#pragma once

#include "dictionary/Stem.h"
#include "language/LanguageData.h"
#include "model/paradigms/ParadigmRecords.h"
#include "text/FormCase.h"

namespace Morphology {

/// The letters of an ending that has them, read from the model.
std::u16string_view ReadEndingText(const CLanguageData& data, int endingId);

/// Empty for the empty ending and for the ids of forms that don't exist; only other ids need a model. Inline,
/// since every form that is spelled asks, and the empty ending is the commonest.
inline std::u16string_view GetEndingText(const CLanguageData& data, int endingId)
{
    if (endingId == EmptyEndingId || endingId >= FirstSpecialEndingId) {
        return {};
    }
    return ReadEndingText(data, endingId);
}

/// The stem followed by the ending, in lower case.
inline Vexo::CTextBuffer BuildLemmaText(const CStem& stem, const CLanguageData& data, int endingId)
{
    return {stem.text, GetEndingText(data, endingId)};
}

/// The pattern of `word`, which is the stem followed by an ending. A stem in capitals takes its ending in
/// lower case, as in "CDs", in every language but Greek.
void InitCaseOfStemWord(const CStem& stem, std::u16string_view word, TLanguageId language, CFormCase& result);

/// The stem followed by the ending as a host sees it: in `caseType` after the pattern above (`Normal` keeps
/// the stem's own case), and Korean in syllables. A case other than lower needs letters, so a stem and an
/// ending without any, which only a damaged file has, raise the stem's error there.
Vexo::CUnicodeString SpellStemWord(const CLanguageData& data, const CStem& stem, std::u16string_view ending,
                                   TCaseType caseType);

} // namespace Morphology
