#include "language/EndingTries.h"

#include "model/LanguageModel.h"
#include "model/paradigms/ParadigmModel.h"

#include <algorithm>
#include <vector>

namespace Morphology {

namespace {

struct CEnding {
    std::u16string_view text;
    uint16_t id;

    friend auto operator<=>(const CEnding&, const CEnding&) = default;
};

/// The endings below a node, and the number of letters that lead to it.
struct CSubtree {
    std::span<const CEnding> endings;
    size_t depth;
};

std::vector<CEnding> GetSortedEndings(const CGParadigmModel& model, const CStemInflexions& inflexions)
{
    std::vector<CEnding> endings;
    for (int position = 0; position < inflexions.Size(); position++) {
        if (const CInflexion inflexion = inflexions[position]; inflexion.HasForm()) {
            endings.push_back({model.GetEnding(inflexion.endingId), inflexion.endingId});
        }
    }
    std::ranges::sort(endings);
    endings.erase(std::unique(endings.begin(), endings.end()), endings.end());
    // No two endings of a set are alike, and none holds the letter 0, which stands for no letter in a trie.
    const CMorphologicalLanguageModel& languageModel = model.GetLanguageModel();
    languageModel.Check(std::ranges::adjacent_find(endings, {}, &CEnding::text) == endings.end());
    languageModel.Check(std::ranges::none_of(
        endings, [](const CEnding& ending) { return ending.text.find(u'\0') != std::u16string_view::npos; }));
    return endings;
}

size_t CountNodes(std::span<const CEnding> endings)
{
    size_t count = 1;
    std::u16string_view previous;
    for (const CEnding& ending : endings) {
        count += ending.text.end() - std::ranges::mismatch(previous, ending.text).in2;
        previous = ending.text;
    }
    return count;
}

/// Lays the nodes out level by level, so that the children of each lie together. The root is the first.
std::unique_ptr<CInflexionsTrie[]> MakeNodes(std::span<const CEnding> endings)
{
    auto nodes = std::make_unique<CInflexionsTrie[]>(CountNodes(endings));
    std::vector<CSubtree> subtrees{{endings, 0}};
    for (size_t index = 0; index < subtrees.size(); index++) {
        auto [rest, depth] = subtrees[index];
        CInflexionsTrie& node = nodes[index];
        if (!rest.empty() && rest.front().text.size() == depth) {
            node.endingId = rest.front().id;
            rest = rest.subspan(1);
        }
        const size_t firstChild = subtrees.size();
        while (!rest.empty()) {
            const char16_t letter = rest.front().text[depth];
            size_t count = 1;
            while (count < rest.size() && rest[count].text[depth] == letter) {
                count++;
            }
            node.childLetters |= GetLetterBit(letter);
            nodes[subtrees.size()].letter = letter;
            subtrees.push_back({rest.first(count), depth + 1});
            rest = rest.subspan(count);
        }
        node.children = {nodes.get() + firstChild, subtrees.size() - firstChild};
    }
    return nodes;
}

} // namespace

const CInflexionsTrie& CEndingTries::Build(const CGParadigmModel& model, int inflexionSetId) const
{
    // The model refuses an id that it lacks, so that it is safe as an index below.
    const CStemInflexions inflexions = model.GetStemInflexions(inflexionSetId);

    const std::lock_guard lock(mutex);
    if (slots == nullptr) {
        slots = std::make_unique<CSlot[]>(model.GetInflexionSetCount());
        setCount.store(model.GetInflexionSetCount(), std::memory_order_release);
    }
    CSlot& slot = slots[inflexionSetId];
    if (slot.nodes == nullptr) {
        slot.nodes = MakeNodes(GetSortedEndings(model, inflexions));
        slot.root.store(slot.nodes.get(), std::memory_order_release);
    }
    return slot.nodes[0];
}

} // namespace Morphology
