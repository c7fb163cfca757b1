/*
 * Collects forms as arcs between positions of a word and joins neighbouring arcs, pass by pass,
 * until compounds cover the whole word. Parts come in through AddSegment or AddAllParts, which
 * mark the positions they reach so that later parts start only where another ended. Merge then
 * feeds the compounds of one pass back as arcs for the next and hands out those that span the
 * word. The count of arcs and joins is shared by both stages and limits the work. Prune has to
 * come after the parts and before the first Merge.
 */
#include "analysis/compounds/CompoundFormGraph.h"

#include "analysis/LanguageMorphoAnalyser.h"
#include "forms/DictionaryForm.h"
#include "forms/FakeForm.h"
#include "forms/compounds/CompoundForm.h"

namespace Morphology {

namespace {

constexpr int SideCount = 2;

// Only dictionary forms carry stem attributes that can forbid a side; other forms pass.
bool StemAllowsSide(const CInternalForm& form, TCompoundSide side)
{
    const CDictionaryForm* const dictionaryForm = form.AsDictionaryForm();
    if (dictionaryForm == nullptr) {
        return true;
    }
    const CStemAttributes& attributes = dictionaryForm->GetStem().attributes;
    return side == TCompoundSide::Left ? attributes.canBeLeftPart : attributes.canBeRightPart;
}

} // namespace

// The members are initialised in the order of their declaration, and that order matters: the
// linking positions need the model held by the rules, the graph needs the arena, and the pairing
// needs the graph. The rules are filled only here, and GetPart relies on their number staying the
// same.
CCompoundFormGraph::CCompoundFormGraph(const CPreparedWord& word,
                                       std::span<const CGrammarValue> requiredValues)
    : word(word),
      requiredValues(requiredValues),
      rules(GetRequiredModel(word.GetLanguageData())),
      linkingPositions(FindLinkingLetterPositions(rules.GetModel(), word.GetLowerCase())),
      graph(arena, word.Length()),
      pairing(graph)
{
    rules.CollectForWord(word.GetLowerCase(), linkingPositions);
}

// Finding parts

void CCompoundFormGraph::AddSegment(int begin, int end, TUnknownText unknownText)
{
    const CPreparedWord segment = GetPartOfWord(begin, end);
    TFormArray forms;
    CLanguageMorphoAnalyser(segment).Analyse(forms);
    if (unknownText == TUnknownText::Keep) {
        forms.Append(Vexo::MakePtr<CFakeForm>(word.GetLanguageData(), segment.GetWritten()));
    }
    for (const auto& object : forms) {
        if (auto& form = static_cast<CInternalForm&>(*object); MayBePart(form, begin, end)) {
            AddArc(form, begin, end, GetLinkingLetter(end));
        }
    }
}

void CCompoundFormGraph::AddAllParts()
{
    // Positions reached by earlier segments are forgotten and must be earned again. Since a part
    // ends after it begins, everything that can reach a position has been tried before the loop
    // gets there. The limit is tested between positions, so one position may overshoot it.
    reached = {0};
    for (int begin = 0; begin < word.Length() && arcCount <= MaxJoinCount; begin++) {
        if (reached.Has(begin)) {
            AddPartsAt(begin);
        }
    }
}

void CCompoundFormGraph::AddPartsAt(int begin)
{
    // These are the ends of arcs that AddSegment made from here. Adding the same stretches again
    // would produce the same compounds twice.
    TPositionSet coveredEnds;
    for (const CArc* const arc : graph.GetOutArcs(begin)) {
        coveredEnds.Set(arc->end);
    }
    // The whole word is no part of itself.
    const CPreparedWord rest = GetPartOfWord(begin, begin == 0 ? word.Length() - 1 : word.Length());
    TFormArray forms;
    CLanguageMorphoAnalyser(rest).AnalyseCompoundPart(forms);
    for (const auto& object : forms) {
        auto& form = static_cast<CInternalForm&>(*object);
        const int end = begin + form.GetCoveredLength();
        // A damaged file can make a form that covers none of the part, or more than it.
        if (end <= begin || end > rest.Length() + begin || !MayBePart(form, begin, end)) {
            continue;
        }
        // An earlier arc to the same place took the form's last letter for a link, and is no substitute.
        AddArc(form, begin, end, 0, linkingPositions.Has(end - 1) ? TPositionSet() : coveredEnds);
        // The same form gets a second arc when a linking letter follows it, because that letter
        // may be a link or the start of the next part.
        if (linkingPositions.Has(end)) {
            AddArc(form, begin, end, GetLinkingLetter(end), coveredEnds);
        }
    }
}

char16_t CCompoundFormGraph::GetLinkingLetter(int position) const
{
    return linkingPositions.Has(position) ? word.GetLowerCase()[position] : 0;
}

CPreparedWord CCompoundFormGraph::GetPartOfWord(int begin, int end) const
{
    using enum TAnalysisFlag;
    // Marked values are let through because their marks are weighed later: by the edge of the word
    // in CollectSideVariants, and for the whole compound in JoinArcs.
    const TAnalysisFlags flags = word.GetFlags()
                                     .Without({StopAtFirstSuccess, NoDictionaryForms})
                                     .With({NoCompounds, AllowMarkedValues, CompoundStemsOnly});
    return word.GetPart(begin, end - begin, flags);
}

bool CCompoundFormGraph::MayBePart(const CInternalForm& form, int begin, int end) const
{
    const bool isUniversal = form.GetLanguage() == Ulmar::Languages::Universal;
    // A form flagged as needing a linking letter is useless unless one stands just before it or
    // just after it.
    const bool lacksLetter = form.GetVariantFlags(0).Has(TVariantFlag::LinkingLetter) &&
                             !linkingPositions.Has(begin - 1) && !linkingPositions.Has(end);
    return end > begin && !isUniversal && !lacksLetter;
}

void CCompoundFormGraph::AddArc(CInternalForm& form, int begin, int textEnd, char16_t trailingLetter,
                                const TPositionSet& coveredEnds)
{
    const int end = textEnd + (trailingLetter != 0 ? 1 : 0);
    if (!coveredEnds.Has(end)) {
        CCompoundArc arc{
            &form, begin, end, GetLinkingLetter(begin - 1), trailingLetter, end == word.Length()};
        // An arc that fits no rule must not open a new position, or parts would be searched for
        // where nothing can join them. If its end is already reached it may enter, and JoinArcs
        // passes over it.
        if (!arc.FindMatchingRules(rules) && !reached.Has(end)) {
            return;
        }
        graph.AddArc(arena.New<CArc>(std::move(arc)));
        arcCount++;
    }
    // A covered end gets no second arc but still counts as reached, since AddAllParts has reset
    // the set.
    reached.Set(end);
    if (trailingLetter != 0) {
        reachedByLetter.Set(end);
    }
}

void CCompoundFormGraph::Prune()
{
    graph.Prune([](const CArc& arc) { return !arc.HasRule(); });
}

// Joining them

CInternalFormArray CCompoundFormGraph::Merge(TMergeKind kind)
{
    for (const int partLimit : PassPartLimits) {
        // The list is emptied before the pass because JoinArcs fills it again during the pass. A
        // compound that fits no rule as a part is dropped here. What a tentative merge leaves
        // pending enters the graph at the start of the next merge.
        for (CArc* const arc : std::exchange(pendingArcs, {})) {
            if (arc->FindMatchingRules(rules)) {
                graph.AddArc(arc);
            }
        }
        // After the last pass of a final merge nothing can use a partial compound, so only joins
        // that cover the word are made.
        const bool isLastPass = kind == TMergeKind::Final && partLimit == PassPartLimits.back();
        pairing.RunPass(partLimit, arcCount,
                        [&](CArc& left, CArc& right) { JoinArcs(left, right, isLastPass); });
        if (arcCount >= MaxJoinCount || HasEnough() || pendingArcs.IsEmpty()) {
            break;
        }
    }
    return std::exchange(compounds, {});
}

bool CCompoundFormGraph::HasEnough() const
{
    return word.GetFlags().Has(TAnalysisFlag::StopAtFirstSuccess) && !compounds.IsEmpty();
}

void CCompoundFormGraph::JoinArcs(CArc& left, CArc& right, bool isLastPass)
{
    const bool isWhole = left.begin == 0 && right.isAtEnd;
    // Two mere texts are never joined, so at least one side of every join is a known form.
    if (left.firstLeftRule == Vexo::NotFound || right.firstRightRule == Vexo::NotFound ||
        (left.IsFake() && right.IsFake()) || (!isWhole && (isLastPass || HasEnough()))) {
        return;
    }
    // Neither arc fits a rule before its own first one, so if these are 2 and 5, the search starts
    // at 5.
    for (int position = std::max(left.firstLeftRule, right.firstRightRule); position < rules.Size();
         position++) {
        if (!CanJoinUnderRule(rules[position], left, right)) {
            continue;
        }
        Vexo::CPtr<CInternalForm> compound = Join(position, left, right);
        if (!compound) {
            continue;
        }
        // Each successful join counts, even a whole compound that is then dropped because all its
        // variants are marked.
        arcCount++;
        if (!isWhole) {
            pendingArcs.Add(
                arena.New<CArc>(CCompoundArc{std::move(compound), left.begin, right.end, left.leadingLetter,
                                             right.trailingLetter, right.isAtEnd}));
        } else if (word.GetFlags().Has(TAnalysisFlag::AllowMarkedValues) ||
                   !compound->AreAllVariantsMarked()) {
            compounds.Add(std::move(compound));
        }
    }
}

bool CCompoundFormGraph::CanJoinUnderRule(const CCompositeRule& rule, const CArc& left,
                                          const CArc& right) const
{
    const bool isWhole = left.begin == 0 && right.isAtEnd;
    // The required values concern only the rule that completes the word; inner joins need a rule
    // that works inside a word.
    if (isWhole ? !GivesRequiredValue(rule) : !rule.JoinsInsideWord()) {
        return false;
    }
    // A linking letter joins all that stands between it and the next ones.
    return rule.GetLinkingLetter() == 0 || ((left.begin == 0 || reachedByLetter.Has(left.begin)) &&
                                            (right.isAtEnd || right.trailingLetter != 0));
}

bool CCompoundFormGraph::GivesRequiredValue(const CCompositeRule& rule) const
{
    return requiredValues.empty() || std::ranges::any_of(requiredValues, [&](const CGrammarValue& value) {
               if (!value.MatchesExactly(rule.GetGrammarValue())) {
                   return false;
               }
               // For a rule with a head, the required value must also be among those listed for
               // the head's side, because matching the rule's result alone is not enough.
               const TCompoundHead head = rule.GetHeadSide();
               const auto side = head == TCompoundHead::Left ? TCompoundSide::Left : TCompoundSide::Right;
               return head == TCompoundHead::None || value.MatchesAnyExactly(rule.GetPartValues(side));
           });
}

// Each answer is kept, so an arc that meets many neighbours is wrapped once per rule and side.
// With 5 rules there are 10 slots, and rule 3 uses slots 6 and 7. An empty optional means not yet
// asked; a null pointer inside means refused.
CInternalForm* CCompoundFormGraph::GetPart(CArc& arc, int rulePosition, TCompoundSide side)
{
    if (arc.parts.empty()) {
        arc.parts = arena.NewArray<decltype(arc.parts)::value_type>(rules.Size() * SideCount);
    }
    auto& part = arc.parts[rulePosition * SideCount + static_cast<int>(side)];
    if (!part.has_value()) {
        part.emplace();
        const CCompositeRule rule = rules[rulePosition];
        if (StemAllowsSide(*arc.form, side) && arc.CheckStructure(rule, side)) {
            if (const CVariantSet variants = arc.CollectSideVariants(rule, side); !variants.IsEmpty()) {
                *part = Vexo::MakePtr<CCompositePartFormWrapper>(arc.form, variants);
            }
        }
    }
    return part->Get();
}

/// Null when the rule does not join the two.
Vexo::CPtr<CInternalForm> CCompoundFormGraph::Join(int rulePosition, CArc& left, CArc& right)
{
    CInternalForm* const leftPart = GetPart(left, rulePosition, TCompoundSide::Left);
    // The right part is not even prepared when the left one is refused.
    CInternalForm* const rightPart =
        leftPart != nullptr ? GetPart(right, rulePosition, TCompoundSide::Right) : nullptr;
    if (rightPart == nullptr) {
        return nullptr;
    }
    auto compound = Vexo::MakePtr<CCompoundForm>(word.GetLanguageData(), leftPart, rightPart,
                                                 rules.GetRuleIndex(rulePosition));
    if (!compound->BuildVariants(TPartMarks::Respect)) {
        return nullptr;
    }
    return compound;
}

} // namespace Morphology
