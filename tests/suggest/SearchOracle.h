// An independent model of the suggestion search over a plain word list: how the word is prepared, what every
// edit costs, in which order the states are explored, when the search stops and gives up states, and how the
// results are kept and ordered. Without a grammar model no suggestion has two parts, but the search still
// tries word splits, and they decide when it gives up a heap. It is written from the rules of the search, not
// from its code, and is slow on purpose: states are copied whole and the dictionary is a plain trie.
#pragma once

#include "morphology/SuggestFlags.h"
#include "ulmar/Languages.h"
#include "ulmar/LetterTable.h"
#include "ulmar/LettersSets.h"
#include "ulmar/Unicode.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SuggestOracle {

/// The default prices of the suggestion profile, by their number.
enum TPenalty {
    // The values are indexes into Penalties, not prices. Some numbers have no name here, but their
    // places in the array must stay or the later names would read the wrong price.
    RepeatedLetter = 0,
    PhoneticPair = 2,
    SimilarLetter = 3,
    KeyboardNeighbour = 4,
    SameClassLetter = 5,
    OtherClassLetter = 6,
    Umlaut = 7,
    InsertAtStart = 8,
    InsertCheap = 9,
    InsertOther = 10,
    InsertCheapAtEnd = 11,
    InsertOtherAtEnd = 12,
    DeleteOther = 13,
    DeleteAtStart = 14,
    DeleteCheap = 15,
    DeleteCheapAtEnd = 16,
    DeleteOtherAtEnd = 17,
    MoveAtStart = 18,
    SwapAdjacent = 19,
    MoveBase = 20,
    MovePerStep = 21,
    LinkDropped = 24,
    WordSplit = 25,
    CaseMismatch = 27,
    TwoEditsInCompound = 29,
    TwoHardSubstitutions = 30,
};

// Indexed by TPenalty: SimilarLetter, number 3, costs 5, and SameClassLetter, number 5, costs 40.
inline constexpr std::array<int, 31> Penalties = {4,  8,  15, 5,   20, 40, 60, 25,  60, 4,  25,
                                                  4,  30, 30, 100, 10, 10, 50, 100, 20, 30, 5,
                                                  10, 20, 20, 20,  40, 5,  30, 50,  50};

/// 0 lower, 1 first letter upper, 2 all upper, 3 other.
inline int CaseModeOf(std::u16string_view text, TLanguageId language)
{
    const std::u16string lower(Ulmar::Unicode::MakeLower(text, language));
    const std::u16string upper(Ulmar::Unicode::MakeUpper(text, language));
    // Text without any case, and empty text, ends here as lower. This also guards the reads of the
    // first letter below.
    if (text == lower) {
        return 0;
    }
    // A single capital is left for mode 1, so "A" counts as a capitalised word and "CAT" as all
    // upper.
    if (text.size() > 1 && text == upper) {
        return 2;
    }
    return text.substr(1) == std::u16string_view(lower).substr(1) && text[0] == upper[0] ? 1 : 3;
}

/// One suggestion as the caller gets it.
struct CResult {
    std::u16string text;
    int price;
    friend bool operator==(const CResult&, const CResult&) = default;
};

// Walks the trie and the input together: a state pairs a trie node with an input position and
// carries the cost of the edits made so far. Suggest prepares the word, Run takes states from the
// queues and expands them, Offer collects the words reached, and HandOver spells and sorts them.
// An object can be reused for one search after another, but the list that Agree reads is shared by
// all objects.
class CSearch {
public:
    /// The words as they are written; all must be different.
    CSearch(TLanguageId language, const std::vector<std::u16string>& words)
        : language(language), letters(Ulmar::CLetterTable::Of(language))
    {
        // Node 0 is the root. Nodes refer to each other by index, because the vector moves them as
        // it grows.
        nodes.emplace_back();
        for (const std::u16string& word : words) {
            int node = 0;
            for (const char16_t letter : word) {
                auto& children = nodes[node].children;
                const auto found = std::ranges::find(children, letter, &std::pair<char16_t, int>::first);
                if (found != children.end()) {
                    node = found->second;
                    continue;
                }
                const int child = static_cast<int>(nodes.size());
                // Children are visited in descending letter order.
                children.insert(std::ranges::upper_bound(children, letter, std::greater(),
                                                         &std::pair<char16_t, int>::first),
                                {letter, child});
                // The append may move all nodes and leave the children reference dangling, so the
                // child is linked in before this and the reference is not used after it.
                nodes.emplace_back();
                nodes.back().depth = nodes[node].depth + 1;
                node = child;
            }
            nodes[node].word = word;
        }
    }

