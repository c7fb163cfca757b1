#include "suggest/older/CandidateMap.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Morphology {

namespace {

constexpr int ErrorScore = 100;
/// The highest confidence that a form can have.
constexpr int BaseScore = 200;

} // namespace

void CCandidateMap::Add(std::u16string_view text, int errors, int confidence, double weight)
{
    // A compound rule of a file or a user's word may claim any confidence; none counts for more than a form
    // can have.
    const int score = BaseScore + errors * ErrorScore - std::clamp(confidence, 0, BaseScore);
    Vexo::Assert(errors >= 0);
    const CRating* const known = candidates.Lookup(text);
    if (known == nullptr || score < known->score) {
        candidates.SetAt(text, {score, weight});
    }
}

void CCandidateMap::AddInputWord(std::u16string_view text, double weight)
{
    Add(text, 0, BaseScore, weight);
}

Vexo::CArray<CSuggestion> CCandidateMap::GetBest() const
{
    std::vector<std::tuple<int, double, std::u16string_view>> ranking;
    for (const auto& [text, rating] : candidates) {
        ranking.emplace_back(rating.score, -rating.weight, text);
    }
    std::ranges::sort(ranking);

    Vexo::CArray<CSuggestion> best;
    for (const auto& [score, negatedWeight, text] : ranking) {
        if (best.Size() < maxCount) {
            best.Add({text, score});
        }
    }
    return best;
}

} // namespace Morphology
