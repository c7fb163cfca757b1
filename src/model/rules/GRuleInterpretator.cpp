/*
 * Runs the step programs of a rule on a word, forwards to one stem or in reverse to a list of
 * candidates. A chain object finds the rule's programs and argument lists and holds the one work
 * budget that they share. Each program gets a run of its own with fresh registers, so only the
 * word and the budget pass from one program to the next. Forwards, a step edits the word, sets a
 * register or opens an If. In reverse the same happens to a list of words, and the run splits into
 * recursive branches where a step gives several values.
 */
#include "model/rules/GRuleInterpretator.h"

#include "base/Identifiers.h"
#include "model/LanguageModel.h"
#include "model/paradigms/Paradigm.h"
#include "model/rules/GOperatorImplementation.h"

namespace Morphology {

namespace {

using Vexo::CTextBuffer;

/// A reverse run recurses wherever it splits. This many splits within one another would give more candidates
/// than any rule has use for, so only a damaged program gets here, and it must not exhaust the stack.
constexpr int MaxSplitDepth = 128;

/// The If steps whose EndIf has not come yet.
class CIfStack {
public:
    bool IsEmpty() const { return entries.IsEmpty(); }
    void Push(bool condition) { entries.Add({condition, false}); }

    /// Takes note of a step, and tells whether its operator is to run.
    bool Admits(TGOperatorKind kind)
    {
        // Else and EndIf are handled before the test for skipping, so that they find their If
        // inside skipped parts too.
        if (kind == TGOperatorKind::Else) {
            Vexo::Check(!IsEmpty() && !entries.Last().isAfterElse, ERR_LC_IF_UNEXPECTED);
            entries.Last().isAfterElse = true;
            return false;
        }
        if (kind == TGOperatorKind::EndIf) {
            Vexo::Check(!IsEmpty(), ERR_LC_IF_UNEXPECTED);
            entries.DeleteLast();
            return false;
        }
        // An admitted If is not pushed here: `Keep` pushes it once its condition is known. A
        // skipped one is never evaluated and has to be pushed below.
        if (!IsSkipping()) {
            return true;
        }
        if (kind == TGOperatorKind::If) {
            // Only for its Else and EndIf to pair with; the enclosing entry goes on deciding.
            Push(true);
        }
        return false;
    }

private:
    struct CEntry {
        bool condition;
        bool isAfterElse;
    };

    Vexo::CFastArray<CEntry, 16> entries;

    bool IsSkipping() const
    {
        // The whole stack counts, not just its top: an inner If whose condition holds must not
        // revive steps that an outer one skips.
        for (const CEntry& entry : entries) {
            // A true condition runs the steps before Else and a false one those after it. So true
            // with no Else yet runs, while true after Else, or false before it, skips.
            if (entry.condition == entry.isAfterElse) {
                return true;
            }
        }
        return false;
    }
};

[[noreturn, gnu::cold]] void RaiseApplyError(const Vexo::CError& error,
                                             std::initializer_list<std::u16string_view> parameters)
{
    Vexo::GenerateCheck(error, MSG_LC_GOPERATOR_APPLY_ERROR_PARAMETERS.SubstParam(parameters));
}

/// Raises `error` when the program is wrong for the word.
void CheckResult(TGResult result, const Vexo::CError& error, std::u16string_view word,
                 const CGOperatorImplementation& gOperator)
{
    if (result == TGResult::WrongOperands) {
        // The name is asked for only on failure, as `GetName` asserts that there is one and the
        // whole-word operators have none.
        RaiseApplyError(error, {word, gOperator.GetName()});
    }
}

/// Empties the list, and gives what it held.
CWordList TakeAll(CWordList& list)
{
    CWordList taken;
    list.MoveTo(taken);
    return taken;
}

// Moves the words out, so `source` is left with spent buffers. Callers drop that list or clear it
// before its next use.
void AddAll(CWordList& source, CWordList& target)
{
    for (CTextBuffer& word : source) {
        target.Add(std::move(word));
    }
}

/// One run of one program, in either direction.
class CProgramRun {
public:
    // The registers start out reading as the arguments of this list. The budget belongs to the
    // caller and goes on counting from run to run.
    CProgramRun(const TGProgram& program, uint16_t argumentListId, const CGRuleTables& tables,
                const CGParadigm& paradigm, CWorkBudget& budget)
        : program(program),
          tables(tables),
          paradigm(paradigm),
          budget(budget),
          registers(tables, tables.GetIdList(argumentListId))
    {}

    bool RunForwards(CTextBuffer& word);