    /// The results in the order of the caller, or none when the rules leave open which results a full
    /// collector keeps (states of the same cost and position were waiting when the search stopped).
    std::optional<std::vector<CResult>> Suggest(std::u16string_view input, Morphology::TSuggestFlags flags,
                                                int maxCount)
    {
        // Prepare reads the flags, so they must be set before it runs.
        this->flags = flags;
        Prepare(input);
        this->maxCount = maxCount;
        collected.clear();
        excluded.clear();
        stack.clear();
        heap.clear();
        nextHeap.clear();
        pass = 1;
        bestCost.reset();
        allowsSplits = !flags.Has(Morphology::TSuggestFlag::NoWordSplits);
        // An empty word has a definite answer, an empty list, unlike the open outcome below.
        if (written.empty()) {
            return std::vector<CResult>();
        }
        if (!Run()) {
            return std::nullopt;
        }
        return HandOver();
    }

    /// The prices in the order handed over, and for each price the texts that may stand there.
    static bool Agree(const std::vector<CResult>& expected, const std::vector<CResult>& actual)
    {
        // Call this straight after the Suggest that produced the expected list, since the next
        // completed search overwrites everyResult.
        if (expected.size() != actual.size()) {
            return false;
        }
        for (size_t i = 0; i < expected.size(); i++) {
            if (expected[i].price != actual[i].price) {
                return false;
            }
        }
        // Results of one price may come in any order, and the last of them may be any of that price.
        for (const CResult& result : actual) {
            // Exactly one match is required, which also refuses a result handed over twice.
            if (std::ranges::count(actual, result) != 1) {
                return false;
            }
        }
        for (size_t i = 0; i < actual.size(); i++) {
            // The maximum may cut through a group of equal prices. If 5, 20 and 20 were collected
            // and two are wanted, either text at 20 is right, so the last price is looked up among
            // everything collected.
            const bool isLastPrice = actual[i].price == actual.back().price;
            const auto& pool = isLastPrice ? everyResult : expected;
            if (std::ranges::find(pool, actual[i]) == pool.end()) {
                return false;
            }
        }
        return true;
    }

    /// Everything collected by the last search, before the maximum count was applied.
    static inline std::vector<CResult> everyResult;

private:
    // An insertion adds a dictionary letter that the input lacks, and a deletion skips an input
    // letter. A move is one of each joined for the same letter, and a swap is two substitutions
    // joined.
    enum TKind { None, Insertion, Deletion, Move = 4, Swap = 5, Substitution = 6 };

    // The position is an index into the input until Join turns the edit into a move or swap; from
    // then on it holds the distance between the two places. The price is kept so that Join can
    // rebuild the cost of the state.
    struct CEdit {
        TKind kind = None;
        int position = 0;
        char16_t letter = 0;
        bool isFirst = false;
        int price = 0;
    };

    // The default state is the start: the root, nothing read, no cost. The first edit slot is
    // filled before the second. Cheap changes such as repeated letters add to the cost without
    // taking a slot.
    struct CState {
        int node = 0;
        int cost = 0;
        std::u16string output;
        std::array<CEdit, 2> edits;
        int position = 0;
        int partCount = 1;
    };

    // Only the root has depth 0, and a word is set only where one ends.
    struct CNode {
        std::vector<std::pair<char16_t, int>> children;
        std::optional<std::u16string> word;
        int depth = 0;
    };

    // The text takes the place of this many input letters.
    struct CReplacement {
        int length;
        std::u16string text;
    };

    // The case surcharge stays apart from the cost, because the best cost ignores it and IsFull
    // counts only words without it.
    struct CCollected {
        std::u16string text;
        int cost;
        int extra;
        int Total() const { return cost + extra; }
    };

    /// Far more than the small word lists of the tests need.
    static constexpr int MaxStates = 5'000'000;

    const TLanguageId language;
    const Ulmar::CLetterTable& letters;
    std::vector<CNode> nodes;

    // The input as corrected by Prepare, and its lower case form. The same positions index both,
    // with the length of the lower form as the bound.
    std::u16string written;
    std::u16string lower;
    int caseMode = 0;
    // Keyed by the position in the lower form where the replaced letters begin.
    std::multimap<int, CReplacement> replacements;
    Morphology::TSuggestFlags flags;
    int maxCount = 0;

