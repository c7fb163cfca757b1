#include "testkit/compiler/GuessScores.h"

#include "model/guessing/PseudoLemmatizationModel.h"
#include "testkit/model/GuessScoreWriter.h"
#include "text/Normalization.h"

#include <algorithm>
#include <cmath>

// A guess is as likely as its paradigm is among the words that end like its stem, times the share of the
// ending in the use of that paradigm, times a reward for the letters that the ending and a prefix explain.

namespace TestKit {

namespace {

/// How much likelier a guess gets for each letter of its prefix and, up to a length, of its ending.
constexpr double GainPerLetter = 6;
constexpr int MaxRewardedLetters = 4;
constexpr size_t MaxStemEndLength = 3;
/// How many words' worth of trust a shorter end of the stem gets against the evidence of a longer one.
constexpr double ShorterEndWeight = 2;
/// Among so many words of a class, a last letter that none has is half as likely to occur in it.
constexpr double WordsToHalveUnseenLetter = 4;
/// As a class of so many words: the guess of last resort.
constexpr double InvariableWeight = 0.01;
constexpr int MaxChildCount = (1 << Morphology::CGuessNodeRecord::ChildCountBits) - 1;

/// How many stems have each end. Ends are reversed, so that each sorts after those that it extends.
using TEndCounts = std::map<std::u16string, int>;

TEndCounts CountStemEnds(const CWordClass& wordClass, const CBranch& branch, TLanguageId language)
{
    TEndCounts counts;
    for (const CLexicon::CLexeme* lexeme : wordClass.lexemes) {
        const Vexo::CTextBuffer lemma = Morphology::NormalizeWordInLanguage(lexeme->lemma, language);
        const std::u16string_view stem = lemma.View().substr(0, lemma.View().size() - branch.cut.size());
        std::u16string end;
        for (auto letter = stem.rbegin(); letter != stem.rend() && end.size() < MaxStemEndLength; ++letter) {
            end += *letter;
            counts[end]++;
        }
    }
    return counts;
}

class CGuessScorer {
public:
    CGuessScorer(const CModelWriter& model, const std::vector<CWordClass>& classes) : model(model)
    {
        for (const CWordClass& wordClass : classes) {
            if (wordClass.isGuessed) {
                CountClass(wordClass);
            }
        }
        for (const CWordClass& wordClass : classes) {
            if (wordClass.isGuessed) {
                ScoreClass(wordClass);
            }
        }
        ScoreEndings();
        writer.SetParadigmScore(CModelWriter::InvariableParadigmId,
                                ToStoredQuality(InvariableWeight / std::max(lexemeCount, 1.0)));
    }

    const CGuessScoreWriter& GetWriter() const { return writer; }

private:
    const CModelWriter& model;
    CGuessScoreWriter writer;
    double lexemeCount = 0;
    TEndCounts allEnds;

    void CountClass(const CWordClass& wordClass)
    {
        lexemeCount += static_cast<double>(wordClass.lexemes.size());
        for (const CBranch& branch : wordClass.pattern.branches) {
            for (const auto& [end, count] : CountStemEnds(wordClass, branch, model.GetLanguage())) {
                allEnds[end] += count;
            }
        }
    }

    void ScoreEndings()
    {
        const TNames& endings = model.GetEndings();
        for (int id = 0; id < std::ssize(endings); id++) {
            const int rewarded = std::min(static_cast<int>(endings[id].size()), MaxRewardedLetters);
            writer.SetEndingScore(id,
                                  ToStoredQuality(std::pow(GainPerLetter, rewarded - MaxRewardedLetters)));
        }
    }

    void ScoreClass(const CWordClass& wordClass)
    {
        writer.SetParadigmScore(wordClass.paradigmId, ToStoredQuality(GetShareOfClass(wordClass)));
        std::map<int, double> endingShares;
        size_t cellIndex = 0;
        int ruleIndex = 0;
        for (const CBranch& branch : wordClass.pattern.branches) {
            for (const CCell& cell : branch.cells) {
                endingShares[model.GetEndingId(cell.ending)] += wordClass.GetShare(cellIndex++, 1);
            }
            ScoreStemEnds(wordClass, ruleIndex++);
        }
        for (const auto& [endingId, share] : endingShares) {
            // The counts are those of a few common words, which say only so much about rare ones.
            writer.SetDelta(wordClass.paradigmId, endingId, ToStoredQuality(std::sqrt(share)));
        }
    }

    /// Each score is the factor by which an end changes the share of the class.
    void ScoreStemEnds(const CWordClass& wordClass, int ruleIndex)
    {
        const CBranch& branch = wordClass.pattern.branches[ruleIndex];
        const double prefixGain = std::pow(GainPerLetter, static_cast<double>(branch.prefix.size()));
        const double unseenFactor =
            1 / (1 + static_cast<double>(wordClass.lexemes.size()) / WordsToHalveUnseenLetter);
        writer.SetStemEndScore(wordClass.paradigmId, ruleIndex, u"",
                               ToStoredQuality(prefixGain * unseenFactor));

        struct CNode {
            double share = 0;
            int childCount = 0;
        };
        const double classShare = GetShareOfClass(wordClass);
        std::map<std::u16string, CNode> nodes{{u"", {classShare, 0}}};
        for (const auto& [end, count] : CountStemEnds(wordClass, branch, model.GetLanguage())) {
            const auto shorter = nodes.find(end.substr(0, end.size() - 1));
            if (shorter == nodes.end() || ++shorter->second.childCount > MaxChildCount) {
                continue;
            }
            const double share =
                (count + ShorterEndWeight * shorter->second.share) / (allEnds.at(end) + ShorterEndWeight);
            nodes[end].share = share;
            writer.SetStemEndScore(wordClass.paradigmId, ruleIndex, std::u16string(end.rbegin(), end.rend()),
                                   ToStoredQuality(prefixGain * std::max(share / classShare, unseenFactor)));
        }
    }

    double GetShareOfClass(const CWordClass& wordClass) const
    {
        return static_cast<double>(wordClass.lexemes.size()) / lexemeCount;
    }
};

} // namespace

TBytes DeriveGuessScores(const CModelWriter& model, int paradigmCount, const std::vector<CWordClass>& classes)
{
    return CGuessScorer(model, classes)
        .GetWriter()
        .Build(paradigmCount, static_cast<int>(model.GetEndings().size()));
}

} // namespace TestKit
