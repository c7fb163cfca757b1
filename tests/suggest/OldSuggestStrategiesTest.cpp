// The older generator's mends of splits, hyphens and punctuation against a model of its strategies, written
// from their rules. Each hypothesis is judged by the word check, so the model asks the same check.
#include "tests/suggest/Suggestions.h"

#include <map>
#include <random>

namespace Morphology {
namespace {

using enum TOldSuggestFlag;

// A lower score ranks a candidate earlier, and a higher weight breaks ties between equal scores.
struct CCandidate {
    int score = 0;
    double weight = 0;
};

/// What the generator would offer, by its rules, with the fuzzy search off.
class COldStrategies {
public:
    // The language is kept by reference and must outlive this object. Of the suggestion flags only
    // NoCompounds reaches the word check; the others decide in Offer which strategies run.
    COldStrategies(const ILanguageProcessor& language, TOldSuggestFlags flags)
        : language(language),
          flags(flags),
          // The universal dictionary would be asked too, but tests install none.
          checkFlags(TAnalysisFlags{TAnalysisFlag::StopAtFirstSuccess, TAnalysisFlag::OneFormPerStem,
                                    TAnalysisFlag::ReportWeight}
                         .With(flags.Has(NoCompounds) ? TAnalysisFlag::NoCompounds : TAnalysisFlags{}))
    {}

    // Each strategy puts its candidates into the shared map through Add. Their order matters only
    // when two of them reach the same text at the same score, because Add then keeps the weight
    // that came first.
    TOffers Offer(std::u16string_view word)
    {
        candidates.clear();
        if (!flags.Has(NoWordSplits)) {
            SplitInTwo(word);
        }
        if (!flags.Has(NoHyphensToSpaces)) {
            ReplaceHyphens(word, u" ");
        }
        if (!flags.Has(NoHyphenEdits)) {
            EditHyphens(word);
        }
        if (!flags.Has(NoPunctuationSplits)) {
            SplitAtPunctuation(word);
        }
        if (!flags.Has(NoHyphensToDashes)) {
            ReplaceHyphens(word, u" \u2014 ");
        }
        // A map is ordered by its keys, so the candidates are copied out to be ranked by score.
        std::vector<std::pair<std::u16string, CCandidate>> sorted(candidates.begin(), candidates.end());
        // The texts are unique map keys, so the last comparison leaves no ties and the unstable
        // sort still gives one fixed order.
        std::ranges::sort(sorted, [](const auto& a, const auto& b) {
            if (a.second.score != b.second.score) {
                return a.second.score < b.second.score;
            }
            if (a.second.weight != b.second.weight) {
                return a.second.weight > b.second.weight;
            }
            return a.first < b.first;
        });
        TOffers offers;
        for (const auto& [text, candidate] : sorted) {
            offers.emplace_back(Vexo::ToUtf8(text), candidate.score);
        }
        return offers;
    }

private:
    const ILanguageProcessor& language;
    const TOldSuggestFlags flags;
    const TAnalysisFlags checkFlags;
    std::map<std::u16string, CCandidate> candidates;

    // Any status other than Known counts as a failure, so callers see either a usable confidence
    // and weight or nothing.
    std::optional<CWordCheckResult> Check(std::u16string_view text) const
    {
        const CWordCheckResult result = language.CheckWord(text, checkFlags);
        return result.status == TWordStatus::Known ? std::optional(result) : std::nullopt;
    }

    void Add(const std::u16string& text, int errors, int penalty, double weight)
    {
        // A more confident check lowers the score. One error with a confidence of 70 gives (1 + 2)
        // * 100 - 70 = 230.
        const int score = (errors + 2) * 100 - penalty;
        const auto place = candidates.find(text);
        // Only a strictly lower score replaces an entry, so each text is offered once, at its best
        // score.
        if (place == candidates.end() || place->second.score > score) {
            candidates[text] = {score, weight};
        }
    }