    /// Replaces the words of `variants` by what the program makes of them.
    bool RunInReverse(CWordList& variants)
    {
        CIfStack ifs;
        return ContinueInReverse(0, variants, ifs);
    }

private:
    const TGProgram program;
    const CGRuleTables& tables;
    const CGParadigm& paradigm;
    CWorkBudget& budget;
    CGRegisters registers;
    int splitDepth = 0;

    CGOperands GetOperands(const CGStep& step) const { return {step, registers, tables, paradigm, budget}; }
    bool IsLast(int stepIndex) const { return stepIndex == program.Size() - 1; }

    const CGOperatorImplementation& GetOperator(const CGStep& step) const
    {
        const auto index = static_cast<size_t>(step.opcode);
        // Opcodes come from the model file, so a number beyond the table is reported as damage
        // before it can index anything.
        tables.Check(index < GOperators.size());
        return GOperators[index];
    }

    void Keep(const CGStep& step, const CGOperatorWord& value, CIfStack& ifs);
    bool ApplyStep(int stepIndex, const CGStep& step, CTextBuffer& word, CIfStack& ifs);
    bool ContinueInReverse(int firstStep, CWordList& variants, CIfStack& ifs);
    bool AdmitsInReverse(int stepIndex, TGOperatorKind kind, CIfStack& ifs) const;
    void EditInPlace(const CGStep& step, CWordList& variants) const;
    void EditIntoVariants(const CGStep& step, CWordList& variants) const;
    CGValueList EvaluateInReverse(const CGStep& step, std::u16string_view word) const;
    void RunBranches(int stepIndex, const CTextBuffer& word, const CGValueList& values, const CIfStack& ifs,
                     CWordList& results);
};

/// Puts the value of a step where it belongs: a condition on the stack, any other in its register.
void CProgramRun::Keep(const CGStep& step, const CGOperatorWord& value, CIfStack& ifs)
{
    if (GetOperator(step).kind == TGOperatorKind::If) {
        ifs.Push(value.number != 0);
    } else {
        registers.Assign(step.target, value);
    }
}

bool CProgramRun::RunForwards(CTextBuffer& word)
{
    CIfStack ifs;
    for (int i = 0; i < program.Size(); i++) {
        const CGStep step = program[i];
        budget.Spend(word.Length());
        // Must come before `GetOperator`, which would report 0xFFFF as a damaged model. It raises
        // even where an If would skip the step.
        if (step.opcode == TGOpcode::Missing) {
            RaiseApplyError(ERR_LC_GOPERATOR_APPLY_ERROR, {paradigm.GetName(), u"(missing)"});
        }
        if (ifs.Admits(GetOperator(step).kind) && !ApplyStep(i, step, word, ifs)) {
            return false;
        }
    }
    // Reached only when no step has ended the run early, so a word that gets no stem does not
    // raise this error.
    Vexo::Check(ifs.IsEmpty(), ERR_LC_IF_WITHOUT_ENDIF);
    return !word.IsEmpty();
}

// Runs a step that the If stack has admitted. False means that the rule gives no stem, and ends
// the run.
bool CProgramRun::ApplyStep(int stepIndex, const CGStep& step, CTextBuffer& word, CIfStack& ifs)
{
    const CGOperatorImplementation& gOperator = GetOperator(step);
    if (gOperator.kind == TGOperatorKind::Edit) {
        const TGResult result = gOperator.edit(GetOperands(step), word);
        CheckResult(result, ERR_LC_GOPERATOR_APPLY_ERROR, word, gOperator);
        return result == TGResult::Applied;
    }
    CGValueList values;
    const TGResult result = gOperator.evaluate(GetOperands(step), word, values);
    CheckResult(result, ERR_LC_GOPERATOR_APPLY_ERROR, word, gOperator);
    if (result != TGResult::Applied) {
        return false;
    }
    // Nothing could read a register set by the last step. A last If passes here, but then fails in
    // `RunForwards` for want of its EndIf.
    Vexo::Check(gOperator.kind == TGOperatorKind::If || !IsLast(stepIndex),
                ERR_LC_LAST_GOPERATOR_RETURN_VALUE);
    Keep(step, values.First(), ifs);
    return true;
}

// Takes the whole list through one step after another while its words can share the registers and
// the If stack. Once a step gives values that differ by word or are several, the rest of the
// program runs in `RunBranches`, which calls back here. An empty list ends the loop early.
bool CProgramRun::ContinueInReverse(int firstStep, CWordList& variants, CIfStack& ifs)
{
    for (int i = firstStep; i < program.Size() && !variants.IsEmpty(); i++) {
        const CGStep step = program[i];
        const CGOperatorImplementation& gOperator = GetOperator(step);
        budget.Spend(variants.First().Length());
        if (!AdmitsInReverse(i, gOperator.kind, ifs)) {
            continue;
        }
        if (gOperator.reverseEdit != nullptr) {
            EditIntoVariants(step, variants);
            continue;
        }
        if (gOperator.edit != nullptr) {
            EditInPlace(step, variants);
            continue;
        }

        // Each value of each word starts a branch of its own; a lone one needs no more than this loop.
        const CGValueList firstValues = EvaluateInReverse(step, variants.First());
        if (variants.Size() == 1 && firstValues.Size() == 1) {
            Keep(step, firstValues.First(), ifs);
            continue;
        }
        // The words are taken out because `variants` now collects the results. Two words with one
        // and two values make three branches; a word without values makes none and is dropped.
        const CWordList words = TakeAll(variants);
        RunBranches(i, words.First(), firstValues, ifs, variants);
        for (const CTextBuffer& word : words.Span().subspan(1)) {
            RunBranches(i, word, EvaluateInReverse(step, word), ifs, variants);
        }
        // The branches have already run the remaining steps, so going on would apply those steps
        // twice.
        break;
    }
    return !variants.IsEmpty();
}

// The last step is where open Ifs are looked for, because the loop may also end early, with no
// words left or after a split, while its own stack still has entries. Each branch makes this check
// on its own copy.
bool CProgramRun::AdmitsInReverse(int stepIndex, TGOperatorKind kind, CIfStack& ifs) const
{
    if (!IsLast(stepIndex)) {
        return ifs.Admits(kind);
    }
    Vexo::Check(kind != TGOperatorKind::Value, ERR_LC_LAST_REVERSE_GOPERATOR_RETURN_VALUE);
    Vexo::Check(kind == TGOperatorKind::Edit || kind == TGOperatorKind::EndIf,
                ERR_LC_UNEXPECTED_LAST_GOPERATOR);
    // Must precede the check: a closing EndIf takes its entry off the stack here.
    const bool isAdmitted = ifs.Admits(kind);
    Vexo::Check(ifs.IsEmpty(), ERR_LC_IF_WITHOUT_ENDIF);
    return isAdmitted;
}

// Closes the gaps as it goes: if the second of three words is rejected, the third moves to index 1
// and the list is cut to two.
void CProgramRun::EditInPlace(const CGStep& step, CWordList& variants) const
{
    const CGOperatorImplementation& gOperator = GetOperator(step);
    int keptCount = 0;
    for (CTextBuffer& word : variants) {
        const TGResult result = gOperator.edit(GetOperands(step), word);
        CheckResult(result, ERR_LC_GOPERATOR_REVERSE_APPLY_ERROR, word, gOperator);
        budget.Spend(word.Length());
        if (result == TGResult::Applied) {
            word.MoveTo(variants[keptCount++]);
        }
    }
    variants.SetSize(keptCount);
}

void CProgramRun::EditIntoVariants(const CGStep& step, CWordList& variants) const
{
    const CGOperatorImplementation& gOperator = GetOperator(step);
    // The operator adds to `variants`, so the words it reads must be in another list. A word for
    // which it adds nothing disappears.
    const CWordList words = TakeAll(variants);
    for (const CTextBuffer& word : words) {
        budget.Spend(word.Length());
        const TGResult result = gOperator.reverseEdit(GetOperands(step), word, variants);
        CheckResult(result, ERR_LC_GOPERATOR_REVERSE_APPLY_ERROR, word, gOperator);
    }
}

CGValueList CProgramRun::EvaluateInReverse(const CGStep& step, std::u16string_view word) const
{
    const CGOperatorImplementation& gOperator = GetOperator(step);
    budget.Spend(Vexo::Length(word));
    CGValueList values;
    // Only `WrongOperands` is acted on. For the rest the number of values decides, and none means
    // no branch.
    const TGResult result = gOperator.reverseEvaluate(GetOperands(step), word, values);
    CheckResult(result, ERR_LC_GOPERATOR_REVERSE_APPLY_ERROR, word, gOperator);
    return values;
}

/// Runs the rest of the program on the word once for each value, and adds the words that reach its end.
void CProgramRun::RunBranches(int stepIndex, const CTextBuffer& word, const CGValueList& values,
                              const CIfStack& ifs, CWordList& results)
{
    // Counts splits within one another, not branches side by side, since it goes down again at the
    // end.
    tables.Check(++splitDepth <= MaxSplitDepth);
    const int assignmentCount = registers.GetAssignmentCount();
    for (const CGOperatorWord& value : values) {
        // Each branch changes its own copy of the stack, so the next value starts from the same
        // open Ifs.
        CIfStack branchIfs = ifs;
        Keep(program[stepIndex], value, branchIfs);
        CWordList branch;
        branch.Add(word);
        // The answer is not needed: a branch that fails leaves an empty list, which adds nothing.
        ContinueInReverse(stepIndex + 1, branch, branchIfs);
        AddAll(branch, results);
        // With three assignments before the split and two made in the branch, the log goes back
        // from five to three, and the next value sees the registers as they were.
        registers.UndoTo(assignmentCount);
    }
    splitDepth--;
}

/// The programs that a rule runs one after another, each with its arguments. Good for one run of the rule.
class CProgramChain {
public:
    CProgramChain(const CGRuleEntry& rule, const CGParadigm& paradigm)
        : paradigm(paradigm),
          tables(paradigm.GetLanguageModel().GetRuleTables()),
          budget(tables.MakeBudget()),
          onlyProgramId(rule.programReference),
          onlyArgumentListId(rule.argumentListId)
    {
        // Without the bit, the reference is itself a program id. 0x8010 means the chain at byte
        // 16, and the reserved 0xFFFF also comes this way, to be refused by `GetChain`.
        if ((rule.programReference & GProgramChainBit) != 0) [[unlikely]] {
            ReadChain(rule);
        }
    }

