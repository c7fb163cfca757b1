/*
 * Groups lexemes whose patterns are equal, and picks the groups that fit into one model.
 * GroupByPattern builds the classes, FindWordClasses sorts them by size, and CModelRoom then
 * accepts or refuses each class as a whole. The classes point to lexemes inside the lexicon, so it
 * must outlive them. The functions on grammatical values read 0 as no grammeme, and the page
 * layout uses them too.
 */
#include "testkit/compiler/WordClasses.h"

#include "model/paradigms/ParadigmRecords.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace TestKit {

using namespace Morphology;

namespace {

/// Keeps count of what a model numbers with 16 bits or fewer. It errs on the safe side.
class CModelRoom {
public:
    /// Takes the room for a pattern, if there is enough.
    bool Take(const CPattern& pattern)
    {
        // Counts each cell as if its inflexion were new, though the set stores equal ones once. A
        // class that would just have fitted may thus be refused, but none is taken that goes over
        // a limit.
        size_t cellCount = 0;
        for (const CBranch& branch : pattern.branches) {
            cellCount += branch.cells.size();
        }
        // No model has more endings than inflexions, or more inflexion sets than rules.
        if (paradigmCount == MaxParadigms || ruleCount + pattern.branches.size() > MaxIds ||
            inflexions.size() + cellCount > MaxIds || edits.size() + pattern.branches.size() > MaxEdits) {
            // Nothing has been changed yet, so a refused class uses no room and a smaller one may
            // still fit.
            return false;
        }
        paradigmCount++;
        ruleCount += pattern.branches.size();
        for (const CBranch& branch : pattern.branches) {
            edits.emplace(branch.cut, branch.prefix);
            inflexions.insert(branch.cells.begin(), branch.cells.end());
        }
        return true;
    }

private:
    /// Left for the invariable paradigm, and for what a caller adds to the model.
    static constexpr size_t Spare = 256;
    static constexpr size_t MaxParadigms = CStemAttributes::NoParadigm - Spare;
    static constexpr size_t MaxIds = FirstSpecialEndingId - Spare;
    /// An edit takes up to three argument lists, whose ids have 15 bits.
    static constexpr size_t MaxEdits = INT16_MAX / 3 - Spare;

    size_t paradigmCount = 0;
    size_t ruleCount = 0;
    // Distinct pairs of cut and prefix, of which MaxEdits allows 32767 / 3 - 256 = 10666.
    std::set<std::pair<std::u16string, std::u16string>> edits;
    std::set<CCell> inflexions;
};

std::vector<CWordClass> GroupByPattern(const CLexicon& lexicon, TLanguageId language,
                                       std::vector<CSkippedLexeme>& skipped)
{
    std::vector<CWordClass> classes;
    // Holds indexes rather than pointers, because `classes` moves its elements as it grows.
    std::map<CPattern, size_t> indexes;
    for (const CLexicon::CLexeme& lexeme : lexicon.GetLexemes()) {
        const CLexemeShape shape = FindShape(lexicon, lexeme, language);
        if (!shape.refusal.empty()) {
            skipped.push_back(DescribeSkipped(lexicon, lexeme, shape.refusal));
            continue;
        }
        const auto [entry, isNew] = indexes.try_emplace(shape.pattern, classes.size());
        if (isNew) {
            // Weights start at 1, so a cell whose forms were never met still has a share. Two
            // lexemes with the counts 5, 0 and 2, 1 give the weights 8 and 2.
            classes.push_back({shape.pattern, {}, std::vector<uint64_t>(shape.counts.size(), 1)});
        }
        CWordClass& wordClass = classes[entry->second];
        wordClass.lexemes.push_back(&lexeme);
        std::ranges::transform(wordClass.cellWeights, shape.counts, wordClass.cellWeights.begin(),
                               std::plus());
    }
    return classes;
}

} // namespace

double CWordClass::GetShare(size_t firstCell, size_t cellCount) const
{
    const auto sum = [](std::span<const uint64_t> weights) {
        return static_cast<double>(std::reduce(weights.begin(), weights.end()));
    };
    // With the weights 8 and 2, GetShare(0, 1) is 0.8. The divisor is not zero, because
    // GroupByPattern starts each weight at 1. The range must lie within the cells.
    return sum(std::span(cellWeights).subspan(firstCell, cellCount)) / sum(cellWeights);
}

std::vector<CWordClass> FindWordClasses(const CLexicon& lexicon, TLanguageId language,
                                        std::vector<CSkippedLexeme>& skipped)
{
    std::vector<CWordClass> classes = GroupByPattern(lexicon, language, skipped);
    // A stable sort keeps classes of equal size in the order in which the lexicon first shows
    // them, so the choice of what fits is repeatable.
    std::ranges::stable_sort(classes, std::greater(),
                             [](const CWordClass& item) { return item.lexemes.size(); });

    CModelRoom room;
    std::vector<CWordClass> kept;
    for (CWordClass& wordClass : classes) {
        if (room.Take(wordClass.pattern)) {
            kept.push_back(std::move(wordClass));
            continue;
        }
        for (const CLexicon::CLexeme* lexeme : wordClass.lexemes) {
            skipped.push_back(DescribeSkipped(lexicon, *lexeme, "the model has no room for its paradigm"));
        }
    }
    return kept;
}

CSkippedLexeme DescribeSkipped(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme,
                               std::string_view reason)
{
    return {lexeme.lemma, lexicon.GetPartOfSpeechName(lexeme.partOfSpeech), reason};
}

// Starts from the first cell and strikes out what another cell contradicts: {1, 2, 1} and {1, 2,
// 2} leave {1, 2, 0}. The first branch must have a cell.
CLexicon::TValue FindLexemeValue(const CLexicon& lexicon, const CPattern& pattern)
{
    CLexicon::TValue common = lexicon.GetValues()[pattern.branches.front().cells.front().valueId];
    for (const CBranch& branch : pattern.branches) {
        for (const CCell& cell : branch.cells) {
            KeepCommonGrammemes(common, lexicon.GetValues()[cell.valueId]);
        }
    }
    return common;
}

// Changes `value` in place. A grammeme once set to 0 cannot come back, so the order in which
// values are compared does not matter.
void KeepCommonGrammemes(CLexicon::TValue& value, const CLexicon::TValue& other)
{
    std::ranges::transform(value, other, value.begin(),
                           [](uint8_t own, uint8_t others) { return own == others ? own : uint8_t{0}; });
}

CLexicon::TValue RemoveLexemeValue(CLexicon::TValue value, const CLexicon::TValue& lexemeValue)
{
    // A category is cleared wherever the lexeme has a grammeme, without a check that the two
    // agree. They do agree when KeepCommonGrammemes made `lexemeValue` from values that include
    // this one.
    for (size_t category = Morphology::GrammaticalTypeCategory; category < value.size(); category++) {
        if (lexemeValue[category] != 0) {
            value[category] = 0;
        }
    }
    return value;
}

int16_t ToStoredQuality(double weight)
{
    // The limits apply to an int, before the cast, so a result beyond 16 bits stops at a limit
    // instead of wrapping round.
    return static_cast<int16_t>(std::clamp<int>(QualityToCompact(weight), MinCompactQuality + 1, INT16_MAX));
}

} // namespace TestKit
