// The language processor: questions about the grammar.
#include "base/Identifiers.h"
#include "engine/LanguageProcessor.h"
#include "forms/InternalForm.h"
#include "grammar/GrammarValueImpl.h"
#include "grammar/GrammemeSet.h"
#include "grammar/GrammemeTemplate.h"
#include "model/LanguageModel.h"

namespace Morphology {

namespace {

// The bounds are those of the packed field, not of the model. A number that fits the field but is
// unknown to the grammar is thus passed on to the model instead of failing an assertion.
bool FitsTypeField(int value)
{
    return value >= 0 && value <= CPackedGrammarValue::TypeFieldMask;
}

// Values are numbered from 0: in a category with 3 values, 0 to 2 pass, while 3 and -1 don't.
bool HasValue(const CGrammarModel& model, int category, int value)
{
    return value >= 0 && value < model.GetValueCount(category);
}

} // namespace

const CGrammarModel& CLanguageProcessor::GetGrammarModel() const
{
    // An empty model counts: its grammar has no categories.
    const CMorphologicalLanguageModel* const model = data->GetFile().GetLanguageModel();
    // The one place where a missing model is dealt with, so the operations below use the reference
    // without checks. FailForMissingModel must not return, as the pointer is used right after it.
    if (model == nullptr) {
        FailForMissingModel(*data);
    }
    return model->GetGrammarModel();
}

int CLanguageProcessor::GetCategoryCount() const
{
    return GetGrammarModel().GetCategoryCount();
}

void CLanguageProcessor::GetCategoryNames(TStringArray& names) const
{
    GetGrammarModel().GetCategoryNames(names);
}

Vexo::CUnicodeString CLanguageProcessor::GetCategoryName(int category) const
{
    return GetGrammarModel().GetCategoryName(category);
}

uint32_t CLanguageProcessor::GetCategoryId(int category) const
{
    return GetGrammarModel().GetCategoryId(category);
}

int CLanguageProcessor::FindCategory(std::u16string_view name) const
{
    const int category = GetGrammarModel().FindCategory(name);
    // An unknown name is an error here, not a result, which lets GetCategoryIdByName use the
    // number unchecked.
    Vexo::Check(category != CGrammarModel::NoCategory, ERR_LC_UNKNOWN_CATEGORY, name);
    return category;
}

uint32_t CLanguageProcessor::GetCategoryIdByName(std::u16string_view name) const
{
    return GetCategoryId(FindCategory(name));
}

bool CLanguageProcessor::FindCategoryById(uint32_t id, int& category) const
{
    const std::optional<int> found = GetGrammarModel().FindCategoryById(id);
    // Written only on success; otherwise the caller's variable keeps its value.
    if (found) {
        category = *found;
    }
    return found.has_value();
}

int CLanguageProcessor::GetValueCount(int category) const
{
    return GetGrammarModel().GetValueCount(category);
}

void CLanguageProcessor::GetValueNames(int category, TStringArray& names) const
{
    GetGrammarModel().GetValueNames(category, names);
}

Vexo::CUnicodeString CLanguageProcessor::GetValueName(int category, int value) const
{
    return GetGrammarModel().GetValueName(category, value);
}

Vexo::CUnicodeString CLanguageProcessor::GetValueDisplayName(int category, int value) const
{
    return GetGrammarModel().GetValueDisplayName(category, value);
}

uint32_t CLanguageProcessor::GetGrammemeId(int category, int value) const
{
    return GetGrammarModel().GetGrammemeId(category, value);
}

int CLanguageProcessor::FindGrammeme(std::u16string_view name, int& category, int& value) const
{
    // The name alone settles both the category and the value. The value is returned as well as
    // stored, while the category comes back only through the argument.
    const CGrammeme grammeme = GetGrammarModel().GetGrammeme(name);
    category = grammeme.category;
    value = grammeme.value;
    return value;
}

uint32_t CLanguageProcessor::GetGrammemeIdByName(std::u16string_view name) const
{
    const CGrammeme grammeme = GetGrammarModel().GetGrammeme(name);
    return GetGrammemeId(grammeme.category, grammeme.value);
}

bool CLanguageProcessor::FindGrammemeById(uint32_t id, int& category, int& value) const
{
    const std::optional<CGrammeme> found = GetGrammarModel().FindGrammemeById(id);
    // Both outputs are written or neither is, so a caller never sees a category paired with a
    // stale value.
    if (found) {
        category = found->category;
        value = found->value;
    }
    return found.has_value();
}

bool CLanguageProcessor::IsGrammaticalTypeDefined(int partOfSpeech, int grammaticalType) const
{
    Vexo::Assert(FitsTypeField(partOfSpeech) && FitsTypeField(grammaticalType));
    return GetGrammarModel().IsTypeDefined(partOfSpeech, grammaticalType);
}

bool CLanguageProcessor::IsCategoryApplicable(int partOfSpeech, int grammaticalType, int category) const
{
    Vexo::Assert(FitsTypeField(partOfSpeech) && FitsTypeField(grammaticalType));
    // The model takes the category first, this interface takes it last. All three are ints, so the
    // compiler wouldn't notice a mix-up.
    return GetGrammarModel().IsCategoryApplicable(category, partOfSpeech, grammaticalType);
}

bool CLanguageProcessor::IsMarkedValue(int category, int value) const
{
    return GetGrammarModel().IsMarkedValue(category, value);
}

Vexo::CPtr<IGrammarValue> CLanguageProcessor::CreateGrammarValueOfType(int partOfSpeech,
                                                                       int grammaticalType) const
{
    const CGrammarModel& model = GetGrammarModel();
    // Numbers outside the model are a caller's error and fail an assertion. Two valid numbers
    // whose combination the grammar doesn't define are an ordinary case and give null below. Zero
    // is refused for the part of speech but accepted for the grammatical type.
    Vexo::Assert(partOfSpeech != 0 && HasValue(model, PartOfSpeechCategory, partOfSpeech));
    Vexo::Assert(HasValue(model, GrammaticalTypeCategory, grammaticalType));
    if (!IsGrammaticalTypeDefined(partOfSpeech, grammaticalType)) {
        return nullptr;
    }
    return Vexo::MakePtr<CGrammarValueImpl>(model,
                                            CPackedGrammarValue::OfType(partOfSpeech, grammaticalType));
}

// The index of each element is its category. The array holds either the part of speech alone or a
// value for each category of the model.
Vexo::CPtr<IGrammarValue> CLanguageProcessor::CreateGrammarValue(const Vexo::CArray<int>& values) const
{
    // Handled apart, because the code below also reads a grammatical type, which a lone element
    // lacks. The type is taken as 0.
    if (values.Size() == 1) {
        return CreateGrammarValueOfType(values[PartOfSpeechCategory], /*grammaticalType=*/0);
    }
    const CGrammarModel& model = GetGrammarModel();
    // The lower bound makes sure that the part of speech and the grammatical type can both be
    // read. The exact length is demanded only later.
    Vexo::Assert(values.Size() >= FirstOwnCategory && values.Size() <= model.GetCategoryCount());
    // Checks each value against its own category before any is used, so the loop that sets them
    // needs no checks.
    for (int category = 0; category < values.Size(); ++category) {
        Vexo::Assert(HasValue(model, category, values[category]));
    }
    const int partOfSpeech = values[PartOfSpeechCategory];
    const int grammaticalType = values[GrammaticalTypeCategory];
    // Unlike the one-element case, where a part of speech of 0 fails an assertion, a longer array
    // that starts with 0 gives null.
    if (partOfSpeech == 0 || !IsGrammaticalTypeDefined(partOfSpeech, grammaticalType)) {
        return nullptr;
    }

    // Comes after the test of the type, so a short array with an undefined type gets null rather
    // than an assertion. In a model of 10 categories, 9 values with a defined type stop here.
    Vexo::Assert(values.Size() == model.GetCategoryCount());
    CGrammarValue value(model, CPackedGrammarValue::OfType(partOfSpeech, grammaticalType));
    // The part of speech and the grammatical type are already in the packed value, so the loop
    // starts behind them.
    for (int category = FirstOwnCategory; category < values.Size(); ++category) {
        value.SetCategoryValue(category, values[category]);
    }
    return Vexo::MakePtr<CGrammarValueImpl>(value);
}

Vexo::CPtr<IGrammemeTemplate> CLanguageProcessor::CreateGrammemeTemplate() const
{
    // A template needs the model from the start, so a language without one fails here and not at
    // the first use of the template.
    return Vexo::MakePtr<CGrammemeTemplate>(GetGrammarModel());
}

Vexo::CPtr<IGrammemeSet> CLanguageProcessor::CreateGrammemeSet() const
{
    return Vexo::MakePtr<CGrammemeSetImpl>(GetGrammarModel());
}

} // namespace Morphology
