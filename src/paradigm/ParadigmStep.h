// One page of the paradigm builder's dialogue, and the answers that it offers. Plain values of one thread.
// Every text in them is HTML: words and names are escaped on their way in.
#pragma once

#include "forms/DictionaryLexeme.h"

#include <vector>

namespace Morphology {

/// The lexemes that the word may still belong to.
using TCandidates = std::vector<Vexo::CPtr<CDictionaryLexeme>>;

/// In the order of the dialogue. A step with nothing to ask turns into one of a later kind.
enum class TParadigmStepKind {
    /// As the next kind of an option: back to the first step, whatever that became.
    CaseType,
    PartOfSpeech,
    PrimaryForm,
    GrammarCategory,
    Form,
    ParadigmCheck,
    CannotBuild,
    DuplicateCheck,
};

struct CParadigmOption {
    static constexpr int NoCell = -1;

    Vexo::CUnicodeString text{};
    /// The line that taking the option adds to the summary; may be empty.
    Vexo::CUnicodeString summaryLine{};
    TParadigmStepKind nextKind = TParadigmStepKind::CaseType;
    /// What the answer says of the word's grammar; once added to a step, together with what that knew.
    CGrammarValue value{};
    /// In the table view, the cell of the V-paradigm in which the option stands.
    int cell = NoCell;
    /// Known only in an answer about the letter case.
    TCaseMode caseMode = TCaseMode::Unknown;
    /// Those that are left when the option is taken.
    TCandidates candidates{};
};

struct CParadigmBuilderStep {
    static constexpr int NoIndex = -1;

    TParadigmStepKind kind = TParadigmStepKind::CaseType;
    /// The first question of the model that the step may ask.
    int firstQuestion = 0;
    /// The one that it does ask.
    int questionIndex = NoIndex;
    /// What the answers so far say of the word's grammar.
    CGrammarValue value{};
    TCandidates candidates{};
    /// A line for each answer so far.
    Vexo::CUnicodeString summary{};
    Vexo::CUnicodeString question{};
    std::vector<CParadigmOption> options{};
    /// The likeliest answer, shown in bold.
    int selectedOption = NoIndex;
    /// In the table view: the table with the links, which takes the place of their list.
    Vexo::CUnicodeString table{};

    void AddOption(CParadigmOption option, bool isSelected = false);
    /// A paragraph with the link of an option.
    Vexo::CUnicodeString GetLink(int optionIndex) const;
    Vexo::CUnicodeString GetPage() const;
};

/// Candidates that have a text in common, such as their lemma. The text is not escaped.
struct CCandidateGroup {
    Vexo::CUnicodeString text;
    TCandidates candidates;
};

/// Groups stay in the order in which their texts first occur.
void AddToGroup(std::vector<CCandidateGroup>& groups, std::u16string_view text,
                const Vexo::CPtr<CDictionaryLexeme>& candidate);

} // namespace Morphology
