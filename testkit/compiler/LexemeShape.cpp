#include "testkit/compiler/LexemeShape.h"

#include "language/PreparedWord.h"
#include "text/Normalization.h"
#include "ulmar/Unicode.h"

#include <algorithm>

// The stem is the longest beginning that the forms share, however short: a form made of the lemma's own stem
// leads to its lexeme at once, where any other stem costs a run of the rules and a second look-up. So only
// forms that begin differently, or are capitalised differently, get stems of their own.

namespace TestKit {

using namespace Morphology;

namespace {

/// A form is taken to be the lemma behind a prefix only within these bounds.
constexpr size_t MaxPrefixLength = 4;
constexpr size_t MinLettersAfterPrefix = 3;
/// A stem record has a byte for the index of its rule.
constexpr size_t MaxBranchCount = 256;

struct CWord {
    std::u16string_view written;
    /// As a dictionary is keyed.
    std::u16string key;
    int valueId = 0;
    uint64_t count = 0;
};

/// What forms must have in common to share a stem.
struct CStemKind {
    bool isSuppletive = false;
    /// The prefix, or the letters with which a suppletive stem must begin.
    std::u16string beginning;
    std::optional<TCaseMode> caseMode;
    /// The stem is `beginning` and no longer, since it is just the stem that is written in capitals.
    bool isWholeStem = false;

    bool operator==(const CStemKind&) const = default;
};

struct CWordGroup {
    CStemKind kind;
    std::vector<const CWord*> words;
};

bool IsCapital(char16_t letter)
{
    return Ulmar::Unicode::GetSymbolCase(letter) == Ulmar::TSymbolCase::Upper;
}

bool HasCapitals(std::u16string_view text)
{
    return std::ranges::any_of(text, IsCapital);
}

/// The distinct rows, ordered by their values so that the order of the table makes no new paradigms.
std::vector<CWord> CollectWords(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme,
                                TLanguageId language)
{
    std::vector<CLexicon::CForm> forms = lexeme.forms;
    std::ranges::stable_sort(forms, {}, &CLexicon::CForm::valueId);

    std::vector<CWord> words;
    for (const CLexicon::CForm& form : forms) {
        const std::u16string_view text = lexicon.GetText(form);
        const auto sameValue = std::ranges::equal_range(words, form.valueId, {}, &CWord::valueId);
        if (const auto same = std::ranges::find(sameValue, text, &CWord::written); same != sameValue.end()) {
            same->count += form.count;
        } else {
            words.push_back({text, std::u16string(NormalizeWordInLanguage(text, language).View()),
                             form.valueId, form.count});
        }
    }
    return words;
}

/// Decides which stem each form of one lexeme belongs to.
class CStemChooser {
public:
    CStemChooser(const CWord& lemma, TLanguageId language)
        : lemma(lemma), language(language), lemmaCase(GetCaseOfWord(lemma.written))
    {}

    /// Nothing when no stem can give the word its capitals.
    std::optional<CStemKind> Choose(const CWord& word) const
    {
        if (word.written == lemma.written) {
            return CStemKind();
        }
        if (lemmaCase.mode == TCaseMode::AllUpper) {
            const bool fits = word.key.starts_with(lemma.key) && IsSpelled(word, lemmaCase, lemma.key.size());
            return fits ? CStemKind() : ChooseForOwnCase(word);
        }
        return IsSpelled(word, lemmaCase, word.key.size()) ? ChooseForLetters(word.key)
                                                           : ChooseForOwnCase(word);
    }

private:
    const CWord& lemma;
    TLanguageId language;
    CCaseModeAndMask lemmaCase;

    CStemKind ChooseForLetters(std::u16string_view key) const
    {
        const size_t sharedAtStart = CountCommonLetters(key, lemma.key);
        for (size_t length = 1; length <= MaxPrefixLength && length < key.size(); length++) {
            const size_t shared = CountCommonLetters(key.substr(length), lemma.key);
            if (shared > sharedAtStart && shared >= MinLettersAfterPrefix) {
                return {false, std::u16string(key.substr(0, length)), {}};
            }
        }
        return sharedAtStart > 0 ? CStemKind() : CStemKind{true, {key.front()}, {}};
    }

    /// A rule can set the case mode of its stem, but has no mask of its own.
    std::optional<CStemKind> ChooseForOwnCase(const CWord& word) const
    {
        for (const TCaseMode mode : {TCaseMode::Lower, TCaseMode::FirstUpper}) {
            if (IsSpelled(word, {mode, {}}, word.key.size())) {
                return CStemKind{true, {word.key.front()}, mode};
            }
        }
        for (size_t length = word.key.size(); length > 0; length--) {
            if (IsSpelled(word, {TCaseMode::AllUpper, {}}, length)) {
                return CStemKind{true, word.key.substr(0, length), TCaseMode::AllUpper, true};
            }
        }
        return std::nullopt;
    }

