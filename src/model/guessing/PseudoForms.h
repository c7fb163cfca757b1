#pragma once

#include "grammar/MappedTables.h"

namespace Morphology {

/// A place where a word with some ending may stand: a rule of a paradigm.
struct CPseudoForm {
    int paradigmId = 0;
    int ruleIndex = 0;
    /// The guesser passes over such a place.
    bool isExcluded = false;

    friend bool operator==(const CPseudoForm&, const CPseudoForm&) = default;
};

/// Which of the two lists of an ending is meant.
enum class TPseudoFormList {
    Ordinary,
    /// The further places that count when marked grammar values are allowed.
    Marked,
};

/// Walks over one list of pseudo-forms. A value on the stack of one thread.
///
/// An entry is a paradigm id and a descriptor. The descriptor holds either one rule index or the start of a
/// mask of rule indexes, which may go on in further units.
class CPseudoFormsIterator {
public:
    static constexpr uint16_t NoListId = 0xFFFF;
    static constexpr int PayloadBits = 11;
    static constexpr int PayloadMask = (1 << PayloadBits) - 1;
    /// Above the payload: how many units the mask has, the descriptor included; 0 for a single index.
    static constexpr int MaskUnitCountMask = 0xF;
    static constexpr uint16_t ExcludedBit = 0x8000;
    static constexpr int UnitBits = 16;

    /// Where the bit of a rule lies, counted over the units of a mask. The descriptor lends only its payload.
    static constexpr int GetMaskPosition(int bit)
    {
        return bit < PayloadBits ? bit : bit - PayloadBits + UnitBits;
    }

    /// An empty list.
    CPseudoFormsIterator() = default;
    explicit CPseudoFormsIterator(CTableView<uint16_t> units) : units(units) {}

    /// False at the end of the list.
    bool GetNext(CPseudoForm& form);

private:
    CTableView<uint16_t> units;
    int entry = 0;
    int nextBit = 0;

    bool HasMaskBit(int bit) const;
};

} // namespace Morphology
