/*
 * Turns one search state, a place in the word paired with a node of a dictionary automaton, into
 * its successors and queues them. Expand follows letters or a begun replacement, then tries to
 * start a new part. A state has two slots for edits, but an edit that completes an earlier one
 * shares its slot. Successors reach the queue through Push or PushEdited, which drop dead ends.
 * What full slots still permit is thus laid down twice, in the methods that make edits and in
 * GetLettersToFollow with IsDeadEnd, and the two must agree.
 */
#include "suggest/StateExpander.h"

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

// Works one way only: a dictionary ё accepts an е in the word for free, but a dictionary е does
// not accept a ё.
bool Matches(char16_t dictionaryLetter, char16_t wordLetter)
{
    return dictionaryLetter == wordLetter || (dictionaryLetter == CyrillicIo && wordLetter == CyrillicIe);
}

CSuggestingState Moved(CSuggestingState state, CAutomatonNode& node, int advance)
{
    state.node = &node;
    state.position = static_cast<int16_t>(state.position + advance);
    return state;
}

CSuggestEdit MakeEdit(TEditKind kind, const CSuggestingState& state, char16_t letter)
{
    return {kind, state.IsAtStart() || (kind == Insertion && state.position == 0), state.position, letter};
}

/// The first edit of this kind and letter, or null.
CSuggestEdit* FindEdit(CSuggestingState& state, TEditKind kind, char16_t letter)
{
    for (CSuggestEdit& edit : state.edits) {
        if (edit.Is(kind, letter)) {
            return &edit;
        }
    }
    return nullptr;
}

} // namespace

CStateExpander::CStateExpander(const CSuggestWord& word, const CLanguageData& data,
                               const CLinkingLetterMap& links, TSuggestFlags flags, Vexo::CStackManager& arena,
                               CSuggestQueue& queue)
    : word(word),
      links(links),
      prices(word, data, flags),
      arena(arena),
      queue(queue),
      isRestricted(flags.Has(TSuggestFlag::SimilarLettersOnly)),
      allowsCompounds(!flags.Has(TSuggestFlag::NoCompounds) && !links.GetLetters().empty()),
      allowsSplits(!flags.Has(TSuggestFlag::NoWordSplits))
{
    // Holds what a state may follow with both slots taken and no earlier edit to build on: the
    // input, ё for е because Matches accepts it, and the first letters of built-in replacements,
    // which take no slot. The extra element serves states at the end of the word.
    freeLetters.SetSize(word.Length() + 1);
    for (int position = 0; position < word.Length(); position++) {
        const char16_t letter = word.Lower(position);
        freeLetters[position] = GetLetterBit(letter) | (letter == CyrillicIe ? GetLetterBit(CyrillicIo) : 0);
        for (const CReplacement& replacement : word.GetBuiltInReplacements().At(position)) {
            freeLetters[position] |= GetLetterBit(replacement.text.First());
        }
    }
}

void CStateExpander::Expand(const CSuggestingState& state)
{
    if (state.replacementRest > 0) {
        ContinueProfileReplacement(state);
    } else if (isRestricted) {
        ExpandBySimilarLetters(state);
    } else {
        ExpandFully(state);
    }
    StartNewParts(state);
}

