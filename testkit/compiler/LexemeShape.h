// Cuts the forms of one lexeme into stems and endings. Any thread may call these functions.
#pragma once

#include "testkit/compiler/Lexicon.h"
#include "text/FormCase.h"

#include <optional>

namespace TestKit {

/// A form as its paradigm knows it.
struct CCell {
    int valueId = 0;
    std::u16string ending;

    auto operator<=>(const CCell&) const = default;
};

/// The forms that share a stem, and how that stem comes of the lemma.
struct CBranch {
    /// What the lemma loses at its end, and then gains at its start.
    std::u16string cut;
    std::u16string prefix;
    /// The stem is `prefix` alone, and `cut` is the whole lemma, as for "go" and "went".
    bool isSuppletive = false;
    /// Unless given, that of the lemma.
    std::optional<Morphology::TCaseMode> caseMode;
    std::vector<CCell> cells;

    auto operator<=>(const CBranch&) const = default;
};

/// How a lexeme inflects. Lexemes with equal patterns share a paradigm.
struct CPattern {
    /// Of the cell, in the first branch, that is the lemma.
    int lemmaPosition = 0;
    std::vector<CBranch> branches;

    auto operator<=>(const CPattern&) const = default;
};

struct CLexemeShape {
    /// Why no file can hold the lexeme. If it is not empty, the rest means nothing.
    std::string_view refusal;
    CPattern pattern;
    /// A count for each cell, branch after branch.
    std::vector<uint64_t> counts;
};

CLexemeShape FindShape(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme, TLanguageId language);

/// What a dictionary stores of the capitals of a word that is not empty.
Morphology::CCaseModeAndMask GetCaseOfWord(std::u16string_view word);

/// The number of letters with which both texts begin.
size_t CountCommonLetters(std::u16string_view first, std::u16string_view second);

} // namespace TestKit