    // The stack is emptied, last state first, before the heap is looked at. The heap gives the
    // cheapest state first, and nextHeap waits until the heap runs out.
    std::vector<CState> stack;
    std::vector<CState> heap;
    std::vector<CState> nextHeap;
    int pass = 1;
    // The lowest cost of a word offered so far, without the case surcharge. It sets the limit in
    // IsHopeless.
    std::optional<int> bestCost;
    bool allowsSplits = false;
    std::vector<CCollected> collected;
    std::vector<std::u16string> excluded;

    int L() const { return static_cast<int>(lower.size()); }
    // Returns 0 outside the word, so callers can look at the letter before the first or after the
    // last without a check.
    char16_t Lower(int position) const { return position >= 0 && position < L() ? lower[position] : 0; }
    char16_t Written(int position) const { return position >= 0 && position < L() ? written[position] : 0; }
    bool Has(Morphology::TSuggestFlag flag) const { return flags.Has(flag); }

    // The word

    void Prepare(std::u16string_view input)
    {
        written = input;
        // Letters of the other script that look like those of the language are taken for them.
        if (Ulmar::Languages::GetAlphabet(language).Has(u'а')) {
            written = Ulmar::Unicode::CorrectToCyrillicLetters(written);
        } else {
            written = Ulmar::Unicode::CorrectCyrillicLetters(written);
        }
        // A run of more equal letters is read as a run of three.
        constexpr size_t MaxRun = 3;
        // The cut comes after the script correction, so look-alike letters corrected to one script
        // count as equal. "aaaaa" becomes "aaa". The comparison is by exact letter, so a change of
        // case breaks a run.
        std::u16string cut;
        for (const char16_t letter : written) {
            if (cut.size() < MaxRun ||
                !std::all_of(cut.end() - MaxRun, cut.end(), [&](char16_t c) { return c == letter; })) {
                cut += letter;
            }
        }
        written = cut;
        lower = Ulmar::Unicode::MakeLower(written, language);
        caseMode = CaseModeOf(written, language);

        replacements.clear();
        if (flags.Has(Morphology::TSuggestFlag::SimilarLettersOnly)) {
            return;
        }
        static const std::pair<std::u16string, std::u16string> BuiltIn[] = {
            {u"f", u"ph"},    {u"ph", u"f"},     {u"ый", u"ыи"},   {u"нить", u"нибудь"}, {u"ца", u"тся"},
            {u"ца", u"ться"}, {u"цца", u"ться"}, {u"цца", u"тся"}, {u"цц", u"тс"},
        };
        for (const auto& [from, to] : BuiltIn) {
            AddOccurrences(from, to);
        }
        // Goes from the expansion to the compound letter, and only for letters of the alphabet.
        // The loop below goes the other way and expands compound letters found in the input,
        // whatever the language.
        for (const char16_t letter : letters.GetCompoundLetters()) {
            if (Ulmar::Languages::GetAlphabet(language).Has(letter)) {
                AddOccurrences(std::u16string(letters.ExpandCompoundLetter(letter)),
                               std::u16string(1, letter));
            }
        }
        const auto& neutral = Ulmar::CLetterTable::Of(Ulmar::Languages::Neutral);
        for (int position = 0; position < L(); position++) {
            if (neutral.IsCompoundLetter(lower[position])) {
                replacements.emplace(
                    position, CReplacement{1, std::u16string(neutral.ExpandCompoundLetter(lower[position]))});
            }
        }
    }

    void AddOccurrences(const std::u16string& from, const std::u16string& to)
    {
        // The search resumes one letter further on, not after the match, so overlapping
        // occurrences are found too.
        for (size_t found = lower.find(from); found != lower.npos; found = lower.find(from, found + 1)) {
            replacements.emplace(static_cast<int>(found), CReplacement{static_cast<int>(from.size()), to});
        }
    }

    // The queue

    static bool HeapBefore(const CState& a, const CState& b)
    {
        // At equal cost the state that has read less of the input goes first. States equal in both
        // are tied, and callers must deal with that themselves.
        return a.cost != b.cost ? a.cost < b.cost : a.position < b.position;
    }

    static bool HasSplitEdit(const CState& state)
    {
        return std::ranges::any_of(state.edits, [](const CEdit& e) {
            return e.letter == u' ' && (e.kind == Insertion || e.kind == Substitution);
        });
    }

