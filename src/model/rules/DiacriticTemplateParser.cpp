/*
 * Rewrites a word from one diacritic template into another. ReadToken cuts a template into
 * placeholders, literals and groups of alternatives, taking each off the front of a view that
 * shrinks. Match walks the word along one template and records in the bindings which letters,
 * marks and pieces it met; Build then spells a second template from those bindings through
 * CSpeller. Transform joins the two steps. Where several spellings are possible they are produced
 * in a fixed order, and the work is charged to a budget as the lists grow.
 */
#include "model/rules/DiacriticTemplateParser.h"

#include "model/rules/CharCells.h"
#include "ulmar/LettersSets.h"
#include "vexo/Errors.h"
#include "vexo/UnicodeString.h"

#include <span>

namespace Morphology {

namespace {

using Vexo::CTextBuffer;
using TPieces = std::span<const std::u16string_view>;

constexpr char16_t LiteralStart = u'[';
constexpr char16_t LiteralEnd = u']';
constexpr char16_t Star = u'*';
constexpr char16_t LeftToRightMark = 0x200E;
constexpr char16_t RightToLeftMark = 0x200F;

/// Alefs, hamza carriers, teh marbuta and the weak letters: a root with these needs templates of its own.
constexpr std::u16string_view NonRootLetters =
    u"\u0622\u0623\u0624\u0625\u0626\u0627\u0629\u0648\u0649\u064A";
/// No root ends in it.
constexpr char16_t Hamza = 0x0621;

constexpr size_t NoPosition = std::u16string_view::npos;

// Reading

bool IsIgnorable(char16_t letter)
{
    return Vexo::IsSpace(letter) || letter == LeftToRightMark || letter == RightToLeftMark;
}

std::u16string_view TrimStart(std::u16string_view text)
{
    while (!text.empty() && IsIgnorable(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

/// False when nothing but ignorable characters is in the piece.
bool AddAlternative(std::u16string_view piece, CDiacriticToken& token)
{
    piece = TrimStart(piece);
    while (!piece.empty() && IsIgnorable(piece.back())) {
        piece.remove_suffix(1);
    }
    // The piece is a view into the template, whose text must outlive the token.
    token.alternatives.Add(piece);
    return !piece.empty();
}

/// Takes an opening bracket and all up to its closing one off `rest`, and gives what stood between them.
std::optional<std::u16string_view> TakeBracketed(std::u16string_view& rest, char16_t closing)
{
    // The caller has already seen the opening bracket at index 0. In "[ab]" the closing one is at
    // 3, so the inner text is 2 characters from index 1, and 4 characters are taken off. Brackets
    // do not nest: the first closing one ends the token.
    const size_t end = rest.find(closing);
    if (end == NoPosition) {
        return std::nullopt;
    }
    const std::u16string_view inner = rest.substr(1, end - 1);
    rest.remove_prefix(end + 1);
    return inner;
}

bool ReadGroup(std::u16string_view& rest, CDiacriticToken& token)
{
    const auto inner = TakeBracketed(rest, CDiacriticTemplateParser::GroupEnd);
    if (!inner) {
        return false;
    }
    // Read from the back, so the pieces are stored with the last written one first.
    // MatchAlternatives tries them in that order, and MultiplyByPieces relies on the first written
    // piece being at the end.
    for (std::u16string_view pieces = *inner; !pieces.empty();) {
        const size_t separator = pieces.rfind(CDiacriticTemplateParser::GroupSeparator);
        const bool isFirst = separator == NoPosition;
        if (!AddAlternative(isFirst ? pieces : pieces.substr(separator + 1), token)) {
            return false;
        }
        pieces = pieces.substr(0, isFirst ? 0 : separator);
    }
    // A group has to offer a choice; a single fixed piece is written as a literal.
    return token.alternatives.Size() > 1;
}

bool ReadLiteral(std::u16string_view& rest, CDiacriticToken& token)
{
    const auto inner = TakeBracketed(rest, LiteralEnd);
    return inner && AddAlternative(*inner, token);
}

bool ReadPlaceholder(std::u16string_view& rest, CDiacriticToken& token)
{
    if (rest.front() < u'a' || rest.front() > u'z') {
        return false;
    }
    token.letter = rest.front();
    // Marks and stars may be set apart by blanks. Anything else ends the cell and is left in
    // `rest` for the next token.
    for (rest.remove_prefix(1); !rest.empty(); rest.remove_prefix(1)) {
        if (rest.front() == Star || IsNonSpacingMark(rest.front())) {
            token.marks += rest.front();
        } else if (rest.front() != u' ') {
            break;
        }
    }
    return true;
}

int PlaceholderIndex(const CDiacriticToken& token)
{
    // Gives 0 for a and 25 for z. Only valid for a placeholder, since the letter of any other
    // token is 0 and the result would be negative.
    return token.letter - u'a';
}

// Matching

/// False when the binding already holds another letter.
bool Bind(std::optional<char16_t>& binding, char16_t letter)
{
    // The first use of a placeholder sets its letter and later uses compare with it, so a template
    // with b twice fits only words with the same letter in both places.
    if (!binding) {
        binding = letter;
    }
    return *binding == letter;
}

bool MatchMarks(std::u16string_view cellMarks, const CDiacriticToken& token, CDiacriticBindings& bindings)
{
    // With equal counts, as many template marks stay unmatched as the cell has marks to spare,
    // which the test of the single star below depends on.
    if (std::ssize(cellMarks) != token.marks.Length()) {
        return false;
    }
    CTextBuffer unmatched = token.marks;
    char16_t spareMark = 0;
    // The order of the marks does not matter. For a template cell with x and a star and a word
    // cell with y and x, y becomes the spare mark, x cancels x, and the star that is left binds y.
    // Two spare marks leave two template marks unmatched, and the match fails.
    for (const char16_t mark : cellMarks) {
        const size_t position = unmatched.View().find(mark);
        if (position == NoPosition) {
            spareMark = mark;
        } else {
            unmatched.DeleteTextAt(static_cast<int>(position), 1);
        }
    }
    if (unmatched.Length() == 1 && unmatched.First() == Star) {
        return Bind(bindings.stars[PlaceholderIndex(token)], spareMark);
    }
    return unmatched.IsEmpty();
}

bool MatchPlaceholder(std::u16string_view& rest, const CDiacriticToken& token, CDiacriticBindings& bindings)
{
    // Fails when the word goes on with a mark, which can happen after a literal that ends in the
    // letter of that mark.
    if (!IsCellStart(rest, 0)) {
        return false;
    }
    const std::u16string_view cell = rest.substr(0, FindCellEnd(rest, 0));
    rest.remove_prefix(cell.size());
    return Bind(bindings.letters[PlaceholderIndex(token)], cell.front()) &&
           MatchMarks(cell.substr(1), token, bindings);
}

bool MatchAlternatives(std::u16string_view& rest, const CDiacriticToken& token, CDiacriticBindings& bindings)
{
    for (const std::u16string_view piece : token.alternatives) {
        // The first piece that fits is final, with no return to try another. Of the pieces x and
        // xy, the longer one wins only if it is written last, and so is tried first.
        if (rest.starts_with(piece)) {
            // Literals are not recorded, so the recorded pieces number the groups alone, as
            // CSpeller::AddAlternatives counts them.
            if (token.alternatives.Size() > 1) {
                bindings.chosenPieces.Add(piece);
            }
            rest.remove_prefix(piece.size());
            return true;
        }
    }
    return false;
}

bool IsPossibleRoot(const CDiacriticBindings& bindings)
{
    char16_t lastLetter = 0;
    // Goes through the bindings in the order of the placeholders' letters, not of the word, so the
    // last letter is that of the highest placeholder bound. Hamza is refused only there. A
    // template without placeholders passes.
    for (const std::optional<char16_t>& letter : bindings.letters) {
        if (letter) {
            if (NonRootLetters.find(*letter) != NoPosition) {
                return false;
            }
            lastLetter = *letter;
        }
    }
    return lastLetter != Hamza;
}

// Building. Dictionaries store a candidate by its index, so the orders made here must never change.

/// Extends each text by `own`, and adds at the end a copy of it extended by each of `others`.
template<class TText>
void Multiply(CWordList& texts, std::u16string_view own, std::span<const TText> others, CWorkBudget& budget)
{
    // Runs downwards from the old size, so the copies added at the end are not extended again, and
    // each copy is made before its text changes. Texts S and T with own piece a and others c and b
    // become Sa, Ta, Tc, Tb, Sc, Sb.
    for (int i = texts.Size() - 1; i >= 0; i--) {
        for (const TText& other : others) {
            budget.Spend(texts.Add(CTextBuffer(texts[i], other)).Length());
        }
        texts[i] += own;
        budget.Spend(Vexo::Length(own));
    }
}

void MultiplyByPieces(CWordList& texts, TPieces pieces, CWorkBudget& budget)
{
    // The last stored piece is the first written one, and it extends the texts in place. There
    // must be at least one piece.
    Multiply(texts, pieces.back(), pieces.first(pieces.size() - 1), budget);
}

void AddOrderings(CTextBuffer& marks, int fixedCount, CWordList& orderings)
{
    if (fixedCount == marks.Length()) {
        orderings.Add(marks);
        return;
    }
    // Swaps each remaining mark into the next place, orders the rest, then swaps back so that the
    // next turn starts from the same text. Marks abc give abc, acb, bac, bca, cba, cab.
    for (int i = fixedCount; i < marks.Length(); i++) {
        std::swap(marks[fixedCount], marks[i]);
        AddOrderings(marks, fixedCount + 1, orderings);
        std::swap(marks[fixedCount], marks[i]);
    }
}

/// Every order of the marks, with every Arabic vowel in the place of each star.
CWordList SpellMarks(CTextBuffer marks, CWorkBudget& budget)
{
    // Paid for in advance, level by level, which also keeps the recursion shallow.
    int64_t orderingCount = 1;
    for (int level = 1; level <= marks.Length(); level++) {
        orderingCount *= level;
        budget.Spend(level, orderingCount);
    }
    CWordList pending;
    // No marks still give one ordering, the empty one, so the result is never an empty list and
    // AddCell can take its first item.
    AddOrderings(marks, 0, pending);
    CWordList spellings;
    // The list grows while it is walked, hence the index and the size read anew at each turn. A
    // text with a star is put back once per vowel, and comes round again in case it has another
    // star.
    for (int i = 0; i < pending.Size(); i++) {
        CTextBuffer text = std::move(pending[i]);
        const size_t star = text.View().find(Star);
        if (star == NoPosition) {
            spellings.Add(std::move(text));
            continue;
        }
        for (const char16_t vowel : Ulmar::LettersSets::ArabicVowelLetters) {
            text[static_cast<int>(star)] = vowel;
            budget.Spend(pending.Add(text).Length());
        }
    }
    return spellings;
}

/// Spells the tokens of one template, one after another.
class CSpeller {
public:
    CSpeller(const CDiacriticBindings& bindings, TSpellings wanted, CDiacriticSpellings& spellings,
             CWorkBudget& budget)
        : bindings(bindings),
          wanted(wanted),
          texts(spellings.texts),
          freeLengths(spellings.freeLengths),
          budget(budget)
    {
        texts.DeleteAll();
        // One empty text to start from; with none, Multiply would have nothing to extend.
        texts.Append();
        freeLengths.DeleteAll();
    }

    /// False when the token leaves a choice that may not be left.
    bool Add(const CDiacriticToken& token)
    {
        // After the first unknown letter nothing more is spelled: the texts stay as the known
        // beginning, and the remaining tokens only add to the length of what is missing.
        if (!freeLengths.IsEmpty()) {
            LengthenFreePart(token);
            return true;
        }
        return token.IsPlaceholder() ? AddPlaceholder(token) : AddAlternatives(token.alternatives.Span());
    }

private:
    const CDiacriticBindings& bindings;
    const TSpellings wanted;
    CWordList& texts;
    decltype(CDiacriticSpellings::freeLengths)& freeLengths;
    CWorkBudget& budget;
    // How many of the recorded pieces have been used, which pairs the groups of this template with
    // those of the matched one in order.
    int usedPieceCount = 0;

    static int CellLength(const CDiacriticToken& token) { return 1 + token.marks.Length(); }

    void LengthenFreePart(const CDiacriticToken& token)
    {
        budget.Spend(token.alternatives.Size(), freeLengths.Size());
        // A copy, because the list is emptied and filled again from it. From a length of 2, a
        // group with pieces of 1 and 3 characters gives 3 and 5, and a placeholder with one mark
        // then gives 5 and 7.
        const auto lengths = freeLengths;
        freeLengths.DeleteAll();
        for (const int length : lengths) {
            if (token.IsPlaceholder()) {
                freeLengths.Add(length + CellLength(token));
            }
            for (const std::u16string_view piece : token.alternatives) {
                const int sum = length + static_cast<int>(piece.size());
                // Different pieces can lead to the same length. A placeholder adds the same amount
                // to each length, so it needs no such test.
                if (!freeLengths.Has(sum)) {
                    freeLengths.Add(sum);
                }
            }
        }
    }

    bool AddPlaceholder(const CDiacriticToken& token)
    {
        CTextBuffer marks = token.marks;
        if (const size_t star = marks.View().find(Star); star != NoPosition) {
            // A star that the match bound takes its mark. An unbound one stays when all spellings
            // are wanted, for SpellMarks to replace by each vowel, but is a refusal when only one
            // is.
            if (const auto& mark = bindings.stars[PlaceholderIndex(token)]) {
                marks[static_cast<int>(star)] = *mark;
            } else if (wanted == TSpellings::One) {
                return false;
            }
        }
        if (const auto& letter = bindings.letters[PlaceholderIndex(token)]) {
            AddCell(*letter, marks);
        } else {
            freeLengths.Add(CellLength(token));
        }
        return true;
    }

    void AddCell(char16_t letter, const CTextBuffer& marks)
    {
        for (CTextBuffer& text : texts) {
            text += letter;
        }
        // A single spelling keeps the marks in the order of the template; otherwise each order of
        // them is spelled.
        if (wanted == TSpellings::One) {
            Vexo::Assert(marks.View().find(Star) == NoPosition);
            texts.First() += marks;
        } else {
            const CWordList spellings = SpellMarks(marks, budget);
            Multiply(texts, spellings.First(), spellings.Span().subspan(1), budget);
        }
    }

    bool AddAlternatives(TPieces choices)
    {
        // Once the recorded pieces are used up, a group keeps all its alternatives, which only
        // TSpellings::All accepts.
        if (choices.size() > 1 && usedPieceCount < bindings.chosenPieces.Size()) {
            choices = FindCounterpart(choices, bindings.chosenPieces[usedPieceCount++]);
        }
        if (choices.empty() || (choices.size() > 1 && wanted == TSpellings::One)) {
            return false;
        }
        MultiplyByPieces(texts, choices, budget);
        return true;
    }

    /// The first piece that begins as the matched one did, if there is one.
    static TPieces FindCounterpart(TPieces pieces, std::u16string_view matched)
    {
        // Must be a reference: the span returned points at the element itself, and a copy would be
        // gone after the loop. Reading the front character is valid because the readers refuse
        // empty pieces.
        for (const std::u16string_view& piece : pieces) {
            if (piece.front() == matched.front()) {
                return {&piece, 1};
            }
        }
        return {};
    }
};

} // namespace

TTokenResult CDiacriticTemplateParser::ReadToken(std::u16string_view& rest, CDiacriticToken& token)
{
    rest = TrimStart(rest);
    if (rest.empty()) {
        return TTokenResult::End;
    }
    // Callers pass the same token again and again, so what the previous one left has to be
    // cleared.
    token.alternatives.DeleteAll();
    token.letter = 0;
    token.marks.SetEmptyText();

    const auto read = rest.front() == GroupStart     ? ReadGroup
                      : rest.front() == LiteralStart ? ReadLiteral
                                                     : ReadPlaceholder;
    return read(rest, token) ? TTokenResult::Read : TTokenResult::SyntaxError;
}

TDiacriticResult CDiacriticTemplateParser::Matches(std::u16string_view pattern, std::u16string_view word)
{
    CDiacriticBindings bindings;
    return Match(word, pattern, bindings);
}

TDiacriticResult CDiacriticTemplateParser::Match(std::u16string_view word, std::u16string_view pattern,
                                                 CDiacriticBindings& bindings)
{
    CDiacriticToken token;
    // Each turn takes at least one character off the word, as neither a cell nor a piece is empty,
    // so the loop ends.
    while (!word.empty()) {
        const TTokenResult result = ReadToken(pattern, token);
        if (result != TTokenResult::Read) {
            return result == TTokenResult::End ? TDiacriticResult::Mismatch : TDiacriticResult::SyntaxError;
        }
        const bool matches = token.IsPlaceholder() ? MatchPlaceholder(word, token, bindings)
                                                   : MatchAlternatives(word, token, bindings);
        if (!matches) {
            return TDiacriticResult::Mismatch;
        }
    }
    // Template tokens left over mean a mismatch. They are not parsed, so a syntax error among them
    // is not reported.
    const bool isWhole = TrimStart(pattern).empty();
    return isWhole && IsPossibleRoot(bindings) ? TDiacriticResult::Success : TDiacriticResult::Mismatch;
}

TDiacriticResult CDiacriticTemplateParser::Build(std::u16string_view pattern,
                                                 const CDiacriticBindings& bindings, TSpellings wanted,
                                                 CDiacriticSpellings& spellings, CWorkBudget& budget)
{
    CSpeller speller(bindings, wanted, spellings, budget);
    CDiacriticToken token;
    TTokenResult result = ReadToken(pattern, token);
    // Stops with the result still at Read when the speller refuses a token, so below this counts
    // as a syntax error, like a token that cannot be read.
    while (result == TTokenResult::Read && speller.Add(token)) {
        result = ReadToken(pattern, token);
    }
    return result == TTokenResult::End ? TDiacriticResult::Success : TDiacriticResult::SyntaxError;
}

TDiacriticResult CDiacriticTemplateParser::Transform(std::u16string_view word,
                                                     std::u16string_view matchPattern,
                                                     std::u16string_view buildPattern, TSpellings wanted,
                                                     CDiacriticSpellings& spellings, CWorkBudget& budget)
{
    CDiacriticBindings bindings;
    const TDiacriticResult result = Match(word, matchPattern, bindings);
    // Without a match nothing is built and `spellings` is left as it was.
    return result == TDiacriticResult::Success ? Build(buildPattern, bindings, wanted, spellings, budget)
                                               : result;
}

TDiacriticResult CDiacriticTemplateParser::Parse(std::u16string_view pattern, CWordList& texts,
                                                 CWorkBudget& budget)
{
    texts.DeleteAll();
    texts.Append();
    CDiacriticToken token;
    TTokenResult result = ReadToken(pattern, token);
    for (; result == TTokenResult::Read; result = ReadToken(pattern, token)) {
        if (token.IsPlaceholder()) {
            texts = SpellMarks(token.marks, budget);
        } else {
            // The same order as in Build: the first written piece extends in place and the others
            // follow at the end.
            MultiplyByPieces(texts, token.alternatives.Span(), budget);
        }
    }
    return result == TTokenResult::End ? TDiacriticResult::Success : TDiacriticResult::SyntaxError;
}

} // namespace Morphology
