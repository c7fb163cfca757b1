#pragma once

#include "dictionary/StemDictionary.h"
#include "search/EndingSet.h"
#include "search/WordView.h"

#include <optional>

namespace Morphology {

class CMisprintModel;
class CMorphologicalLanguageModel;
struct IMisprintLeafCallback;

/// A key that the word begins with.
struct CPrefixMatch {
    /// As the dictionary spells it.
    Vexo::CTextBuffer text;
    CLeafList entries;
    /// What the match had to tolerate.
    TVariantFlags flags;
    /// The letters of the word that it covers.
    int length = 0;
};

/// A stem that, with one of its endings, spells the word.
struct CStemEndingMatch {
    CStem stem;
    uint16_t endingId = 0;
    /// What the matches of the stem and of the ending had to tolerate.
    TVariantFlags flags;
    /// The letters of the word that the two cover.
    int length = 0;

    /// Defaulted apart from its declaration, so that a new match is not first filled with zeros.
    CStemEndingMatch();
};

inline CStemEndingMatch::CStemEndingMatch() = default;

inline constexpr int TypicalMatchCount = 8;
using TPrefixMatches = Vexo::CFastArray<CPrefixMatch, TypicalMatchCount>;
using TStemEndingMatches = Vexo::CFastArray<CStemEndingMatch, TypicalMatchCount>;

/// Whether a key also counts when the word ends inside it. Even `Accept` finds only keys in suffix lists, and
/// of those that share the next letter only the first.
enum class TCutKeys { Reject, Accept };

/// The searches for the keys that a word begins with, matched as tolerantly as the word's flags allow (see
/// `CDictionaryFilter`). With `ExactVowels` none finds anything for the empty word. They change only their
/// outputs, so any thread may run them. The results point into the dictionary without keeping it alive.
class CDictionaryPrefixesFinder {
public:
    /// Replaces `endings` by the empty ending and the matching keys of an ending tree. For the empty word
    /// with `ExactVowels` it leaves them alone.
    static void FindPrefixEntries(const CIndexTree& tree, const CWordView& word, CEndingSet& endings,
                                  TCutKeys cutKeys = TCutKeys::Reject);

    /// Appends the stems whose inflexion set has one of `endings` for the rest of the word. With no model, or
    /// an empty one, every stem takes the empty ending alone.
    static void FindStemsForEndings(const CStemDictionary& dictionary, const CWordView& word,
                                    const CEndingSet& endings, const CMorphologicalLanguageModel* model,
                                    TStemEndingMatches& matches);

    /// The key that matches the whole word; of several, the last. Katakana never stands for hiragana here.
    static std::optional<CPrefixMatch> FindLongest(const CIndexTree& tree, const CWordView& word);

    /// Appends every match. Returns whether the word ends before some key that matches it does.
    static bool FindAll(const CIndexTree& tree, const CWordView& word, TPrefixMatches& matches);

    /// Reports each correction of each matching key.
    static void FindForMisprints(const CMisprintModel& model, const CWordView& word,
                                 IMisprintLeafCallback& callback);
};

} // namespace Morphology