    void Push(const CState& state)
    {
        // States of three parts or more, or of two parts without a recorded space, wait by part
        // count: those matching the current pass go to the heap, the others to nextHeap.
        if (state.partCount > 2 || (state.partCount == 2 && !HasSplitEdit(state))) {
            (state.partCount == pass ? heap : nextHeap).push_back(state);
        } else if (state.edits[0].kind != None && state.edits[0].position == 0 &&
                   !Has(Morphology::TSuggestFlag::UseProfile)) {
            // Whatever follows from an edit of the first letter goes to the heap as well, since
            // the edit stays in the slot. Once Join replaces its position by a distance, which is
            // at least 1, the state goes back to the stack.
            heap.push_back(state);
        } else {
            stack.push_back(state);
        }
    }

    /// The states that the heap would give next, in any order.
    std::vector<CState> GetTop() const
    {
        std::vector<CState> top;
        for (const CState& state : heap) {
            if (top.empty() || HeapBefore(state, top.front())) {
                top = {state};
            } else if (!HeapBefore(top.front(), state)) {
                top.push_back(state);
            }
        }
        return top;
    }

    /// A word of several parts may cost so many times the best plain word and the margin.
    bool IsHopeless(const CState& top) const
    {
        constexpr int CostFactor = 3;
        constexpr int CostMargin = 10;
        constexpr size_t CrowdedHeapSize = 50'000;
        constexpr int CrowdedPartCount = 3;
        // With a best cost of 20 the limit is 3 * (20 + 10) = 90, so a state of two parts is given
        // up at 91 but not at 90.
        if (bestCost && top.partCount > 1 && top.cost > CostFactor * (*bestCost + CostMargin)) {
            return true;
        }
        return heap.size() > CrowdedHeapSize && top.edits[1].kind != None &&
               top.partCount >= CrowdedPartCount;
    }

    enum class TTake { State, None, Open };

    TTake Take(CState& state)
    {
        if (!stack.empty()) {
            state = stack.back();
            stack.pop_back();
            return TTake::State;
        }
        if (!heap.empty()) {
            const std::vector<CState> top = GetTop();
            const bool isHopeless = IsHopeless(top.front());
            // Any of the tied states could be on top of a real heap. If they disagree on giving
            // up, the rules don't settle what happens next.
            if (std::ranges::any_of(top, [&](const CState& s) { return IsHopeless(s) != isHopeless; })) {
                return TTake::Open;
            }
            if (isHopeless) {
                // The whole heap goes, not just its top, including states of one part that the
                // cost limit would not refuse.
                heap.clear();
            }
        }
        if (heap.empty()) {
            // The stack and heap are both empty here, so the waiting states become the new heap
            // and an empty one takes their place. Nothing waiting means the search is complete.
            std::swap(heap, nextHeap);
            pass++;
            if (heap.empty()) {
                return TTake::None;
            }
        }
        // Among tied states this takes the one pushed first; Run checks whether that choice could
        // matter.
        const auto best = std::ranges::min_element(heap, HeapBefore);
        state = *best;
        heap.erase(best);
        return TTake::State;
    }

    /// False when the rules leave the outcome open.
    bool Run()
    {
        Push(CState{});
        for (int taken = 0;; taken++) {
            if (taken > MaxStates) {
                throw std::runtime_error("the model of the search went on too long");
            }
            CState state;
            const TTake took = Take(state);
            if (took != TTake::State) {
                // Running out of states is a complete search, while Open means the outcome can't
                // be predicted.
                return took == TTake::None;
            }
            if (state.position == L() && nodes[state.node].word) {
                if (state.partCount > 1) {
                    // Without a grammar model a part after another is refused, and nothing goes on from it.
                    continue;
                }
                Offer(state);
            }
            Expand(state);
            // The limit counts only once the stack is empty, so a depth-first branch is always
            // finished, even past the maximum. What is left in the heap is dropped.
            if (stack.empty() && IsFull()) {
                // A waiting state tied with the one just expanded could have been taken in its
                // place and brought other words, so the result is not certain.
                const bool isTied = std::ranges::any_of(heap, [&](const CState& waiting) {
                    return waiting.cost == state.cost && waiting.position == state.position;
                });
                return !isTied;
            }
        }
    }

    // Expanding

    bool IsAtStart(const CState& state) const { return nodes[state.node].depth == 0; }
    // Read from the text built so far, so it is a dictionary letter, or a space after a split.
    char16_t LastLetter(const CState& state) const { return state.output.empty() ? 0 : state.output.back(); }

