/*
 * Binds the paradigm tables of a model file and answers lookups by id over them. Attach has to run
 * first, because the lookups read the tables that it sets. An id of "none" passed in by a caller
 * fails an assertion, while ids read from the model itself go through languageModel.Check, so that
 * the two kinds of failure stay apart.
 */
#include "model/paradigms/ParadigmModel.h"

#include "model/LanguageModel.h"

namespace Morphology {

namespace {

/// For an id that may come from a caller in either its stored or its signed form.
void CheckInflexionSetId(int id)
{
    Vexo::Assert(id >= 0 && id != CStemAttributes::NoInflexionSet);
}

} // namespace

void CGParadigmModel::Attach(const CModelHeader& header)
{
    endings = CRecordTable32(header.GetTable(TModelTable::Endings));
    ruleEntries = ReadArray<CGRuleEntry>(header.GetTable(TModelTable::RuleEntries));
    ruleLists = ReadBytePool(header.GetTable(TModelTable::RuleLists));
    paradigms = ReadArray<CParadigmRecord>(header.GetTable(TModelTable::Paradigms));
    paradigmNames = CMappedStringArray(header.GetTable(TModelTable::ParadigmNames));
    inflexions = ReadArray<CInflexion>(header.GetTable(TModelTable::Inflexions));
    inflexionWeights = CRecordTable32(header.GetTable(TModelTable::InflexionWeights));
    inflexionSets = CRecordTable32(header.GetTable(TModelTable::InflexionSets));
    endingKeyLists = CRecordTable32(header.GetTable(TModelTable::EndingKeyLists));
    // The filter is built from the two tables just above, so both must be attached before this
    // call.
    endingFilter.Build(inflexionSets, endingKeyLists);
    pseudoFormLists = CRecordTable32(header.GetTable(TModelTable::PseudoFormLists));
    pseudoFormListIds = ReadArray<uint16_t>(header.GetTable(TModelTable::PseudoFormListIds));
    markedPseudoFormListIds = ReadArray<uint16_t>(header.GetTable(TModelTable::MarkedPseudoFormListIds));
}

CGParadigm CGParadigmModel::GetParadigm(int paradigmId) const
{
    Vexo::Assert(paradigmId != CStemAttributes::NoParadigm);
    return {languageModel, paradigmId, paradigms};
}

CGrammarValue CGParadigmModel::GetParadigmGrammarValue(int paradigmId) const
{
    return GetParadigm(paradigmId).GetGrammarValue();
}

CGParadigm CGParadigmModel::GetParadigm(const CStemAttributes& stem) const
{
    // Has to come before the call below, whose assertion would report the same id as an internal
    // error.
    languageModel.Check(stem.paradigmId != CStemAttributes::NoParadigm);
    return GetParadigm(stem.paradigmId);
}

CGrammarValue CGParadigmModel::GetParadigmGrammarValue(const CStemAttributes& stem) const
{
    return GetParadigm(stem).GetGrammarValue();
}

std::u16string_view CGParadigmModel::GetParadigmName(int paradigmId) const
{
    Vexo::Assert(paradigmId != CStemAttributes::NoParadigm);
    return paradigmNames.GetStored(paradigmId);
}

CTableView<uint32_t> CGParadigmModel::GetRuleList(uint32_t offset) const
{
    // The offset is the list id of a paradigm with RuleListBit already cleared: 0x80000010 stands
    // for the list at byte 16 of the pool.
    return ReadCountedList<uint32_t>(ruleLists.From(offset));
}

CStemInflexions CGParadigmModel::GetStemInflexions(int inflexionSetId) const
{
    if (inflexionSetId == CStemAttributes::NoInflexionSet) {
        return {};
    }
    CheckInflexionSetId(inflexionSetId);
    return {inflexionSets[inflexionSetId], inflexions};
}

bool CGParadigmModel::SearchEndingKeys(int inflexionSetId, int endingId) const
{
    if (inflexionSetId == CStemAttributes::NoInflexionSet) {
        return false;
    }
    CheckInflexionSetId(inflexionSetId);
    const auto keyListId =
        inflexionSets[inflexionSetId].Read<uint16_t>(offsetof(CInflexionSetRecord, keyListId));
    const auto keys = ReadArray<CEndingKeyRecord>(endingKeyLists[keyListId]);
    // Gives the first key that is not below the ending, so the size test must precede the read.
    // With keys 3, 8 and 12, ending 8 gives position 1 and is found, 9 gives position 2 and fails
    // the comparison, and 20 gives 3, which is past the end.
    const int position = FindLowerBound(keys, endingId, [](CEndingKeyRecord key) { return key.endingId; });
    return position < keys.Size() && keys[position].endingId == endingId;
}

CTableView<int16_t> CGParadigmModel::GetInt16List(int inflexionSetId) const
{
    CheckInflexionSetId(inflexionSetId);
    const CByteView bytes = inflexionWeights[inflexionSetId];
    // The record opens with its own 16-bit count, so the values start at byte 2; a count of 3
    // takes bytes 2 to 7.
    return bytes.Table<int16_t>(SizeOf<uint16_t>, bytes.Read<uint16_t>(0));
}

CPseudoFormsIterator CGParadigmModel::GetPseudoForms(int endingId, TPseudoFormList list) const
{
    Vexo::Assert(endingId >= 0 && endingId < NoEndingId);
    const int listId =
        (list == TPseudoFormList::Marked ? markedPseudoFormListIds : pseudoFormListIds)[endingId];
    if (listId == CPseudoFormsIterator::NoListId) {
        return {};
    }
    languageModel.Check(listId < pseudoFormLists.Size());

    // Unlike those of other record tables, these offsets are the ends of the lists, and count units.
    const CTableView<uint32_t>& ends = pseudoFormLists.GetOffsets();
    // With ends of 2 and 5, list 0 is units 0 and 1, and list 1 starts at unit 2 and has 3 units.
    // The first list has no end before it to read.
    const int64_t start = listId == 0 ? 0 : ends[listId - 1];
    return CPseudoFormsIterator(
        pseudoFormLists.GetData().Table<uint16_t>(start * SizeOf<uint16_t>, ends[listId] - start));
}

} // namespace Morphology
