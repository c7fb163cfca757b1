#pragma once

#include "model/ModelHeader.h"
#include "model/rules/GProgramFormat.h"
#include "model/rules/WorkBudget.h"

namespace Morphology {

using TGProgram = CTableView<CGStep>;
/// Ids of programs, argument lists, arguments or strings.
using TGIdList = CTableView<uint16_t>;

/// The programs of a model's rules, with their operands. Read in place and immutable, so any number of
/// threads may use it. An id beyond its table raises `ERR_LC_INVALID_MODEL_FILE`.
class CGRuleTables {
public:
    CGRuleTables() = default;
    explicit CGRuleTables(const CModelHeader& header)
        : forwardPrograms(header.GetTable(TModelTable::ForwardPrograms)),
          reversePrograms(header.GetTable(TModelTable::ReversePrograms)),
          chains(ReadBytePool(header.GetTable(TModelTable::ProgramChains))),
          idLists(header.GetTable(TModelTable::ArgumentLists)),
          strings(header.GetTable(TModelTable::OperandStrings)),
          constants(ReadArray<uint8_t>(header.GetTable(TModelTable::IntegerConstants))),
          isKorean(header.GetLanguage() == Ulmar::Languages::Korean)
    {}

    /// Raises the model's error, for what was read from it and makes no sense.
    void Check(bool condition) const { chains.Check(condition); }
    CWorkBudget MakeBudget() const { return CWorkBudget(chains); }

    /// Korean rules work on jamo, though their strings are stored as syllables.
    bool IsKorean() const { return isKorean; }

    [[gnu::always_inline]] TGProgram GetForwardProgram(uint16_t id) const
    {
        return ReadCountedList<CGStep>(forwardPrograms[id]);
    }
    [[gnu::always_inline]] TGProgram GetReverseProgram(uint16_t id) const
    {
        return ReadCountedList<CGStep>(reversePrograms[id]);
    }

    /// The programs of a reference that has `GProgramChainBit`. The ids of these two come from the rules of
    /// the model, so one that stands for none is damage.
    TGIdList GetChain(uint16_t reference) const
    {
        Check(reference != GInvalidId);
        return ReadCountedList<uint16_t>(chains.From(reference & ~GProgramChainBit));
    }

    /// A list of arguments, or of strings.
    [[gnu::always_inline]] TGIdList GetIdList(uint16_t id) const
    {
        Check(id != GInvalidId);
        return ReadCountedList<uint16_t>(idLists[id]);
    }

    int GetStringCount() const { return strings.Size(); }
    std::u16string_view GetString(uint16_t id) const { return ReadCountedText(strings[id]); }

    int GetConstantCount() const { return constants.Size(); }
    int GetConstant(uint16_t index) const { return constants[index]; }

private:
    CRecordTable16 forwardPrograms;
    CRecordTable16 reversePrograms;
    CByteView chains;
    CRecordTable32 idLists;
    CRecordTable32 strings;
    CTableView<uint8_t> constants;
    bool isKorean = false;
};

} // namespace Morphology