    // Takes a copy and leaves the cost to the caller. Advance is 1 when the letter uses up an
    // input letter and 0 when it is added.
    CState Follow(CState state, char16_t letter, int child, int advance) const
    {
        state.node = child;
        state.output += letter;
        state.position += advance;
        return state;
    }

    void Expand(const CState& state)
    {
        const int p = state.position;
        const bool restricted = Has(Morphology::TSuggestFlag::SimilarLettersOnly);
        const char16_t input = Lower(p);
        // The stack gives back the last push first, so the order of pushes below is part of the
        // rules: splits, replacements and deletions are taken before the letters, and the letters
        // then in ascending order.
        for (const auto& [letter, child] : nodes[state.node].children) {
            if (p < L()) {
                // A matching letter is free, and so is a dictionary ё for a written е, but not the
                // reverse.
                if (letter == input || (letter == u'ё' && input == u'е')) {
                    Push(Follow(state, letter, child, 1));
                } else if (!restricted || IsUmlautPair(letter, input) || AreSimilar(letter, input)) {
                    Substitute(state, letter, child);
                }
            }
            if (restricted) {
                continue;
            }
            const bool isInputLetter = p < L() && letter == input;
            // Stops a third equal letter after a doubled one that was read as written: once "ball"
            // has been followed to its end, no further "l" is inserted.
            const bool wouldTriple = p >= 2 && letter == Lower(p - 1) && Written(p - 1) == Written(p - 2) &&
                                     LastLetter(state) == Written(p - 1);
            // Adding the letter that stands here gives the same text as following it and adding it
            // afterwards, so only the later place is tried.
            if (!isInputLetter && !wouldTriple) {
                Insert(state, letter, child);
            }
        }
        if (!restricted && p < L()) {
            Delete(state);
            ReplaceBuiltIn(state);
        }
        Split(state);
    }

    // Goes back to the root for another part, and only from a complete word with input left and a
    // free edit slot.
    void Split(const CState& state)
    {
        const int p = state.position;
        const CNode& node = nodes[state.node];
        constexpr int MinPartLength = 3;
        // A negation may stand apart however short the words.
        const bool startsPart = p + MinPartLength <= L() && node.depth >= MinPartLength;
        const bool isParticle = p == 2 && (lower.starts_with(u"не") || lower.starts_with(u"ни"));
        if (!allowsSplits || state.edits[1].kind != None || p >= L() || !node.word ||
            !(startsPart || isParticle)) {
            return;
        }
        // Pushes two versions: a space added before the next letter, and a space in place of it.
        CState next = state;
        next.node = 0;
        next.output += u' ';
        next.partCount++;
        CEdit& slot = next.edits[0].kind == None ? next.edits[0] : next.edits[1];
        slot = {Insertion, p, u' '};
        // The cost is charged from the table below, not from this price. The price counts only if
        // Join later rebuilds the cost.
        slot.price = Price(slot);
        next.cost += Penalties[WordSplit];
        Push(next);
        slot = {Substitution, p + 1, u' '};
        slot.price = Price(slot);
        // The reused state already paid 20 for the first version, so adding 40 - 20 brings this
        // one to 40 in all.
        next.cost += Penalties[SameClassLetter] - Penalties[WordSplit];
        next.position++;
        Push(next);
    }

    // Follows the replacement through the trie without moving in the input, then skips the
    // replaced letters at once. With "f" to "ph" the input moves by one letter and the output by
    // two, for a flat 5. No edit slot is used, so two edits remain possible.
    void ReplaceBuiltIn(const CState& state)
    {
        const int p = state.position;
        const auto [first, last] = replacements.equal_range(p);
        for (auto entry = first; entry != last; ++entry) {
            CState next = state;
            bool isMade = true;
            for (const char16_t letter : entry->second.text) {
                const int child = FindChild(next.node, letter);
                if (child < 0) {
                    isMade = false;
                    break;
                }
                next = Follow(next, letter, child, 0);
            }
            if (isMade) {
                next.position += entry->second.length;
                next.cost += Penalties[SimilarLetter];
                Push(next);
            }
        }
    }

    int FindChild(int node, char16_t letter) const
    {
        for (const auto& [childLetter, child] : nodes[node].children) {
            if (childLetter == letter) {
                return child;
            }
        }
        return -1;
    }

