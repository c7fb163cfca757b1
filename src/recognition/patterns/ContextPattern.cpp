#include "recognition/patterns/ContextPattern.h"

#include "recognition/patterns/SpellingMatcher.h"
#include "ulmar/Languages.h"

namespace Morphology {

CMorphoContextPattern::CMorphoContextPattern(const CRecognitionRequest& request) : request(request)
{
    if (request.cacheDictionary != nullptr) {
        cacheDictionary = Vexo::CheckedCast<CCacheDictionary>(request.cacheDictionary);
    }
    for (const IRecognitionLanguage* const language : request.languages) {
        Vexo::Assert(language != nullptr);
        const auto* const processor = Vexo::CheckedCast<CLanguageProcessor>(language->GetLanguageProcessor());
        const TLanguageId id = processor->GetLanguage();
        if (Ulmar::Languages::IsValidId(id)) {
            languages.Append(processor);
            isArabic |= Ulmar::Languages::GetPrimaryLanguage(id) == Ulmar::Languages::Arabic;
            optionalCharacters |= language->GetOptionalCharacters();
        }
    }
    optionalCharacters.Add(Ulmar::Symbols::Carry);
}

TAnalysisFlags CMorphoContextPattern::GetAnalysisFlags() const
{
    using enum TRecognitionRequestFlag;
    const auto when = [](bool condition, TAnalysisFlags flags) {
        return condition ? flags : TAnalysisFlags();
    };
    return when(!HasFlag(NoUniversalDictionary), TAnalysisFlag::UseUniversalDictionary) |
           when(!HasFlag(NumbersAndTemplates), TAnalysisFlag::NoTemplates) |
           when(!HasFlag(Reserved), TAnalysisFlag::Reserved) |
           when(!HasFlag(AllSplits), TAnalysisFlag::StopAtFirstSuccess) |
           when(HasFlag(SelectedTemplatesOnly), TAnalysisFlag::SelectedTemplatesOnly) |
           TAnalysisFlag::OneFormPerStem;
}

TAnalysisFlags CMorphoContextPattern::GetSpellingFlags() const
{
    return isArabic ? TAnalysisFlags() : TAnalysisFlag::ExactVowels;
}

CWordBlock CMorphoContextPattern::GetBlock(int block) const
{
    const int first = block * CWordBlock::MaxSize;
    return {first, words.Span().subspan(first, std::min(words.Size() - first, CWordBlock::MaxSize))};
}

CMorphoNormalContextPattern::CMorphoNormalContextPattern(const CRecognitionRequest& request)
    : CMorphoContextPattern(request)
{
    for (const CRecognitionRequestWord& word : request.words) {
        AddWord(word.positions);
    }
}

CWordSpellings CMorphoNormalContextPattern::GetFormSpellings(int wordIndex, std::u16string_view text,
                                                             const CFormCase& formCase,
                                                             TLanguageId language) const
{
    return {wordIndex, formCase.GetCaseVariantTexts(language, text, GetSpellingFlags())};
}

std::optional<Vexo::CUnicodeString> CMorphoNormalContextPattern::MatchSpelling(std::u16string_view spelling,
                                                                               int wordIndex) const
{
    return CSpellingMatcher(GetWord(wordIndex), GetOptionalCharacters(), IsArabic()).Match(spelling);
}

} // namespace Morphology