    void SplitInTwo(std::u16string_view word)
    {
        const int length = static_cast<int>(word.size());
        // Both parts need three letters, so six is the shortest word with a place to split.
        if (length < 6 || length > 79) {
            return;
        }
        // "cartone" splits as "car tone" and as "cart one". With confidences of 70 and 200 both
        // average 135 and score 165, which leaves the order to the weights.
        for (int split = 3; split <= length - 3; split++) {
            const auto left = Check(word.substr(0, split));
            const auto right = Check(word.substr(split));
            if (left && right) {
                Add(std::u16string(word.substr(0, split)) + u" " + std::u16string(word.substr(split)), 1,
                    (left->confidence + right->confidence) / 2, std::min(left->weight, right->weight));
            }
        }
    }

    // Checks the pieces between the hyphens one by one and joins them with the replacement. A
    // single unknown piece drops the whole candidate.
    void ReplaceHyphens(std::u16string_view word, std::u16string_view replacement)
    {
        std::u16string joined;
        int hyphens = 0;
        int confidences = 0;
        double weight = 1.0;
        // The bound includes word.size() so that the empty piece after a trailing hyphen is still
        // reached; the next start is then past the end and stops the loop.
        for (size_t start = 0; start <= word.size();) {
            const size_t end = std::min(word.find(u'-', start), word.size());
            const std::u16string_view piece = word.substr(start, end - start);
            if (!piece.empty()) {
                const auto verdict = Check(piece);
                if (!verdict) {
                    return;
                }
                confidences += verdict->confidence;
                weight = std::min(weight, verdict->weight);
                joined += (joined.empty() ? u"" : std::u16string(replacement)) + std::u16string(piece);
            }
            // Every hyphen counts as an error, even beside an empty piece. "cat--dog" has two
            // hyphens, so confidences of 70 and 70 give 140 / 3 = 46 and a score of 400 - 46 =
            // 354.
            hyphens += end < word.size();
            start = end + 1;
        }
        // A word without hyphens would only repeat itself, and one made of hyphens alone has
        // nothing to join.
        if (hyphens > 0 && !joined.empty()) {
            Add(joined, hyphens, confidences / (hyphens + 1), weight);
        }
    }

    // Tries the word with all its hyphens removed, then that bare word with a single hyphen at
    // each allowed place. The second step may rebuild the input itself, as "cat-dog" does from
    // "catdog", at the price of two errors.
    void EditHyphens(std::u16string_view word)
    {
        std::u16string bare;
        std::ranges::copy_if(word, std::back_inserter(bare), [](char16_t letter) { return letter != u'-'; });
        const int hyphens = static_cast<int>(word.size() - bare.size());
        if (hyphens > 0) {
            if (const auto verdict = Check(bare)) {
                Add(bare, hyphens, verdict->confidence, verdict->weight);
            }
        }
        if (bare.size() < 3 || bare.size() > 79) {
            return;
        }
        // At least one letter stays before the hyphen and two after it, so "cats" is tried as
        // "c-ats" and "ca-ts".
        for (size_t i = 1; i + 2 <= bare.size(); i++) {
            const std::u16string hyphenated = bare.substr(0, i) + u"-" + bare.substr(i);
            if (const auto verdict = Check(hyphenated)) {
                Add(hyphenated, hyphens + 1, verdict->confidence, verdict->weight);
            }
        }
    }

