// The walks over one part of an old dictionary. Damage raises the error of the bytes. Any thread may call
// them.
#pragma once

#include "base/ByteView.h"
#include "morphology/UserDictionary.h"
#include "ulmar/LanguageId.h"
#include "userdict/legacy/OldFormats.h"

#include <algorithm>
#include <vector>

namespace Morphology {

/// These two append a word for each stem, in the order of the tree.
void ReadNarrowTree(const CByteView& part, TLanguageId language, std::vector<CUserWord>& words);
void ReadWideTree(const CByteView& part, OldFormat::TNumber format, TLanguageId language,
                  std::vector<CUserWord>& words);

inline int GetOldConfidence(uint32_t confidenceClass)
{
    return OldFormat::Confidences[std::min<size_t>(confidenceClass, std::size(OldFormat::Confidences) - 1)];
}

/// Ends the walk of a tree whose references run in a circle, or share nodes so often that a small file would
/// stand for a huge list.
class COldWalkGuard {
public:
    explicit COldWalkGuard(const CByteView& part) : part(part), stepsLeft(part.Size() * StepsPerByte) {}

    void CountStep() { part.Check(--stepsLeft >= 0); }
    /// For a depth in the tree, or the length of a word.
    void CheckLength(size_t length) const { part.Check(length <= MaxLength); }

private:
    /// Every edge and every stem takes two bytes at least, so this leaves room for lists that are shared.
    static constexpr int StepsPerByte = 2;
    /// Far beyond any word that a dictionary takes.
    static constexpr size_t MaxLength = 256;

    CByteView part;
    int64_t stepsLeft;
};

} // namespace Morphology