    // Joined edits hold a distance as their position, but their kind has changed too, so a query
    // for insertions or deletions never mistakes one for a place.
    static bool HasEditSince(const CState& state, TKind kind, int position)
    {
        return std::ranges::any_of(state.edits,
                                   [&](const CEdit& e) { return e.kind == kind && e.position >= position; });
    }

    void Substitute(const CState& state, char16_t letter, int child)
    {
        const int p = state.position;
        const char16_t input = Lower(p);
        // A substitution right next to an insertion or deletion is refused.
        if (HasEditSince(state, Insertion, p - 1) || HasEditSince(state, Deletion, p - 1)) {
            return;
        }
        const CEdit& a = state.edits[0];
        // Making the first recorded substitution again, with the same two letters, costs only 4
        // and needs no slot.
        if (a.kind == Substitution && a.letter == letter && Lower(a.position) == input) {
            CState next = Follow(state, letter, child, 1);
            next.cost += Penalties[RepeatedLetter];
            return Push(next);
        }
        // Two substitutions that exchange the same two letters become a swap. For "act" to "cat",
        // "a" was first replaced by "c" and now "c" by "a", at distance 1, so the pair costs 20
        // instead of two substitutions.
        for (int slot = 0; slot < 2; slot++) {
            const CEdit& edit = state.edits[slot];
            if (edit.kind == Substitution && edit.letter == input && letter == Lower(edit.position)) {
                CState next = Follow(state, letter, child, 1);
                return Join(next, slot, Swap, p - edit.position);
            }
        }
        // The first-letter mark goes by the trie, so it is also set for the first letter of a part
        // after a split.
        Record(Follow(state, letter, child, 1), {Substitution, p, letter, IsAtStart(state)});
    }

    void Insert(const CState& state, char16_t letter, int child)
    {
        const int p = state.position;
        if (HasEditSince(state, Deletion, p - 1)) {
            return;
        }
        for (int slot = 0; slot < 2; slot++) {
            const CEdit& edit = state.edits[slot];
            // A letter deleted earlier and now added again is a move. At distance 2 it has passed
            // one neighbour, which Substitute already reaches as a swap, so that path ends here
            // without even a plain insertion.
            if (edit.kind == Deletion && edit.letter == letter && p - edit.position > 1) {
                if (p - edit.position != 2) {
                    Join(Follow(state, letter, child, 0), slot, Move, p - edit.position);
                }
                return;
            }
        }
        Record(Follow(state, letter, child, 0), {Insertion, p, letter, p == 0 || IsAtStart(state)});
    }

    void Delete(const CState& state)
    {
        const int p = state.position;
        const char16_t input = Lower(p);
        // Past the start of the input nothing is deleted while the trie is still at the root. That
        // rules out dropping a second leading letter, or the first letter of a later part.
        const bool isRefused = (p > 0 && IsAtStart(state)) || HasEditSince(state, Insertion, p - 1);
        if (p > 0 && Written(p - 1) == Written(p) && LastLetter(state) == Written(p)) {
            if (!isRefused) {
                CState next = state;
                // Skips the rest of the run for a single 4: "caat" and "caaat" both reach "cat"
                // this way at the same price.
                while (next.position < L() && Lower(next.position) == input) {
                    next.position++;
                }
                next.cost += Penalties[RepeatedLetter];
                Push(next);
            }
            // A repeated letter is never deleted in the ordinary way, even when the cheap way was
            // refused.
            return;
        }
        if (isRefused) {
            return;
        }
        for (int slot = 0; slot < 2; slot++) {
            const CEdit& edit = state.edits[slot];
            // The mirror of the move in Insert. Counted from an insertion, distance 2 already
            // means passing two letters, so it needs no exception.
            if (edit.kind == Insertion && edit.letter == input && p - edit.position > 1) {
                CState next = state;
                next.position++;
                return Join(next, slot, Move, p - edit.position);
            }
        }
        CState next = state;
        next.position++;
        Record(next, {Deletion, p, input, IsAtStart(state)});
    }

    void Join(CState next, int slot, TKind kind, int distance)
    {
        CEdit& edit = next.edits[slot];
        edit.kind = kind;
        edit.position = distance;
        // Price reads the new kind and distance, so both must be set before this.
        edit.price = Price(edit);
        // The cost is rebuilt from the two edit prices. Charges made outside them, such as for
        // repeated letters or two hard substitutions, are no longer in it.
        next.cost = next.edits[0].price + next.edits[1].price;
        Push(next);
    }