    // Keeps the mark and puts a space after it, so "cat,dog" becomes "cat, dog". A space is itself
    // one of the marks and is then followed by a second one.
    void SplitAtPunctuation(std::u16string_view word)
    {
        constexpr std::u16string_view Punctuation = u".,:;!? ";
        // The last character is never a place to split, because nothing would follow it.
        for (size_t i = 0; i + 1 < word.size(); i++) {
            if (Punctuation.find(word[i]) == std::u16string_view::npos) {
                continue;
            }
            const std::u16string_view left = word.substr(0, i);
            const auto leftVerdict = left.empty() ? std::nullopt : Check(left);
            const auto right = Check(word.substr(i + 1));
            if ((!left.empty() && !leftVerdict) || !right) {
                continue;
            }
            // A leading mark has no left part to check, so -1 stands for its confidence and the
            // weight is zero. With a right part of confidence 70, ",cat" gives (-1 + 70) / 2 = 34
            // and scores 266.
            const int leftConfidence = left.empty() ? -1 : leftVerdict->confidence;
            const double weight = left.empty() ? 0.0 : std::min(leftVerdict->weight, right->weight);
            Add(std::u16string(left) + word[i] + u" " + std::u16string(word.substr(i + 1)), 1,
                (leftConfidence + right->confidence) / 2, weight);
        }
    }
};

TEST(GetSuggestions, MendsSplitsHyphensAndPunctuationAsItsStrategiesSay)
{
    constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";
    constexpr std::u16string_view Plural = u"PartOfSpeech=Noun|Number=Plural";
    const std::u16string_view lemmas[] = {u"cat", u"dog",  u"garden", u"city", u"ant",
                                          u"one", u"tone", u"car",    u"cart", u"an"};
    TestKit::CLexicon lexicon;
    uint32_t count = 1;
    for (const std::u16string_view lemma : lemmas) {
        // Tripling gives each lemma its own count, and half of it goes to the plural: 3 and 1, 9
        // and 4, 27 and 13.
        lexicon.Add({lemma, lemma, Noun, count *= 3});
        lexicon.Add({lemma, std::u16string(lemma) + u"s", Plural, count / 2});
    }
    TestKit::CCompilerOptions options;
    options.adjustLexeme = [](std::u16string_view lemma, CStemAttributes& stem) {
        // Confidence depends on the length of the lemma, so splits of one word at different places
        // can differ in score.
        stem.confidence = lemma.size() == 3 ? 70 : lemma.size() == 4 ? 200 : 30;
    };
    const CTestLanguage language(Ulmar::Languages::English, lexicon, options);

    // The fixed seed and plain remainders, rather than library distributions, give the same words
    // on every platform.
    std::mt19937 random(108);
    // The empty joint stands twice, so two joints in eight glue the parts together.
    const std::u16string_view joints[] = {u"", u"", u"-", u"--", u",", u".", u" ", u"?"};
    // Two ways to split one word, at equal prices; a part too short to split off.
    std::vector<std::u16string> words = {u"cartone", u"ancity", u"anagarden"};
    for (int round = 0; round < 400; round++) {
        // The reference holds only until the vector grows again, so each round takes a new one.
        std::u16string& word = words.emplace_back();
        for (int part = 1 + static_cast<int>(random() % 3); part > 0; part--) {
            word += lemmas[random() % std::size(lemmas)];
            if (random() % 4 == 0) {
                word += u's';
            }
            word += part > 1 ? joints[random() % std::size(joints)] : u"";
        }
        if (random() % 5 == 0) {
            word.insert(random() % (word.size() + 1), 1, u'-');
        }
    }
    int offered = 0;
    for (const std::u16string& word : words) {
        // Both sets turn off the fuzzy search, which the model leaves out. The second also forbids
        // compounds, which changes what the word check accepts.
        for (const TOldSuggestFlags flags : {TOldSuggestFlags{NoFuzzySearch, NoLineBreakJoins},
                                             TOldSuggestFlags{NoFuzzySearch, NoCompounds}}) {
            TStringArray texts;
            Vexo::CArray<int> prices;
            language->GetSuggestions(word, flags, NoLimit, texts, &prices);
            const TOffers expected = COldStrategies(*language, flags).Offer(word);
            ASSERT_EQ(ToOffers(texts, prices), expected) << Vexo::ToUtf8(word) << " under " << flags.Bits();
            offered += !expected.empty();
        }
    }
    // Two empty lists also agree, so this makes sure that enough of the 806 comparisons had
    // something to compare.
    EXPECT_GT(offered, 300);
}

} // namespace
} // namespace Morphology
