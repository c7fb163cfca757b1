/*
 * Follows words letter by letter through the trie's bytes, without unpacking nodes.
 * `FindWordPrefixes` steps with `FindChild` and notes each length at which the node has states.
 */
#include "dictionary/StateMachineTrie.h"

namespace Morphology {

int CStateMachineTrie::FindChild(int node, char16_t letter) const
{
    const int count = GetChildCount(node);
    const std::u16string_view letters = bytes.Text(int64_t{node} + LettersStart, count);
    // The search needs a node's letters in ascending order. The index found also picks the child:
    // with 3 children the letters start at byte 4, the offsets at 12 and the states at 24.
    const auto found = std::lower_bound(letters.begin(), letters.end(), letter);
    if (found == letters.end() || *found != letter) {
        return NoNode;
    }
    const int child =
        bytes.Table<int32_t>(int64_t{node} + ChildrenOffset(count), count)[found - letters.begin()];
    // -1 passes and means no child; anything lower is damage.
    bytes.Check(child >= NoNode);
    return child;
}

CTableView<uint16_t> CStateMachineTrie::GetStates(int node) const
{
    return bytes.Table<uint16_t>(int64_t{node} + StatesOffset(GetChildCount(node)),
                                 bytes.Read<uint16_t>(int64_t{node} + StateCountField));
}

bool CStateMachineTrie::FindWordPrefixes(std::u16string_view word, Vexo::CArray<int>& lengths) const
{
    lengths.DeleteAll();
    int node = Root;
    for (int i = 0; i < std::ssize(word); i++) {
        node = FindChild(node, word[i]);
        if (node == NoNode) {
            return false;
        }
        if (!GetStates(node).IsEmpty()) {
            lengths.Add(i + 1);
        }
    }
    return GetChildCount(node) > 0;
}

} // namespace Morphology