    int Size() const { return count; }

    bool RunProgram(int index, CTextBuffer& word)
    {
        const TGProgram program = tables.GetForwardProgram(GetProgramId(index));
        return CProgramRun(program, GetArgumentListId(index), tables, paradigm, budget).RunForwards(word);
    }

    // `word` must not point into `variants`, which is cleared before the word is copied in.
    bool ApplyProgramReverse(int index, std::u16string_view word, CWordList& variants)
    {
        const TGProgram program = tables.GetReverseProgram(GetProgramId(index));
        budget.Spend(Vexo::Length(word));
        variants.DeleteAll();
        variants.Append(word);
        return CProgramRun(program, GetArgumentListId(index), tables, paradigm, budget)
            .RunInReverse(variants);
    }

private:
    const CGParadigm& paradigm;
    const CGRuleTables& tables;
    CWorkBudget budget;
    int count = 1;
    uint16_t onlyProgramId;
    uint16_t onlyArgumentListId;
    TGIdList programIds;
    TGIdList argumentListIds;

    uint16_t GetProgramId(int index) const { return count == 1 ? onlyProgramId : programIds[index]; }
    uint16_t GetArgumentListId(int index) const
    {
        return count == 1 ? onlyArgumentListId : argumentListIds[index];
    }

    void ReadChain(const CGRuleEntry& rule)
    {
        programIds = tables.GetChain(rule.programReference);
        count = programIds.Size();
        // The rule's argument id changes meaning with the length of the chain. For one program it
        // names the arguments themselves; for several it names a list with one argument-list id
        // per program, hence the check of sizes.
        if (count == 1) {
            onlyProgramId = programIds[0];
        } else {
            argumentListIds = tables.GetIdList(rule.argumentListId);
            tables.Check(argumentListIds.Size() == count);
        }
    }
};

} // namespace

bool CGRuleInterpretator::Apply(const CGRuleEntry& rule, CTextBuffer& word, const CGParadigm& paradigm)
{
    CProgramChain chain(rule, paradigm);
    // Each program works on what the one before it left. After a failure the word keeps the edits
    // made so far.
    for (int i = 0; i < chain.Size(); i++) {
        if (!chain.RunProgram(i, word)) {
            return false;
        }
    }
    return true;
}

bool CGRuleInterpretator::ReverseApply(const CGRuleEntry& rule, std::u16string_view word,
                                       const CGParadigm& paradigm, CWordList& candidates)
{
    CProgramChain chain(rule, paradigm);
    if (chain.Size() == 1) [[likely]] {
        return chain.ApplyProgramReverse(0, word, candidates);
    }
    candidates.DeleteAll();
    candidates.Append(word);
    CWordList variants;
    // Undoes the programs from last to first. If the last turns the word into two and the one
    // before turns each of those into three, there are six candidates; equal ones are not merged.
    for (int i = chain.Size() - 1; i >= 0; i--) {
        const CWordList words = TakeAll(candidates);
        for (const CTextBuffer& current : words) {
            // `current` lives in `words`, apart from the list that this call clears. A word that
            // leads nowhere leaves `variants` empty, so the result can be ignored.
            chain.ApplyProgramReverse(i, current, variants);
            AddAll(variants, candidates);
        }
    }
    return !candidates.IsEmpty();
}

} // namespace Morphology