void CStateExpander::ExpandFully(const CSuggestingState& state)
{
    const bool hasInput = state.position < word.Length();
    const char16_t input = word.Lower(state.position);
    const TLetterMask wanted = GetLettersToFollow(state);
    if ((state.automaton->GetChildLetters(*state.node) & wanted) != 0) {
        for (CAutomatonNode& child : state.automaton->GetChildren(*state.node)) {
            const char16_t letter = child.GetLetter();
            if ((GetLetterBit(letter) & wanted) == 0) {
                continue;
            }
            if (Matches(letter, input)) {
                Match(state, child);
            } else if (hasInput) {
                Substitute(state, child);
            }
            // A letter equal to the input is not inserted before it, since matching first and
            // inserting afterwards gives the same text: for "helo", the second l of "hello" goes
            // in at position 3.
            if (letter != input && !WouldTripleLetter(state, letter)) {
                Insert(state, child);
            }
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
    if (state.position == word.Length()) {
        return;
    }
    const char16_t input = word.Lower(state.position);
    for (CAutomatonNode& child : state.automaton->GetChildren(*state.node)) {
        if (Matches(child.GetLetter(), input)) {
            Match(state, child);
        } else if (prices.AreAlike(child.GetLetter(), input)) {
            Substitute(state, child);
        }
    }
    StartProfileReplacements(state);
}

// Single letters

void CStateExpander::Match(const CSuggestingState& state, CAutomatonNode& child)
{
    CSuggestingState next = Moved(state, child, 1);
    Push(next, 0);
}

void CStateExpander::Substitute(const CSuggestingState& state, CAutomatonNode& child)
{
    if (state.HasRecent(Insertion) || state.HasRecent(Deletion)) {
        return;
    }
    const char16_t letter = child.GetLetter();
    const char16_t input = word.Lower(state.position);
    CSuggestingState next = Moved(state, child, 1);
    // Repeating the replacement in the first slot costs RepeatedLetter and takes no slot. In
    // "kakao" for "cacao", c for k at position 0 fills the slot, and c for k at 2 is the repeat.
    if (state.edits[0].Is(Substitution, letter) && word.Lower(state.edits[0].position) == input) {
        return Push(next, prices.GetPenalty(RepeatedLetter));
    }
    // Two substitutions that exchange their letters become one swap. In "from" for "form", o
    // replaces r at 1, then r replaces o at 2, and the first edit turns into the Swap.
    for (CSuggestEdit& earlier : next.edits) {
        if (earlier.Is(Substitution, input) && word.Lower(earlier.position) == letter) {
            return PushJoined(next, earlier, Swap, state.position);
        }
    }
    if (state.HasFreeSlot()) {
        PushEdited(next, MakeEdit(Substitution, state, letter));
    }
}

void CStateExpander::Insert(const CSuggestingState& state, CAutomatonNode& child)
{
    if (state.HasRecent(Deletion)) {
        return;
    }
    CSuggestingState next = Moved(state, child, 0);
    if (CSuggestEdit* const deletion = FindEdit(next, Deletion, child.GetLetter())) {
        // At this distance the letter has passed only one other, which Substitute already covers
        // as a swap, so it is neither moved nor inserted anew. In "from", the r deleted at 1 would
        // return at 3.
        if (state.position - deletion->position != RefusedMoveDistance) {
            PushJoined(next, *deletion, Move, state.position);
        }
    } else if (state.HasFreeSlot()) {
        PushEdited(next, MakeEdit(Insertion, state, child.GetLetter()));
    }
}

void CStateExpander::Delete(const CSuggestingState& state)
{
    const int position = state.position;
    // At the root only the word's first letter can be deleted, not a second one after it, nor the
    // first letter of a later part.
    if ((position > 0 && state.node->GetDepth() == 0) || state.HasRecent(Insertion)) {
        return;
    }
    const char16_t input = word.Lower(position);
    CSuggestingState next = Moved(state, *state.node, 1);
    // The two letters must agree in case as well, and the state's last letter must be the same. In
    // "helllo" for "hello", two l's are matched at position 4, and one RepeatedLetter leads to the
    // o at 5.
    if (position > 0 && word.Written(position - 1) == word.Written(position) &&
        state.GetLastLetter() == word.Written(position)) {
        // The rest of a run of equal letters goes at once, and is no edit.
        while (next.position < word.Length() && word.Lower(next.position) == input) {
            next.position++;
        }
        Push(next, prices.GetPenalty(RepeatedLetter));
    } else if (CSuggestEdit* const insertion = FindEdit(next, Insertion, input)) {
        PushJoined(next, *insertion, Move, position);
    } else if (state.HasFreeSlot()) {
        PushEdited(next, MakeEdit(Deletion, state, input));
    }
}

bool CStateExpander::WouldTripleLetter(const CSuggestingState& state, char16_t letter) const
{
    // Needs no bounds check, because Lower and Written answer 0 outside the word. In "hello", a
    // third l is refused at position 4, once both have been matched.
    const int last = state.position - 1;
    return letter == word.Lower(last) && word.Written(last) == word.Written(last - 1) &&
           state.GetLastLetter() == word.Written(last);
}

// Several letters

void CStateExpander::ReplaceBuiltIn(const CSuggestingState& state)
{
    // The text is walked in one go, and a missing letter drops it. It takes no slot, so full
    // states may use it too: in "foto", f becomes ph and the search goes on at position 1.
    for (const CReplacement& replacement : word.GetBuiltInReplacements().At(state.position)) {
        CAutomatonNode* node = state.node;
        for (int i = 0; node != nullptr && i < replacement.text.Length(); i++) {
            node = state.automaton->FindChild(*node, replacement.text[i]);
        }
        if (node != nullptr) {
            CSuggestingState next = Moved(state, *node, replacement.length);
            Push(next, replacement.price);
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
            // The replaced letters of the word are skipped at once, but only the first letter of
            // the text is followed. ContinueProfileReplacement follows the others one by one, so a
            // part can end inside the text.
            CSuggestingState next = Moved(state, *child, replacement.length);
            CSuggestEdit& edit = next.GetFreeSlot();
            edit = MakeEdit(ProfileReplacement, state, word.Written(state.position));
            edit.price = replacement.price;
            next.replacement = &replacement;
            next.replacementRest = replacement.text.Length() - 1;
            Push(next, replacement.price);
        }
    }
}

void CStateExpander::ContinueProfileReplacement(const CSuggestingState& state)
{
    const Vexo::CTextBuffer& text = state.replacement->text;
    // Counts from the end of the text: with 3 letters the rest is 2, then 1, which gives text[1],
    // then text[2].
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
    const bool canStart = CanStartPart(state);
    const bool canLink = allowsCompounds && canStart;
    const bool canSplit = allowsSplits && state.HasFreeSlot() && state.position < word.Length() &&
                          (canStart || word.AllowsShortSplit(state.position));
    if (!canLink && !canSplit) {
        return;
    }

    CSuggestingState start = Moved(state, state.automaton->GetRoot(), 0);
    // Made only after the checks above, so that word ends which lead nowhere take no arena memory.
    // The successors made below share this node.
    start.previousPart =
        arena.New<CFormListNode>(*state.automaton, *state.node, state.linkingLetter, state.previousPart);
    start.partCount++;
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

/// For a state at a word end.
bool CStateExpander::CanStartPart(const CSuggestingState& state) const
{
    // The position tells how many letters of the word are left, a linking letter included; the
    // depth measures the part that ends. In a word of 6 letters a part may end at position 3, but
    // not at 4.
    return state.position + MinPartLength <= word.Length() && state.node->GetDepth() >= MinPartLength;
}

void CStateExpander::LinkPart(const CSuggestingState& start, char16_t linkingLetter)
{
    CSuggestingState next = start;
    next.linkingLetter = linkingLetter;
    const char16_t input = word.Lower(start.position);
    const bool inputLinks = input != 0 && links.Has(input);
    // A linking letter of 0 joins the parts directly. Whatever the word itself has here is free,
    // and any other choice is an edit: a linking letter in the word is dropped or substituted, and
    // where there is none, one is inserted.
    if (linkingLetter == (inputLinks ? input : 0)) {
        next = Moved(next, *next.node, inputLinks ? 1 : 0);
        Push(next, 0);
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
    next.linkingLetter = Space;
    // The space either goes between two letters or takes the place of the next letter, which is
    // then skipped.
    PushNewPart(next, {Insertion, false, start.position, Space}, WordSplit, 0);
    PushNewPart(next, {Substitution, false, static_cast<int16_t>(start.position + 1), Space}, SameClassLetter, 1);
}

/// The state pays the penalty. The edit has its ordinary price, which counts if a swap or a move follows.
void CStateExpander::PushNewPart(CSuggestingState next, CSuggestEdit edit, TSuggestPenalty penalty, int advance)
{
    edit.price = prices.GetPrice(edit);
    next.GetFreeSlot() = edit;
    next = Moved(next, *next.node, advance);
    Push(next, prices.GetPenalty(penalty));
}

// Queueing

void CStateExpander::PushEdited(CSuggestingState& next, const CSuggestEdit& edit)
{
    // The slot is filled before the test, because IsDeadEnd judges by both slots. Only a state
    // that survives has its edit priced.
    CSuggestEdit& slot = next.GetFreeSlot();
    slot = edit;
    if (IsDeadEnd(next)) {
        return;
    }
    slot.price = prices.GetPrice(edit);
    next.cost = AddPrices(next.cost, slot.price);

    const auto isHardSubstitution = [this](const CSuggestEdit& candidate) {
        return candidate.kind == Substitution && candidate.price >= prices.GetPenalty(SameClassLetter);
    };
    // At most one surcharge applies: for two substitutions that each cost SameClassLetter or more,
    // or else for filling the second slot in a state of several parts.
    if (isHardSubstitution(next.edits[0]) && isHardSubstitution(next.edits[1])) {
        next.cost = AddPrices(next.cost, prices.GetPenalty(TwoHardSubstitutions));
    } else if (!next.HasFreeSlot() && next.partCount > 1) {
        next.cost = AddPrices(next.cost, prices.GetPenalty(TwoEditsInCompound));
    }
    queue.Push(next);
}

/// Makes one edit of an earlier one, which is in `next`, and its counterpart at `position`. All that the
/// state has paid besides its edits is forgiven.
void CStateExpander::PushJoined(CSuggestingState& next, CSuggestEdit& earlier, TEditKind kind, int position)
{
    // The kind and the distance must be in place before the price is asked for. For a swap of
    // positions 1 and 2 the position becomes 1, a distance from here on. The new kind also keeps
    // the edit from being joined again.
    earlier.kind = kind;
    earlier.position = static_cast<int16_t>(position - earlier.position);
    earlier.price = prices.GetPrice(earlier);
    next.cost = next.edits[0].price;
    Push(next, next.edits[1].price);
}

void CStateExpander::Push(CSuggestingState& next, int price)
{
    if (!IsDeadEnd(next)) {
        next.cost = AddPrices(next.cost, price);
        queue.Push(next);
    }
}

/// Every letter that a successor of the state may follow, and perhaps a few more. With both slots taken, an
/// edit is possible only if it repeats or completes an earlier one.
TLetterMask CStateExpander::GetLettersToFollow(const CSuggestingState& state) const
{
    if (state.HasFreeSlot() || state.replacementRest > 0) {
        return AllLetters;
    }
    const char16_t input = word.Lower(state.position);
    TLetterMask letters = freeLetters[state.position];
    for (const CSuggestEdit& edit : state.edits) {
        if (edit.kind == Substitution) {
            // The replaced letter may follow if the input is its substitute, which completes a
            // swap, and the substitute if the replaced letter comes again. After o for r at 1 in
            // "from", the input o at 2 allows r.
            const char16_t replaced = word.Lower(edit.position);
            letters |= edit.letter == input ? GetLetterBit(replaced) : 0;
            letters |= replaced == input ? GetLetterBit(edit.letter) : 0;
        } else if (edit.kind == Deletion && state.position - edit.position > RefusedMoveDistance) {
            letters |= GetLetterBit(edit.letter);
        }
    }
    return letters;
}

/// Whether the state can neither end a word nor have a successor. Most states with two edits are such, and
/// leaving them out changes no result.
bool CStateExpander::IsDeadEnd(const CSuggestingState& state) const
{
    // On a heap even a hopeless state of several parts has a say in when the heap is given up.
    if (state.HasFreeSlot() || (state.partCount > 1 && !queue.GoesOnStack(state))) {
        return false;
    }
    if ((state.automaton->GetChildLetters(*state.node) & GetLettersToFollow(state)) != 0) {
        return false;
    }
    const bool isWordEnd = state.automaton->IsWordEnd(*state.node);
    if (state.position == word.Length()) {
        // With the word used up, only following more letters could help, and the mask has just
        // ruled that out.
        return !isWordEnd;
    }
    const char16_t input = word.Lower(state.position);
    // Mirrors Delete, which without a free slot skips only a repeated letter or one inserted
    // earlier. Neither follows a dictionary letter, so the mask cannot show them.
    const bool maySkipLetter = input == word.Lower(state.position - 1) || state.edits[0].Is(Insertion, input) ||
                               state.edits[1].Is(Insertion, input);
    // Only links count here, since a split needs a free slot and there is none.
    return !maySkipLetter && !(isWordEnd && allowsCompounds && CanStartPart(state));
}

} // namespace Morphology
