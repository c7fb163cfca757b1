#include "recognition/patterns/ContextWordPattern.h"

#include "model/LanguageModel.h"
#include "recognition/patterns/Modifier.h"
#include "ulmar/Unicode.h"

namespace Morphology {

CContextWordPattern::CContextWordPattern(const CRecognitionRequest& request)
    : CMorphoNormalContextPattern(request)
{
    if (GetLanguages().size() != 1) {
        return;
    }
    const CLanguageData& data = GetLanguages().front()->GetLanguageData();
    const CMorphologicalLanguageModel* const model = data.GetLanguageModel();
    if (data.IsUserDictionaryOnly() || model == nullptr || !model->HasModifierPrograms()) {
        return;
    }
    for (int index = 0; index < GetWordCount(); index++) {
        if (GetWord(index).IsUsable()) {
            MakeExtraWord(index, *model);
        }
    }
    AddExtraWords();
}

CWordSpellings CContextWordPattern::GetFormSpellings(int wordIndex, std::u16string_view text,
                                                     const CFormCase& formCase, TLanguageId language) const
{
    const int extraIndex = wordIndex - static_cast<int>(GetRequest().words.size());
    if (extraIndex < 0) {
        return CMorphoNormalContextPattern::GetFormSpellings(wordIndex, text, formCase, language);
    }
    const CExtraWord& extra = extraWords[extraIndex];
    Vexo::Assert(extra.programType <= CModifierProgram::UpperCaseType);
    CFormCase sourceCase;
    sourceCase.InitFromMode(extra.sourceSpelling, extra.sourceSpelling.Length(),
                            static_cast<TCaseMode>(extra.programType));
    return CMorphoNormalContextPattern::GetFormSpellings(extra.sourceIndex, extra.sourceSpelling, sourceCase,
                                                         GetLanguage());
}

/// With the first program that succeeds, if any does.
void CContextWordPattern::MakeExtraWord(int sourceIndex, const CMorphologicalLanguageModel& model)
{
    const CPatternWord& word = GetWord(sourceIndex);
    Vexo::CTextBuffer spelling;
    for (int position = 0; position < word.Size(); position++) {
        spelling += word.GetBest(position);
    }
    spelling = Ulmar::Unicode::MakeLower(spelling, GetLanguage());

    CModifierProgramIterator programs = model.GetModifierPrograms();
    for (CModifierProgram program; programs.GetNext(program);) {
        if (program.type == CModifierProgram::UpperCaseType && !MayBeUpperCase(word)) {
            continue;
        }
        if (const auto modified = RunModifierProgram(program, spelling)) {
            extraWords.Add({sourceIndex, spelling, program.type, modified->Length()});
            for (const char16_t letter : *modified) {
                letters.Add({letter, 0});
            }
            return;
        }
    }
}

bool CContextWordPattern::MayBeUpperCase(const CPatternWord& word) const
{
    const auto isCapital = [&table = Ulmar::CLetterTable::Of(GetLanguage())](char16_t letter) {
        return table.GetSymbolCase(letter) == Ulmar::TSymbolCase::Upper;
    };
    for (int position = 0; position < word.Size(); position++) {
        if (!word.IsOptional(position) && std::ranges::none_of(word.GetAlternatives(position), isCapital)) {
            return false;
        }
    }
    return true;
}

/// Once all letters are known, since the words point into the arrays.
void CContextWordPattern::AddExtraWords()
{
    for (const TOnlyLetter& letter : letters) {
        positions.Add(letter.data());
    }
    int start = 0;
    for (const CExtraWord& extra : extraWords) {
        AddWord(positions.Span().subspan(start, extra.length));
        start += extra.length;
    }
}

} // namespace Morphology
