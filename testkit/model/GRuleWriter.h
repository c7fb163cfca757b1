#pragma once

#include "testkit/ByteWriter.h"
#include "testkit/model/GRule.h"

#include <map>

namespace TestKit {

class CModelBlobWriter;

/// The two fields by which a rule entry names its programs and their arguments.
struct CGRuleReference {
    uint16_t programReference = 0;
    uint16_t argumentListId = 0;
};

/// Assembles rules into the program tables of a model, storing equal things once. Used by one thread.
class CGRuleWriter {
public:
    CGRuleReference Add(const CGRule& rule);
    void WriteTo(CModelBlobWriter& blob) const;

private:
    /// Distinct items, numbered in the order of their arrival.
    template<class T>
    struct CPool {
        std::vector<T> items;
        std::map<T, uint16_t> ids;

        uint16_t Add(const T& item);
    };

    /// The forward and the reverse program under one id.
    CPool<std::pair<TBytes, TBytes>> programs;
    CPool<TBytes> idLists;
    CPool<TBytes> strings;
    CPool<uint8_t> constants;
    CByteWriter chains;
    std::map<std::vector<uint16_t>, uint16_t> chainReferences;

    uint16_t AddOperand(const CGOperand& operand);
    uint16_t AddList(const std::vector<CGOperand>& items);
    uint16_t AddChain(const std::vector<uint16_t>& programIds);
    TBytes Assemble(const TGInstructions& instructions);
};

} // namespace TestKit
