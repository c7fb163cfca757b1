#pragma once

#include "model/rules/WordList.h"
#include "model/rules/WorkBudget.h"

#include <array>
#include <optional>
#include <string_view>

namespace Morphology {

enum class TDiacriticResult { Success, Mismatch, SyntaxError };

enum class TTokenResult { Read, End, SyntaxError };

/// How many spellings a template is built into.
enum class TSpellings {
    /// The bindings must decide every choice, and marks keep their written order.
    One,
    /// Every undecided piece, every order of marks, and every Arabic vowel for an unbound star.
    All
};

/// One token of a diacritic template. It points into the template's text.
struct CDiacriticToken {
    /// The text of a literal, or the pieces of a group from the last written to the first.
    Vexo::CFastArray<std::u16string_view, 8> alternatives;
    /// The name of a placeholder, 'a' to 'z'.
    char16_t letter = 0;
    /// The marks and stars of a placeholder, as written.
    Vexo::CTextBuffer marks;

    bool IsPlaceholder() const { return alternatives.IsEmpty(); }
};

/// What a match has learnt about a word. It points into the text of the matched template.
struct CDiacriticBindings {
    static constexpr int PlaceholderCount = u'z' - u'a' + 1;

    /// By placeholder: the letter that it stands for, and the mark that its star stands for.
    std::array<std::optional<char16_t>, PlaceholderCount> letters;
    std::array<std::optional<char16_t>, PlaceholderCount> stars;
    /// The piece that the word held for each group, in template order.
    Vexo::CFastArray<std::u16string_view, 8> chosenPieces;
};

/// What a template was built into.
struct CDiacriticSpellings {
    /// The spellings, up to the first placeholder that has no binding.
    CWordList texts;
    /// The distinct lengths that the rest of the template may have; empty when all of it was spelt.
    Vexo::CFastArray<int, 8> freeLengths;
};

/// The language of diacritic templates, which describe the shape of a word whose vowels are combining
/// marks. Keeps no state, so any number of threads may call it. A template is a sequence of
/// - placeholders: a letter 'a' to 'z' for one letter of the root, then the marks that it must carry, in
///   any order, with '*' for any one mark;
/// - literals: `[text]`;
/// - groups of two or more alternative pieces: U+FFFA piece U+FFF9 piece U+FFFB.
class CDiacriticTemplateParser {
public:
    static constexpr char16_t GroupStart = 0xFFFA;
    static constexpr char16_t GroupSeparator = 0xFFF9;
    static constexpr char16_t GroupEnd = 0xFFFB;

    /// Reads the first token of `rest` and takes it off.
    static TTokenResult ReadToken(std::u16string_view& rest, CDiacriticToken& token);

    static TDiacriticResult Matches(std::u16string_view pattern, std::u16string_view word);
    static TDiacriticResult Match(std::u16string_view word, std::u16string_view pattern,
                                  CDiacriticBindings& bindings);

    /// Never answers `Mismatch`. A choice that cannot be made counts as a syntax error.
    static TDiacriticResult Build(std::u16string_view pattern, const CDiacriticBindings& bindings,
                                  TSpellings wanted, CDiacriticSpellings& spellings, CWorkBudget& budget);

    /// Matches `word` against one template and builds another from the bindings.
    static TDiacriticResult Transform(std::u16string_view word, std::u16string_view matchPattern,
                                      std::u16string_view buildPattern, TSpellings wanted,
                                      CDiacriticSpellings& spellings, CWorkBudget& budget);

    /// Every spelling of what follows the letter of the last placeholder, or of the whole template when it
    /// has no placeholder.
    static TDiacriticResult Parse(std::u16string_view pattern, CWordList& texts, CWorkBudget& budget);
};

} // namespace Morphology
