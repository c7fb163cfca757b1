/*
 * Splits the bytes of a misprint model into tree, record table and strings, and decodes one record
 * for each leaf entry asked for.
 */
#include "search/MisprintModel.h"

namespace Morphology {

using namespace MisprintFormat;

CMisprintModel::CMisprintModel(const CByteView& bytes)
    : tree(bytes.From(bytes.Read<uint32_t>(TreeField))),
      table(bytes.From(bytes.Read<uint32_t>(TableField))),
      strings(table.From(table.Read<uint32_t>(StringsField)))
{}

CMisprintLeaf CMisprintModel::GetLeaf(uint32_t entry) const
{
    // Entry 3 starts at byte 4 + 3 * 2 = 10 of the table; the product is taken in 64 bits, so a
    // large entry cannot wrap.
    const CByteView record = table.From(RecordsStart + int64_t{entry} * UnitSize);
    const unsigned flags = record.Read<uint16_t>(FlagsField);

    CMisprintLeaf leaf;
    leaf.lastKeptLetter = record.Read<int8_t>(LastKeptLetterField);
    leaf.tailStart = record.Read<int8_t>(TailStartField);
    leaf.isWholeWord = (flags & WholeWordBit) != 0;
    leaf.isForward = (flags & ForwardBit) != 0;
    // Flags of 0x9800 shift down to 19, and the mask leaves mode 3.
    leaf.caseMode = static_cast<TCaseMode>(flags >> CaseModeShift & CaseModeMask);
    leaf.replacement = strings.TerminatedText(record.Read<uint16_t>(ReplacementField) * UnitSize);

    int offset = OptionalFieldsStart;
    if ((flags & HasGrammarValueBit) != 0) {
        leaf.grammarValue = record.Read<CPackedGrammarValue>(offset);
        offset += sizeof(CPackedGrammarValue);
    }
    // The mask starts at byte 6, or right after the grammar value if the record has one.
    if (leaf.caseMode == TCaseMode::Explicit) {
        leaf.caseMask = record.Read<CUpperCaseMask>(offset);
    }
    return leaf;
}

} // namespace Morphology