    /// Whether the engine, given a stem of that case and length, writes the word as the table does.
    bool IsSpelled(const CWord& word, CCaseModeAndMask stemCase, size_t stemLength) const
    {
        if (stemCase.mode == TCaseMode::Lower) {
            return !HasCapitals(word.written);
        }
        if (stemCase.mode == TCaseMode::AllUpper && stemLength < word.key.size() &&
            language != Ulmar::Languages::Greek) {
            stemCase.mode = TCaseMode::Explicit;
            for (size_t position = 0; position < stemLength; position++) {
                stemCase.mask.Set(static_cast<int>(position));
            }
        }
        CFormCase pattern;
        pattern.InitFromMode(word.key, static_cast<int>(word.key.size()), stemCase.mode, stemCase.mask);
        Vexo::CTextBuffer spelled;
        Vexo::CTextBuffer expected(language == Ulmar::Languages::Korean
                                       ? Ulmar::Unicode::DecomposeHangul(word.written)
                                       : Vexo::CUnicodeString(word.written));
        NormalizeLettersInString(expected, language);
        return pattern.SpellInCaseType(language, TCaseType::Normal, word.key, spelled, CaseOnlySpelling) &&
               spelled == expected;
    }
};

std::u16string FindStem(const CWordGroup& group, const std::u16string& lemma)
{
    if (group.kind.isWholeStem) {
        return group.kind.beginning;
    }
    std::u16string stem = group.kind.isSuppletive ? group.words.front()->key : group.kind.beginning + lemma;
    for (const CWord* word : group.words) {
        stem.resize(CountCommonLetters(stem, word->key));
    }
    return stem;
}

void AddBranch(CLexemeShape& shape, const CWordGroup& group, const CWord& lemma)
{
    const CStemKind& kind = group.kind;
    const std::u16string stem = FindStem(group, lemma.key);
    CBranch& branch = shape.pattern.branches.emplace_back();
    branch.cut = kind.isSuppletive ? lemma.key : lemma.key.substr(stem.size() - kind.beginning.size());
    branch.prefix = kind.isSuppletive ? stem : kind.beginning;
    branch.isSuppletive = kind.isSuppletive;
    branch.caseMode = kind.caseMode;
    for (const CWord* word : group.words) {
        if (word == &lemma) {
            shape.pattern.lemmaPosition = static_cast<int>(branch.cells.size());
        }
        branch.cells.push_back({word->valueId, word->key.substr(stem.size())});
        shape.counts.push_back(word->count);
    }
}

/// The first row of the table whose form is the lemma, or null.
const CWord* FindLemma(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme,
                       const std::vector<CWord>& words)
{
    for (const CLexicon::CForm& form : lexeme.forms) {
        if (lexicon.GetText(form) == lexeme.lemma) {
            return &*std::ranges::find_if(words, [&](const CWord& word) {
                return word.valueId == form.valueId && word.written == lexeme.lemma;
            });
        }
    }
    return nullptr;
}

CLexemeShape Refuse(std::string_view reason)
{
    return {reason, {}, {}};
}

} // namespace

CLexemeShape FindShape(const CLexicon& lexicon, const CLexicon::CLexeme& lexeme, TLanguageId language)
{
    const std::vector<CWord> words = CollectWords(lexicon, lexeme, language);
    const CWord* lemma = FindLemma(lexicon, lexeme, words);
    if (lemma == nullptr) {
        return Refuse("its lemma is not among its forms");
    }
    if (std::ranges::any_of(words, [](const CWord& word) { return word.key.empty(); })) {
        return Refuse("a form cannot be written in the letters of dictionaries");
    }
    if (std::ranges::any_of(words, [](const CWord& word) { return std::ssize(word.key) > MaxWordLength; })) {
        return Refuse("a form is too long to be analysed");
    }

    const CStemChooser chooser(*lemma, language);
    // The group of the lemma comes first.
    std::vector<CWordGroup> groups(1);
    for (const CWord& word : words) {
        const std::optional<CStemKind> kind = chooser.Choose(word);
        if (!kind) {
            return Refuse("the capitals of a form do not follow from those of the lemma");
        }
        const auto group = std::ranges::find(groups, *kind, &CWordGroup::kind);
        (group != groups.end() ? *group : groups.emplace_back(CWordGroup{*kind, {}})).words.push_back(&word);
    }
    if (groups.size() > MaxBranchCount) {
        return Refuse("it has too many stems");
    }

    CLexemeShape shape;
    for (const CWordGroup& group : groups) {
        AddBranch(shape, group, *lemma);
    }
    return shape;
}

CCaseModeAndMask GetCaseOfWord(std::u16string_view word)
{
    if (!HasCapitals(word.substr(0, CUpperCaseMask::MaxLetters))) {
        return {};
    }
    CFormCase pattern;
    pattern.InitFromWord(word);
    return pattern.GetCaseModeAndMask();
}

size_t CountCommonLetters(std::u16string_view first, std::u16string_view second)
{
    return std::ranges::mismatch(first, second).in1 - first.begin();
}

} // namespace TestKit
