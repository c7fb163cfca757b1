#pragma once

#include "suggest/compounds/LinkingLetterMap.h"
#include "suggest/search/DictionaryAutomaton.h"
#include "ulmar/Symbols.h"

#include <unordered_map>

namespace Morphology {

/// The forms that a part may take at one word end of the automaton, and what they say of it: the same for all
/// parts that end there, as long as all or none of them start a word.
struct CPartReadings {
    std::span<const CInternalForm* const> forms;
    bool isRare = false;
    bool isAllFirstMarked = false;
    bool isSuggestible = false;
};

/// What the parts of one request share. It owns their forms.
struct CPartContext {
    /// A word end and whether the part that ends there starts a word.
    using TReadingsKey = std::pair<const CAutomatonNode*, bool>;
    struct CKeyHash {
        size_t operator()(const TReadingsKey& key) const
        {
            return std::hash<const CAutomatonNode*>()(key.first) ^ static_cast<size_t>(key.second);
        }
    };

    const CLanguageData& data;
    const CLinkingLetterMap& links;
    Vexo::CStackManager& arena;
    Vexo::CArray<Vexo::CPtr<IForm>> forms;
    /// Many states reach the same word end, and its forms are made for the first of them.
    std::unordered_map<TReadingsKey, CPartReadings, CKeyHash> readings;
};

/// A finished part of a suggestion, and through it the parts before: a plain word is one part, a compound
/// several, and a part after a space starts a new word. It lives in the arena, and the states that go on
/// from it share it, so that its forms are made and judged once, when the first of them ends a suggestion.
class CFormListNode {
public:
    /// `end` is a word end of the automaton. `linkingLetter` stands before the part, and may be 0.
    CFormListNode(const CDictionaryAutomaton& automaton, const CAutomatonNode& end, char16_t linkingLetter,
                  CFormListNode* previous)
        : automaton(&automaton), end(&end), previous(previous), linkingLetter(linkingLetter)
    {}

    const CAutomatonNode& GetEnd() const { return *end; }

    /// Whether this part and all before it may stand in a suggestion. What follows needs a yes.
    bool Evaluate(CPartContext& context);
    /// Whether each word up to the end of this part is a single part or a valid compound.
    bool CheckCompound(const CLinkingLetterMap& links);

    /// Whether the part, or one before it, was found unfit. Nothing that goes on from it can be suggested.
    bool IsRejected() const { return partVerdict == TVerdict::Rejected; }
    /// Whether all readings have the first grammar mark, and so cannot end a word.
    bool IsAllFirstMarked() const { return isAllFirstMarked; }
    /// Whether this part or one before it has only rare readings.
    bool IsRare() const { return isRare || (previous != nullptr && previous->IsRare()); }
    /// The sum, over the parts, of the weights of their least likely readings.
    double Weight() const;
    /// Whether the dictionary writes the words as the input is written.
    bool FitsCase(TCaseMode inputMode) const;
    /// The whole suggestion, in the letter case of the dictionary.
    Vexo::CUnicodeString GetText(const CPartContext& context) const;

private:
    enum class TVerdict : uint8_t { Open, Accepted, Rejected };
    using TParts = Vexo::CFastArray<const CFormListNode*, 4>;

    const CDictionaryAutomaton* automaton;
    const CAutomatonNode* end;
    CFormListNode* previous;
    /// The first one gives the text.
    std::span<const CInternalForm* const> forms;
    char16_t linkingLetter;
    TVerdict partVerdict = TVerdict::Open;
    /// On the word that ends with this part.
    TVerdict wordVerdict = TVerdict::Open;
    bool isRare = false;
    bool isAllFirstMarked = false;

    bool StartsWord() const { return previous == nullptr || linkingLetter == Ulmar::Symbols::Space; }
    TParts GetPartsOfWord() const;
    bool IsChainTooFine() const;
    bool FitsAfterPrevious(CPartContext& context);
    bool CollectForms(CPartContext& context);
    CPartReadings ReadForms(CPartContext& context) const;
    bool MayBePart(const CInternalForm& form) const;
    bool IsShort() const;
    static bool IsValidWord(const TParts& parts, const CLinkingLetterMap& links);
    static bool HasCaseMode(const TParts& parts, TCaseMode mode);
};

} // namespace Morphology