    void Record(CState next, CEdit edit)
    {
        // Both slots are taken, so a third edit ends this path. Only changes that use no slot can
        // still follow.
        if (next.edits[1].kind != None) {
            return;
        }
        CEdit& slot = next.edits[0].kind == None ? next.edits[0] : next.edits[1];
        slot = edit;
        slot.price = Price(edit);
        next.cost += slot.price;
        const auto isHard = [](const CEdit& e) {
            return e.kind == Substitution && e.price >= Penalties[SameClassLetter];
        };
        // The edit just recorded is never a move, so the price of two moves cannot apply here.
        if (isHard(next.edits[0]) && isHard(next.edits[1])) {
            // Two substitutions of 40 thus cost 40 + 40 + 50 = 130.
            next.cost += Penalties[TwoHardSubstitutions];
        } else if (next.edits[1].kind != None && next.partCount > 1) {
            next.cost += Penalties[TwoEditsInCompound];
        }
        Push(next);
    }

    // Prices

    bool IsVowel(char16_t letter) const { return Ulmar::LettersSets::Vowels().Has(letter); }

    bool IsCheapAfter(char16_t previous, char16_t letter) const
    {
        return letter == u'ь' || (previous == u'e' && letter == u'h') ||
               (!IsVowel(letter) && letter == previous);
    }

    // The letters around the position make sense only for edits that still hold an input position;
    // moves and swaps hold a distance and use neither.
    int Price(const CEdit& edit) const
    {
        const int p = edit.position;
        const char16_t previous = Lower(p - 1);
        const char16_t next = Lower(p);
        switch (edit.kind) {
        case Insertion: {
            const char16_t d = edit.letter;
            if (edit.isFirst) {
                return Penalties[InsertAtStart];
            }
            if (p < L()) {
                if (Ulmar::LettersSets::DashPunctuationMarks().Has(d)) {
                    return Penalties[LinkDropped];
                }
                const bool isCheap = IsCheapAfter(previous, d) || d == next ||
                                     (d == u'c' && (next == u'h' || next == u'k')) ||
                                     (d == u't' && previous == u's' && next == u'm');
                return Penalties[isCheap ? InsertCheap : InsertOther];
            }
            const bool isCheap = d == u's' || (d == u'g' && previous == u'n') || IsCheapAfter(previous, d);
            return Penalties[isCheap ? InsertCheapAtEnd : InsertOtherAtEnd];
        }
        case Deletion: {
            const char16_t i = edit.letter;
            if (edit.isFirst) {
                return Penalties[DeleteAtStart];
            }
            // Deleting the last input letter is priced as an edit at the end, while an insertion
            // counts as one only after the last letter.
            if (p < L() - 1) {
                const bool isCheap = i == previous || ((i == u'ч' || i == u'т') && previous == u'ь') ||
                                     (i == u'e' && (previous == u'a' || previous == u'h'));
                return Penalties[isCheap ? DeleteCheap : DeleteOther];
            }
            return Penalties[i == u'ь' || i == u's' ? DeleteCheapAtEnd : DeleteOtherAtEnd];
        }
        case Move:
            // Join keeps the mark of the earlier edit, so a move that began at the first letter
            // costs 100 at any distance.
            if (edit.isFirst) {
                return Penalties[MoveAtStart];
            }
            [[fallthrough]];
        case Swap:
            // Distance 2 costs 30 and each further step 5 more, so distance 4 costs 40. Only swaps
            // reach distance 1.
            return p == 1 ? Penalties[SwapAdjacent] : Penalties[MoveBase] + (p - 2) * Penalties[MovePerStep];
        case Substitution: {
            // Split records its space one place further on. With a three-letter word that starts
            // with a particle this is past the end, so the last letter is priced instead.
            if (p == L()) {
                return LetterPrice(Lower(L() - 1), edit.letter, false);
            }
            const char16_t x = Lower(p);
            if (!edit.isFirst) {
                return LetterPrice(x, edit.letter, true);
            }
            // Tested before the other prices, so at the start of a word a neighbouring key costs
            // 40, not the 20 it costs elsewhere.
            if (letters.AreKeyboardNeighbours(x, edit.letter)) {
                return Penalties[SameClassLetter];
            }
            const int price = LetterPrice(x, edit.letter, true);
            // Without the profile flag a hard substitution at the start is doubled, from 40 to 80
            // or from 60 to 120.
            return price >= Penalties[SameClassLetter] && !Has(Morphology::TSuggestFlag::UseProfile)
                       ? 2 * price
                       : price;
        }
        case None:
            break;
        }
        return 0;
    }

