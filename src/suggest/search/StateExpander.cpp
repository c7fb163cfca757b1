/*
 * Makes the successors of a search state, which walks the word and the dictionary automaton side
 * by side, and pushes them on the queue. Expand matches or edits the next letter, or carries on a
 * replacement that is under way, and then tries to start a new part where a word form ends. The
 * two edit slots of a state are shared by all its parts, and an edit that completes an earlier one
 * is joined with it in the same slot. Once both slots are taken, IsDeadEnd may look ahead and drop
 * the state, so its rules must stay in step with what the expanding methods can do.
 */
#include "suggest/search/StateExpander.h"

namespace Morphology {

namespace {

using enum TEditKind;
using enum TSuggestPenalty;

constexpr char16_t CyrillicIe = u'\u0435';
constexpr char16_t CyrillicIo = u'\u0451';

/// Both the part that ends and the rest of the word.
constexpr int MinPartLength = 3;
/// A deleted letter is not put back this far on.
constexpr int RefusedMoveDistance = 2;

constexpr TLetterMask AllLetters = ~TLetterMask{0};

bool Matches(char16_t dictionaryLetter, char16_t wordLetter)
{
    // This works one way only: a dictionary ё takes a written е for free, but a dictionary е does
    // not match a ё in the word.
    return dictionaryLetter == wordLetter || (dictionaryLetter == CyrillicIo && wordLetter == CyrillicIe);
}

// Takes the state by value, so the one being expanded stays intact for its other successors. Cost
// and edits are carried over; the caller adds what the step costs.
CSuggestingState Moved(CSuggestingState state, CAutomatonNode& node, int advance)
{
    state.node = &node;
    state.position = static_cast<int16_t>(state.position + advance);
    return state;
}

CSuggestEdit MakeEdit(TEditKind kind, const CSuggestingState& state, char16_t letter)
{
    // An insertion while the position is still 0 counts as being at the start even if letters were
    // inserted before it. The price is not set here: PushEdited or StartProfileReplacements fills
    // it in.
    return {kind, state.IsAtStart() || (kind == Insertion && state.position == 0), state.position, letter};
}

/// The slot of the first edit of this kind and letter, or `Vexo::NotFound`.
int FindEdit(const CSuggestingState& state, TEditKind kind, char16_t letter)
{
    if (state.edits[0].Is(kind, letter)) {
        return 0;
    }
    return state.edits[1].Is(kind, letter) ? 1 : Vexo::NotFound;
}

} // namespace

CStateExpander::CStateExpander(const CSuggestWord& word, const CLanguageData& data,
                               const CLinkingLetterMap& links, TSuggestFlags flags,
                               Vexo::CStackManager& arena, CSuggestQueue& queue)
    : word(word),
      links(links),
      prices(word, data, flags),
      arena(arena),
      queue(queue),
      isRestricted(flags.Has(TSuggestFlag::SimilarLettersOnly)),
      allowsCompounds(!flags.Has(TSuggestFlag::NoCompounds) && !links.GetLetters().empty()),
      allowsSplits(!flags.Has(TSuggestFlag::NoWordSplits))
{
    // One element more than the word has letters, because the look-ahead also asks about the
    // position after the last letter.
    alternativeLetters.SetSize(word.Length() + 1);
    doubledLetters.SetSize(word.Length() + 1);
    linksWithoutEdit.SetSize(word.Length() + 1);
    for (int position = 0; position <= word.Length(); position++) {
        // The 0 stands for joining parts without a linking letter. If the map has it, a part may
        // follow at each position without an edit.
        linksWithoutEdit[position] = links.Has(0) || links.Has(word.Lower(position));
    }
    for (int position = 1; position < word.Length(); position++) {
        const char16_t letter = word.Written(position);
        // Compares the letters as written, so a capital followed by its small letter is no double.
        // For "hello" only position 3 gets an l.
        doubledLetters[position] = word.Written(position - 1) == letter ? letter : 0;
    }
    for (int position = 0; position < word.Length(); position++) {
        alternativeLetters[position] = word.Lower(position) == CyrillicIe ? GetLetterBit(CyrillicIo) : 0;
        for (const CReplacement& replacement : word.GetBuiltInReplacements().At(position)) {
            // Only the first letter of the replacement is noted, so the look-ahead may keep a
            // state for which ReplaceBuiltIn then finds no path, but it does not lose one that has
            // a path.
            alternativeLetters[position] |= GetLetterBit(replacement.text.First());
        }
    }
}

void CStateExpander::Expand(const CSuggestingState& state)
{
    // In the middle of a profile replacement no edit is tried until its text is spelled out.
    if (state.replacementRest > 0) {
        ContinueProfileReplacement(state);
    } else if (isRestricted) {
        ExpandBySimilarLetters(state);
    } else {
        ExpandFully(state);
    }
    // Also done in the middle of a replacement, whose text may run across the boundary of two
    // parts.
    StartNewParts(state);
}

void CStateExpander::ExpandFully(const CSuggestingState& state)
{
    const bool hasInput = state.position < word.Length();
    const char16_t input = word.Lower(state.position);
    // With both slots taken, only the word's own letter and those that cost no new slot are worth
    // a child. Asking for fewer letters keeps the automaton from making nodes in vain.
    const TLetterMask wanted =
        state.HasFreeSlot()
            ? AllLetters
            : GetLetterBit(input) | GetUnmatchedLetters(state.edits[0], state.edits[1], state.position);
    // A deletion next to an insertion spells the same as a substitution, so such pairs are not
    // built up here.
    const bool mayInsert = !state.HasRecent(Deletion);
    const bool maySubstitute = hasInput && mayInsert && !state.HasRecent(Insertion);
    const char16_t tripledLetter = GetTripledLetter(state);
    for (CAutomatonNode* child = state.automaton->GetChildren(*state.node, wanted); child != nullptr;
         child = child->GetNextSibling()) {
        const char16_t letter = child->GetLetter();
        // The list may also hold children that were made for other states. Without this test the
        // successors would depend on what had been asked of the node before.
        if ((GetLetterBit(letter) & wanted) == 0) {
            continue;
        }
        if (Matches(letter, input)) {
            Push(Moved(state, *child, 1), 0);
        } else if (maySubstitute) {
            Substitute(state, *child);
        }
        // The word's own next letter is not inserted, since matching it first and inserting it
        // afterwards spells the same: "ab" becomes "aab" either way. A ё over a written е passes
        // this test, so it is both matched and inserted.
        if (mayInsert && letter != input && letter != tripledLetter) {
            Insert(state, *child);
        }
    }
    if (hasInput) {
        Delete(state);
        StartProfileReplacements(state);
        ReplaceBuiltIn(state);
    }
}

void CStateExpander::ExpandBySimilarLetters(const CSuggestingState& state)
{
    // Insertions are not tried in this mode, so no letter can follow once the word is used up.
    if (state.position == word.Length()) {
        return;
    }
    const char16_t input = word.Lower(state.position);
    const bool maySubstitute = !state.HasRecent(Deletion) && !state.HasRecent(Insertion);
    for (CAutomatonNode* child = state.automaton->GetChildren(*state.node, AllLetters); child != nullptr;
         child = child->GetNextSibling()) {
        if (Matches(child->GetLetter(), input)) {
            Push(Moved(state, *child, 1), 0);
        } else if (maySubstitute && prices.AreAlike(child->GetLetter(), input)) {
            Substitute(state, *child);
        }
    }
    StartProfileReplacements(state);
}

// Single letters

void CStateExpander::Substitute(const CSuggestingState& state, CAutomatonNode& child)
{
    const char16_t letter = child.GetLetter();
    const char16_t input = word.Lower(state.position);
    // The same replacement as in the first slot is paid as a repetition and needs no slot: after b
    // became p at position 0 of "bob", the b at position 2 may become p as well.
    if (state.edits[0].Is(Substitution, letter) && word.Lower(state.edits[0].position) == input) {
        return Push(Moved(state, child, 1), prices.GetPenalty(RepeatedLetter));
    }
    // Two substitutions that exchange their letters become one swap. In "form" the o at position 1
    // became r; now the input is r and the child is o, so "from" comes out with a single edit.
    for (int slot = 0; slot < std::ssize(state.edits); slot++) {
        if (state.edits[slot].Is(Substitution, input) && word.Lower(state.edits[slot].position) == letter) {
            return PushJoined(Moved(state, child, 1), slot, Swap, state.position);
        }
    }
    PushEdited(state, child, 1, MakeEdit(Substitution, state, letter));
}

void CStateExpander::Insert(const CSuggestingState& state, CAutomatonNode& child)
{
    // Putting back a letter that was deleted earlier completes a move. At distance 2 it has passed
    // just one letter, as when "abc" becomes "bac", which Substitute already yields as a swap;
    // such a state is dropped and not queued as a plain insertion either.
    const int slot = FindEdit(state, Deletion, child.GetLetter());
    if (slot == Vexo::NotFound) {
        PushEdited(state, child, 0, MakeEdit(Insertion, state, child.GetLetter()));
    } else if (state.position - state.edits[slot].position != RefusedMoveDistance) {
        PushJoined(Moved(state, child, 0), slot, Move, state.position);
    }
}

void CStateExpander::Delete(const CSuggestingState& state)
{
    const int position = state.position;
    // At the root only the first letter of the word can be deleted. At the start of a later part
    // the position is above 0, and the edits of LinkPart and SplitWord apply there instead.
    if ((position > 0 && state.node->GetDepth() == 0) || state.HasRecent(Insertion)) {
        return;
    }
    const char16_t input = word.Lower(position);
    if (RepeatsLetter(state.GetLastLetter(), position)) {
        // The rest of a run of equal letters goes at once, and is no edit.
        int end = position;
        // In "helllo" at position 4, after "hell", one l goes and "hello" can follow. At position
        // 3, after "hel", two go for the same single penalty.
        while (end < word.Length() && word.Lower(end) == input) {
            end++;
        }
        Push(Moved(state, *state.node, end - position), prices.GetPenalty(RepeatedLetter));
    } else if (const int slot = FindEdit(state, Insertion, input); slot != Vexo::NotFound) {
        // The letter was inserted further back and is now dropped from its old place: "bca" with
        // an a inserted at 0 and dropped at 2 gives "abc".
        PushJoined(Moved(state, *state.node, 1), slot, Move, position);
    } else {
        PushEdited(state, *state.node, 1, MakeEdit(Deletion, state, input));
    }
}

char16_t CStateExpander::GetTripledLetter(const CSuggestingState& state) const
{
    // Looks at the letter just used up. In "hello" at position 4, after "hell", this is position
    // 3, so a further l is not inserted.
    const int last = state.position - 1;
    return last >= 0 && RepeatsLetter(state.GetLastLetter(), last) ? word.Lower(last) : 0;
}

// Several letters

void CStateExpander::ReplaceBuiltIn(const CSuggestingState& state)
{
    // Spells the whole text in one step and gives up when the automaton lacks one of its letters.
    // No slot is taken, so this also works after two edits.
    for (const CReplacement& replacement : word.GetBuiltInReplacements().At(state.position)) {
        CAutomatonNode* node = state.node;
        for (int i = 0; node != nullptr && i < replacement.text.Length(); i++) {
            node = state.automaton->FindChild(*node, replacement.text[i]);
        }
        if (node != nullptr) {
            Push(Moved(state, *node, replacement.length), replacement.price);
        }
    }
}

void CStateExpander::StartProfileReplacements(const CSuggestingState& state)
{
    if (!state.HasFreeSlot()) {
        return;
    }
    for (const CReplacement& replacement : word.GetProfileReplacements().At(state.position)) {
        if (CAutomatonNode* const child = state.automaton->FindChild(*state.node, replacement.text.First())) {
            // The replaced letters of the word are used up at once, while the text is spelled one
            // letter per state. The full price is paid here, and ContinueProfileReplacement adds
            // nothing.
            CSuggestingState next = Moved(state, *child, replacement.length);
            CSuggestEdit& edit = next.GetFreeSlot();
            edit = MakeEdit(ProfileReplacement, state, word.Written(state.position));
            edit.price = replacement.price;
            // Points into the word's own list, which therefore has to outlive the queued states.
            next.replacement = &replacement;
            next.replacementRest = replacement.text.Length() - 1;
            Push(next, replacement.price);
        }
    }
}

void CStateExpander::ContinueProfileReplacement(const CSuggestingState& state)
{
    const Vexo::CTextBuffer& text = state.replacement->text;
    // Counts from the end of the text: with 4 letters and 3 left to spell, this is the letter at
    // index 1.
    const char16_t letter = text[text.Length() - state.replacementRest];
    if (CAutomatonNode* const child = state.automaton->FindChild(*state.node, letter)) {
        CSuggestingState next = Moved(state, *child, 0);
        next.replacementRest--;
        Push(next, 0);
    }
}

// New parts

void CStateExpander::StartNewParts(const CSuggestingState& state)
{
    if (!state.automaton->IsWordEnd(*state.node)) {
        return;
    }
    // Links that need an edit take a slot, and so does each split. With no slot free, only a link
    // without an edit or a replacement under way can lead on.
    const bool canStart = CanStartPart(*state.node, state.position);
    const bool canLink =
        allowsCompounds && canStart &&
        (state.HasFreeSlot() || state.replacementRest > 0 || LinksWithoutEdit(state.position));
    const bool canSplit = allowsSplits && state.HasFreeSlot() && state.position < word.Length() &&
                          (canStart || word.AllowsShortSplit(state.position));
    if (!canLink && !canSplit) {
        return;
    }

    // The new part begins at the root but keeps the position, the cost and the edits, so it gets
    // no fresh slots. The finished part is added to the list once, and all successors made below
    // share that node.
    CSuggestingState start = Moved(state, state.automaton->GetRoot(), 0);
    start.previousPart =
        arena.New<CFormListNode>(*state.automaton, *state.node, state.linkingLetter, state.previousPart);
    start.partCount++;
    // The rest of the replacement has to follow directly, so only the empty link is tried, whether
    // or not the map holds it.
    if (canLink && state.replacementRest > 0) {
        LinkPart(start, 0);
    } else if (canLink) {
        for (const char16_t linkingLetter : links.GetLetters()) {
            LinkPart(start, linkingLetter);
        }
    }
    if (canSplit) {
        SplitWord(start);
    }
}

bool CStateExpander::CanStartPart(const CAutomatonNode& wordEnd, int position) const
{
    // Both sides are measured: with a minimum of 3, a word of 7 letters can be divided after
    // position 4 at the latest, and the form before it needs 3 letters of its own.
    return position + MinPartLength <= word.Length() && wordEnd.GetDepth() >= MinPartLength;
}

void CStateExpander::LinkPart(const CSuggestingState& start, char16_t linkingLetter)
{
    CSuggestingState next = start;
    next.linkingLetter = linkingLetter;
    const char16_t input = word.Lower(start.position);
    const bool inputLinks = input != 0 && links.Has(input);
    // Exactly one link is free at each position: the word's letter if it is a linking letter, else
    // none. With an o in the word and o, e and 0 to choose from, o is free, 0 drops the o and e
    // replaces it.
    if (linkingLetter == (inputLinks ? input : 0)) {
        Push(Moved(next, *next.node, inputLinks ? 1 : 0), 0);
    } else if (!start.HasFreeSlot()) {
        return;
    } else if (linkingLetter == 0) {
        PushNewPart(next, {Deletion, false, start.position, input}, LinkDropped, 1);
    } else if (inputLinks) {
        PushNewPart(next, {Substitution, false, start.position, linkingLetter}, LinkSubstituted, 1);
    } else {
        PushNewPart(next, {Insertion, false, start.position, linkingLetter}, LinkInserted, 0);
    }
}

void CStateExpander::SplitWord(const CSuggestingState& start)
{
    constexpr char16_t Space = Ulmar::Symbols::Space;
    CSuggestingState next = start;
    // The space is kept as the linking letter, so it goes into the list of parts together with the
    // part that follows it.
    next.linkingLetter = Space;
    PushNewPart(next, {Insertion, false, start.position, Space}, WordSplit, 0);
    PushNewPart(next, {Substitution, false, static_cast<int16_t>(start.position + 1), Space}, SameClassLetter,
                1);
}

/// The state pays the penalty. The edit has its ordinary price, which counts if a swap or a move follows.
void CStateExpander::PushNewPart(CSuggestingState next, CSuggestEdit edit, TSuggestPenalty penalty,
                                 int advance)
{
    // Needs a free slot, which LinkPart and StartNewParts have tested for.
    edit.price = prices.GetPrice(edit);
    next.GetFreeSlot() = edit;
    Push(Moved(next, *next.node, advance), prices.GetPenalty(penalty));
}

// Queueing

/// Does nothing when both slots are taken.
void CStateExpander::PushEdited(const CSuggestingState& state, CAutomatonNode& node, int advance,
                                const CSuggestEdit& edit)
{
    // The look-ahead reads only the kind, letter and position of the edit, so it can run before
    // the price is known and before the state is copied.
    if (!state.HasFreeSlot() || IsDeadEnd(state, edit, &node, state.position + advance)) {
        return;
    }
    CSuggestingState next = Moved(state, node, advance);
    CSuggestEdit& slot = next.GetFreeSlot();
    slot = edit;
    slot.price = prices.GetPrice(edit);
    next.cost = AddPrices(next.cost, slot.price);

    const auto isHardSubstitution = [this](const CSuggestEdit& candidate) {
        return candidate.kind == Substitution && candidate.price >= prices.GetPenalty(SameClassLetter);
    };
    // At most one of the two surcharges applies. It goes into the cost and not into the price of a
    // slot, so PushJoined drops it when one of the edits turns out to be half of a swap or a move.
    if (isHardSubstitution(next.edits[0]) && isHardSubstitution(next.edits[1])) {
        next.cost = AddPrices(next.cost, prices.GetPenalty(TwoHardSubstitutions));
    } else if (!next.HasFreeSlot() && next.partCount > 1) {
        next.cost = AddPrices(next.cost, prices.GetPenalty(TwoEditsInCompound));
    }
    queue.Push(next);
}

/// Makes one edit of the one in the slot and its counterpart at `position`. All that the state has paid
/// besides its edits is forgiven.
void CStateExpander::PushJoined(CSuggestingState next, int slot, TEditKind kind, int position)
{
    CSuggestEdit& edit = next.edits[slot];
    edit.kind = kind;
    // From here on the field holds the distance between the two halves and no longer a place in
    // the word.
    edit.position = static_cast<int16_t>(position - edit.position);
    edit.price = prices.GetPrice(edit);
    // The cost starts over from the first slot, and Push adds the price of the second, whichever
    // of them was joined.
    next.cost = next.edits[0].price;
    Push(next, next.edits[1].price);
}

void CStateExpander::Push(CSuggestingState next, int price)
{
    // The look-ahead follows the letters of the word, so it says nothing about a state that still
    // has replacement text to spell.
    if (next.HasFreeSlot() || next.replacementRest > 0 ||
        !IsDeadEnd(next, next.edits[1], next.node, next.position)) {
        next.cost = AddPrices(next.cost, price);
        queue.Push(next);
    }
}

// Looking ahead

/// The letters other than that of the word which may be followed after two edits, and perhaps a few more:
/// a further edit is possible only if it repeats or completes an earlier one.
inline TLetterMask CStateExpander::GetUnmatchedLetters(const CSuggestEdit& first, const CSuggestEdit& second,
                                                       int position) const
{
    const char16_t input = word.Lower(position);
    const auto getLetters = [&](const CSuggestEdit& edit) -> TLetterMask {
        if (edit.kind == Substitution) {
            const char16_t replaced = word.Lower(edit.position);
            // The first case would complete a swap, the second would repeat the substitution.
            // After o became r in "form", the r at position 2 yields o.
            if (edit.letter == input) {
                return GetLetterBit(replaced);
            }
            return replaced == input ? GetLetterBit(edit.letter) : 0;
        }
        // Has to agree with the distance that Insert refuses, or states would be kept or dropped
        // wrongly.
        const bool mayMove = edit.kind == Deletion && position - edit.position > RefusedMoveDistance;
        return mayMove ? GetLetterBit(edit.letter) : 0;
    };
    return alternativeLetters[position] | getLetters(first) | getLetters(second);
}

/// Whether the state, with this second edit and at this node and position, can only match letters until it
/// gets stuck. Nearly all states with two edits are such, and leaving them out changes no result.
bool CStateExpander::IsDeadEnd(const CSuggestingState& state, const CSuggestEdit& second,
                               CAutomatonNode* node, int position) const
{
    const CSuggestEdit& first = state.edits[0];
    // On a heap even a hopeless state of several parts has a say in when the heap is given up.
    if (first.kind == None || (state.partCount > 1 && !queue.GoesOnStack(state))) {
        return false;
    }
    CDictionaryAutomaton& automaton = *state.automaton;
    for (; node != nullptr; position++) {
        // Comes before the test for the end of the word, because a deleted letter may still be put
        // back after the last one.
        if ((automaton.GetChildLetters(*node) & GetUnmatchedLetters(first, second, position)) != 0) {
            return false;
        }
        if (position == word.Length()) {
            return !automaton.IsWordEnd(*node);
        }
        const char16_t input = word.Lower(position);
        // Delete could go on from here without a free slot, by dropping a repeated letter or by
        // completing a move.
        const bool mayDropLetter = RepeatsLetter(node->GetLetter(), position) || first.Is(Insertion, input) ||
                                   second.Is(Insertion, input);
        // Splits need not be considered, as they take a slot. A compound may go on only over a
        // link without an edit.
        if (mayDropLetter || (automaton.IsWordEnd(*node) && allowsCompounds &&
                              CanStartPart(*node, position) && LinksWithoutEdit(position))) {
            return false;
        }
        // Follows the written letter alone. A ё in place of е is among the alternative letters and
        // has already ended the loop above.
        node = automaton.FindChild(*node, input);
    }
    return true;
}

} // namespace Morphology
