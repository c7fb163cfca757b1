/*
 * Assembles G-rules into the tables of a model blob. Add breaks a rule down into operands, lists,
 * programs and chains, stores equal parts once and returns the ids; WriteTo then writes all that
 * was gathered. An id is a position in its pool, or for a chain in the chain data, so the tables
 * must keep that order, and a reference is good only for tables written by the same writer.
 */
#include "testkit/model/GRuleWriter.h"

#include "testkit/model/ModelBlobWriter.h"

namespace TestKit {

using namespace Morphology;

template<class T>
uint16_t CGRuleWriter::CPool<T>::Add(const T& item)
{
    // The current size becomes the id of a new item; an equal item gets the id that it already
    // has.
    const auto [entry, isNew] = ids.try_emplace(item, static_cast<uint16_t>(items.size()));
    if (isNew) {
        // The top bit of an id marks a register or a chain.
        Vexo::Assert(items.size() < GFirstRegisterOperand);
        items.push_back(item);
    }
    return entry->second;
}

CGRuleReference CGRuleWriter::Add(const CGRule& rule)
{
    std::vector<uint16_t> programIds;
    std::vector<uint16_t> argumentListIds;
    for (const CGProgramPair& pair : rule.programs) {
        programIds.push_back(programs.Add({Assemble(pair.forward), Assemble(pair.reverse)}));
        argumentListIds.push_back(AddList(pair.arguments));
    }
    // Several programs need a list of argument lists, one for each program. A single pair keeps
    // its plain list, even when it is stored as a chain.
    if (programIds.size() != 1) {
        return {AddChain(programIds), idLists.Add(EncodeCountedList(argumentListIds))};
    }
    return {rule.isChain ? AddChain(programIds) : programIds.front(), argumentListIds.front()};
}

void CGRuleWriter::WriteTo(CModelBlobWriter& blob) const
{
    std::vector<TBytes> forward;
    std::vector<TBytes> reverse;
    // Splits each pair over two tables at the same index, so that one id finds both programs.
    for (const auto& [forwardProgram, reverseProgram] : programs.items) {
        forward.push_back(forwardProgram);
        reverse.push_back(reverseProgram);
    }
    blob.Set(TModelTable::ForwardPrograms, EncodeRecordTable16(forward));
    blob.Set(TModelTable::ReversePrograms, EncodeRecordTable16(reverse));
    blob.Set(TModelTable::ProgramChains, EncodeArray(chains.Bytes()));
    blob.Set(TModelTable::ArgumentLists, EncodeRecordTable32(idLists.items));
    blob.Set(TModelTable::OperandStrings, EncodeRecordTable32(strings.items));
    blob.Set(TModelTable::IntegerConstants, EncodeArray(constants.items));
}

uint16_t CGRuleWriter::AddOperand(const CGOperand& operand)
{
    switch (operand.kind) {
    case CGOperand::TKind::Number:
        // Yields the id in the pool and not the number: if 7 is the first constant, its operand is
        // 0.
        return constants.Add(ToField<uint8_t>(operand.value));
    case CGOperand::TKind::String:
        return strings.Add(EncodeCountedText(operand.text));
    case CGOperand::TKind::List:
        return AddList(operand.items);
    case CGOperand::TKind::Code:
        break;
    }
    // Registers, absent operands and raw codes have no pool; the code itself is stored.
    return ToField<uint16_t>(operand.value);
}

uint16_t CGRuleWriter::AddList(const std::vector<CGOperand>& items)
{
    std::vector<uint16_t> ids;
    for (const CGOperand& item : items) {
        ids.push_back(AddOperand(item));
    }
    return idLists.Add(EncodeCountedList(ids));
}

uint16_t CGRuleWriter::AddChain(const std::vector<uint16_t>& programIds)
{
    // A chain is named by where it starts in the chain data: if the first takes 6 bytes, the
    // second gets GProgramChainBit + 6. For a chain that is already known, this new reference is
    // discarded and the old one returned.
    const auto reference = ToField<uint16_t>(GProgramChainBit + chains.Size());
    const auto [entry, isNew] = chainReferences.try_emplace(programIds, reference);
    if (isNew) {
        chains.AppendBytes(EncodeCountedList(programIds));
    }
    return entry->second;
}

TBytes CGRuleWriter::Assemble(const TGInstructions& instructions)
{
    std::vector<CGStep> steps;
    for (const auto& [opcode, target, operands] : instructions) {
        // Braces evaluate from left to right, so new ids are handed out in a fixed order: the
        // target first, then the operands.
        steps.push_back({opcode,
                         AddOperand(target),
                         {AddOperand(operands[0]), AddOperand(operands[1]), AddOperand(operands[2])}});
    }
    return EncodeCountedList(steps);
}

} // namespace TestKit