    // The string is read two letters at a time, and a pair matches in either order.
    static bool IsPairOf(std::u16string_view pairs, char16_t x, char16_t y)
    {
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
            if ((pairs[i] == x && pairs[i + 1] == y) || (pairs[i] == y && pairs[i + 1] == x)) {
                return true;
            }
        }
        return false;
    }

    static bool IsUmlautPair(char16_t x, char16_t y) { return IsPairOf(u"aäoöuü", x, y); }

    bool AreSimilar(char16_t x, char16_t y) const
    {
        // Accents are dropped first, then each letter is tried as a look-alike of the other, since
        // the correction goes only one way.
        const auto& neutral = Ulmar::CLetterTable::Of(Ulmar::Languages::Neutral);
        x = neutral.DropAccent(x);
        y = neutral.DropAccent(y);
        return x == y || x == Ulmar::Unicode::CorrectToCyrillicLetters(y) ||
               y == Ulmar::Unicode::CorrectToCyrillicLetters(x);
    }

    int LetterPrice(char16_t x, char16_t y, bool phonetic) const
    {
        if (x == y) {
            return 0;
        }
        if (phonetic && IsPairOf(u"аяуюеэаоиыеиеоеяёоъьaoeiaeauouckcsmnruiy", x, y)) {
            return Penalties[PhoneticPair];
        }
        // The first match sets the price, so the order matters: "u" and "ü" cost 25 here, even
        // where dropping accents would make them similar letters at 5.
        if (IsUmlautPair(x, y)) {
            return Penalties[Umlaut];
        }
        if (AreSimilar(x, y)) {
            return Penalties[SimilarLetter];
        }
        if (letters.AreKeyboardNeighbours(x, y)) {
            return Penalties[KeyboardNeighbour];
        }
        return Penalties[IsVowel(x) == IsVowel(y) ? SameClassLetter : OtherClassLetter];
    }

    // Results

    void Offer(const CState& state)
    {
        const std::u16string& text = *nodes[state.node].word;
        // A word whose case pattern differs from that of the input costs 5 more, so "Paris" for
        // "paris" totals 5.
        const int extra = CaseModeOf(text, language) == caseMode ? 0 : Penalties[CaseMismatch];
        // A total of zero means the input word itself. It is remembered as well as removed, so
        // that a costlier path to the same text can't bring it back.
        if (Has(Morphology::TSuggestFlag::ExcludeInputWord) && state.cost + extra == 0) {
            excluded.push_back(text);
            std::erase_if(collected, [&](const CCollected& c) { return c.text == text; });
        }
        if (std::ranges::find(excluded, text) != excluded.end()) {
            return;
        }
        // This comes after the exclusion, so the input word does not lower the limit for words of
        // several parts.
        if (!bestCost || state.cost < *bestCost) {
            bestCost = state.cost;
        }
        const auto kept = std::ranges::find(collected, text, &CCollected::text);
        if (kept == collected.end()) {
            collected.push_back({text, state.cost, extra});
        } else if (state.cost + extra < kept->Total()) {
            *kept = {text, state.cost, extra};
        }
    }

    /// Miscased words don't count toward the maximum.
    bool IsFull() const
    {
        const auto counted =
            std::ranges::count_if(collected, [](const CCollected& c) { return c.extra == 0; });
        return counted >= maxCount;
    }

    // Gives the result the case of the input when that is capitalised or all upper. For lower or
    // mixed input the dictionary spelling stays, so a name keeps its capital.
    std::u16string Spell(std::u16string text) const
    {
        if (caseMode == 2) {
            return Ulmar::Unicode::MakeUpper(text, language);
        }
        if (caseMode == 1) {
            text =
                std::u16string(Ulmar::Unicode::MakeUpper(std::u16string_view(text).substr(0, 1), language)) +
                text.substr(1);
        }
        return text;
    }

    std::vector<CResult> HandOver() const
    {
        std::vector<CResult> results;
        for (const CCollected& c : collected) {
            results.push_back({Spell(c.text), c.Total()});
        }
        // The sort is stable, so words of equal price stay in the order in which they were first
        // collected.
        std::ranges::stable_sort(results, {}, &CResult::price);
        // Saved before the cut below, because Agree also needs the results that the maximum drops.
        everyResult = results;
        results.resize(std::min<size_t>(results.size(), static_cast<size_t>(maxCount)));
        return results;
    }
};

} // namespace SuggestOracle
