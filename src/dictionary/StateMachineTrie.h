#pragma once

#include "base/ByteView.h"
#include "vexo/containers/Array.h"

namespace Morphology {

/// A view of a plain letter trie whose words carry transitions of `CSetAutomaton`. A node is known by its
/// offset. Immutable, so threads may share it. Damage raises the error of the bytes' source.
class CStateMachineTrie {
public:
    static constexpr int Root = 0;
    static constexpr int NoNode = -1;

    /// A node is two 16-bit counts, its letters, the 32-bit offsets of its children and its 16-bit states.
    static constexpr int ChildCountField = 0;
    static constexpr int StateCountField = 2;
    static constexpr int LettersStart = 4;
    /// The letters are padded to an even number.
    static constexpr int ChildrenOffset(int childCount)
    {
        return LettersStart + (childCount + childCount % 2) * int{sizeof(char16_t)};
    }
    static constexpr int StatesOffset(int childCount)
    {
        return ChildrenOffset(childCount) + childCount * int{sizeof(int32_t)};
    }

    explicit CStateMachineTrie(const CByteView& bytes) : bytes(bytes) {}

    /// The child for a letter, or `NoNode`.
    int FindChild(int node, char16_t letter) const;
    /// Indexes into `CSetAutomaton::GetStates`, which may lie beyond it. None unless a word ends at the node.
    CTableView<uint16_t> GetStates(int node) const;
    /// Replaces `lengths` by those of the words that `word` begins with, ascending. Returns whether a longer
    /// word begins with all of it.
    bool FindWordPrefixes(std::u16string_view word, Vexo::CArray<int>& lengths) const;

private:
    CByteView bytes;

    int GetChildCount(int node) const { return bytes.Read<uint16_t>(int64_t{node} + ChildCountField); }
};

} // namespace Morphology
