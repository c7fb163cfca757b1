/*
 * Joins two finished forms into one that answers for its text, letter case, weight and junctions
 * by combining the answers of its parts. The constructor takes the parts over, and a variant must
 * be added afterwards; `SetVariantFromPart` does so for words joined without a rule. Either part
 * may itself be a double form, so the whole is a binary tree. The collecting methods walk it as
 * left part, own junction, right part, passing down a start offset, which yields ascending
 * positions counted from the start of the whole word.
 */
#include "forms/compounds/DoubleForm.h"

#include "base/LanguageTable.h"
#include "ulmar/LetterTable.h"

namespace Morphology {

namespace {

constexpr int DoubleFormConfidence = 30;
/// Two words with a slash between them are this many times less likely than the rarer of them.
constexpr int SlashPenalty = 3;

/// What the whole takes over from its parts.
constexpr TVariantFlags InheritedFlags{TVariantFlag::OutsideAlphabet,
                                       TVariantFlag::Universal,
                                       TVariantFlag::Template,
                                       TVariantFlag::Rare,
                                       TVariantFlag::NotForSuggestions,
                                       TVariantFlag::AccentDropped,
                                       TVariantFlag::CompoundLetterExpanded,
                                       TVariantFlag::VowelSkipped,
                                       TVariantFlag::KatakanaAsHiragana};

bool HasOwnLanguageData(const CInternalForm& form)
{
    return form.GetLanguageData() != nullptr && form.GetLanguage() != Ulmar::Languages::Universal;
}

/// Whether the form is a word of a language whose data is too poor to know its compounds.
bool IsWordOfBasicLanguage(const CInternalForm& form)
{
    if (form.AsDictionaryForm() == nullptr) {
        return false;
    }
    const CLanguageTableEntry* const entry = FindLanguageTableEntry(form.GetLanguage());
    return form.FindLanguageModel() == nullptr || entry == nullptr ||
           (entry->id != Ulmar::Languages::Universal && !entry->isFullySupported);
}

struct CPartCaseTypes {
    TCaseType left;
    TCaseType right;
};

CPartCaseTypes GetPartCaseTypes(TCaseMode compoundCase)
{
    using enum TCaseType;
    // `FirstUpper` raises the left part only, as in "Football", while `FirstUpperWithParts` gives
    // "FootBall". Modes not listed here, `Explicit` among them, end in an internal error.
    switch (compoundCase) {
    case TCaseMode::Unknown:
        return {Normal, Normal};
    case TCaseMode::Lower:
        return {Lower, Lower};
    case TCaseMode::FirstUpper:
        return {Capitalized, Lower};
    case TCaseMode::AllUpper:
        return {Upper, Upper};
    case TCaseMode::LowerWithParts:
        return {Lower, Capitalized};
    case TCaseMode::FirstUpperWithParts:
        return {Capitalized, Capitalized};
    default:
        Vexo::GenerateInternalError(u"a compound cannot have this letter case");
    }
}

/// Appends the part in a case type, or in its own case where that is fixed. A pattern has one class for each
/// stored letter, so of the "SS" that a sharp s is raised to only one letter is kept.
void AppendPartSpelling(const CInternalForm& part, TCaseType caseType, Vexo::CTextBuffer& result)
{
    const TCaseMode mode = part.GetCaseMode();
    // A part such as "NATO" stays as it is inside a lower-case compound, but an all-capitals
    // compound still raises a part whose case is explicit.
    const bool keepsOwnCase =
        caseType != TCaseType::Upper && (mode == TCaseMode::AllUpper || mode == TCaseMode::Explicit);
    Vexo::CTextBuffer spelling;
    if (keepsOwnCase || !part.GetTextInCaseType(caseType, spelling)) {
        // The call inside the assertion fills `spelling`, so it must run in every build.
        Vexo::Assert(part.GetTextInCaseType(TCaseType::Normal, spelling));
    }
    if (spelling.Length() == part.GetWordLength()) {
        result += spelling;
        return;
    }
    const auto& letters = Ulmar::CLetterTable::Of(part.GetLanguage());
    std::u16string_view rest = spelling;
    // "straße" raised to "STRASSE" has 7 letters for 6 stored ones. The loop walks both: at the
    // sharp s it finds "SS" in `rest`, appends one S and drops two, giving "STRASE". A letter that
    // was not raised is copied from the stored text and one letter of `rest` is dropped, with the
    // minimum guarding the case where none is left.
    for (const char16_t letter : part.GetTextBuffer()) {
        const std::u16string_view upper = letters.MakeUpper(letter);
        const bool isRaised = rest.starts_with(upper);
        result += isRaised ? upper.front() : letter;
        rest.remove_prefix(isRaised ? upper.size() : std::min<size_t>(1, rest.size()));
    }
}

} // namespace

// The base class is initialised before the members, so the parts are read here before they are
// moved from.
CDoubleForm::CDoubleForm(Vexo::CPtr<CInternalForm> leftPart, Vexo::CPtr<CInternalForm> rightPart,
                         char16_t linkingLetter, TCaseMode compoundCase)
    : CInternalForm(SelectFormWithOwnLanguageData(*leftPart, *rightPart).GetLanguageData(),
                    TFormType::Compound),
      left(std::move(leftPart)),
      right(std::move(rightPart)),
      linkingLetter(linkingLetter),
      compoundCase(compoundCase)
{}

const CInternalForm& CDoubleForm::SelectFormWithOwnLanguageData(const CInternalForm& first,
                                                                const CInternalForm& second)
{
    if (HasOwnLanguageData(first)) {
        Vexo::Assert(!HasOwnLanguageData(second) || first.GetLanguageData() == second.GetLanguageData());
        return first;
    }
    // A universal word before a number is all the data that the two have.
    return second.GetLanguageData() != nullptr ? second : first;
}

// Variants

bool CDoubleForm::AddPartVariant(int leftVariant, int rightVariant, const CGrammarValue& value,
                                 TVariantFlags extraFlags)
{
    // The flags of both parts are united and then cut down to `InheritedFlags`, so a part's own
    // `MixedLanguages` or `LinkingLetter` does not pass to the whole. Both are set below from this
    // junction alone.
    TVariantFlags flags = left->GetVariantFlags(leftVariant) | right->GetVariantFlags(rightVariant);
    flags = (flags & InheritedFlags).With(extraFlags).With(TVariantFlag::Compound);
    flags.Set(TVariantFlag::MixedLanguages, left->GetLanguage() != right->GetLanguage());
    flags.Set(TVariantFlag::LinkingLetter, linkingLetter != 0);
    const CFormVariant variant{value, flags};
    if (RepeatsLastVariant(variant)) {
        return false;
    }
    Vexo::Assert(AddVariant(variant));
    return true;
}

void CDoubleForm::SetVariantFromPart()
{
    CGrammarValue value = SelectFormWithOwnLanguageData(*left, *right).GetVariant(0).value;
    value.SetPacked({});
    AddPartVariant(0, 0, value, TVariantFlag::JoinedWithoutRule);
    FinishVariants();
}

double CDoubleForm::GetVariantWeight(int variant) const
{
    Vexo::Assert(GetVariantCount() == 1 && variant == 0);
    // Parts with weights 6 and 9, joined by a slash, give 6 / 3 = 2. Without a slash the weight is
    // 0.
    return IsJoinedBySlash() ? std::min(left->GetTotalWeight(), right->GetTotalWeight()) / SlashPenalty : 0;
}

int CDoubleForm::GetConfidence() const
{
    if (!IsJoinedBySlash() || (IsWordOfBasicLanguage(*left) && IsWordOfBasicLanguage(*right) &&
                               left->GetLanguage() == right->GetLanguage())) {
        return DoubleFormConfidence;
    }
    // Confidences of 90 and 60 give 60 / 3 = 20.
    return std::min(left->GetConfidence(), right->GetConfidence()) / SlashPenalty;
}

// Text and letter case

void CDoubleForm::CalculateText(Vexo::CTextBuffer& result) const
{
    Vexo::CTextBuffer whole = left->GetTextBuffer();
    if (linkingLetter != 0) {
        whole += linkingLetter;
    }
    whole += right->GetTextBuffer();
    result = std::move(whole);
}

void CDoubleForm::CalculateFormCase(CFormCase& result) const
{
    const CPartCaseTypes caseTypes = GetPartCaseTypes(compoundCase);
    Vexo::CTextBuffer spelling;
    AppendPartSpelling(*left, caseTypes.left, spelling);
    if (linkingLetter != 0) {
        spelling += linkingLetter;
    }
    AppendPartSpelling(*right, caseTypes.right, spelling);

    // A linking letter acts like a dash: the part after it may be capitalised.
    CPositions linkPositions;
    if (GetLanguage() != Ulmar::Languages::Korean) {
        CollectLinkPositions(0, linkPositions);
    }
    result.InitFromSpelling(spelling, linkPositions);
    const bool allowsCapitalParts =
        compoundCase == TCaseMode::LowerWithParts || compoundCase == TCaseMode::FirstUpperWithParts;
    // If the spelling was judged to be lower case, the mode asked for is put back, since otherwise
    // the permission for capital parts would be lost.
    if (allowsCapitalParts && result.GetMode() == TCaseMode::Lower) {
        result.SetMode(compoundCase);
    }
}

/// Unlike junctions, which count the letters of the analysed word, these are places in the stored text.
void CDoubleForm::CollectLinkPositions(int start, CPositions& positions) const
{
    if (const CDoubleForm* const inner = left->AsDoubleForm()) {
        inner->CollectLinkPositions(start, positions);
    }
    // In "and/or" the link is at 3, and a double right part would count from 4.
    const int position = start + left->GetWordLength();
    if (linkingLetter != 0) {
        positions.Add(position);
    }
    if (const CDoubleForm* const inner = right->AsDoubleForm()) {
        inner->CollectLinkPositions(position + GetLinkLength(), positions);
    }
}

Vexo::CUnicodeString CDoubleForm::GetLemmaText() const
{
    const auto lexeme = GetLexeme();
    // `GetLexeme` gives null in this class, so the joined text serves as the lemma. A derived
    // class that returns a lexeme gets the lemma of that lexeme.
    return lexeme ? lexeme->GetLemmaText() : GetText();
}

int CDoubleForm::GetStemLength() const
{
    // The left part and the link count in full, and only the right part is cut to its stem: 4
    // letters, no link and a right stem of 5 give 9.
    return left->GetWordLength() + GetLinkLength() + right->GetStemLength();
}

int CDoubleForm::GetTextLength() const
{
    return left->GetTextLength() + GetLinkLength() + right->GetTextLength();
}

// Recognition items

int CDoubleForm::GetJunctionOffset() const
{
    const bool countsSyllables =
        GetLanguage() == Ulmar::Languages::Korean && left->FindLanguageModel() != nullptr;
    return countsSyllables ? left->GetText().Length() : left->GetTextLength();
}

void CDoubleForm::CollectJunctions(int start, Vexo::CArray<CJunction>& junctions) const
{
    if (const CDoubleForm* const inner = left->AsDoubleForm()) {
        inner->CollectJunctions(start, junctions);
    }
    const int position = start + GetJunctionOffset();
    // A junction is recorded even where the parts touch, unlike in `CollectLinkPositions`; its
    // flag tells the two cases apart.
    junctions.Add({.hasLinkingLetter = linkingLetter != 0, .position = position});
    if (const CDoubleForm* const inner = right->AsDoubleForm()) {
        inner->CollectJunctions(position + GetLinkLength(), junctions);
    }
}

void CDoubleForm::GetFormItem(CRecognitionFormItem& item) const
{
    CInternalForm::GetFormItem(item);
    CollectJunctions(0, item.junctions);
}

void CDoubleForm::GetExtendedFormItem(CExtendedFormItem& item) const
{
    GetFormItem(item);
    // `DescribeParts` only appends, so an item that was used before is emptied first.
    item.junctionRules.DeleteAll();
    item.leafRules.DeleteAll();
    item.bracketedText.clear();
    DescribeParts(item);
}

void CDoubleForm::DescribeParts(CExtendedFormItem& item) const
{
    DescribePart(*left, item);
    item.bracketedText += u'+';
    item.junctionRules.Add(GetCompositeRuleText());
    DescribePart(*right, item);
}

void CDoubleForm::DescribePart(const CInternalForm& part, CExtendedFormItem& item) const
{
    if (const CDoubleForm* const inner = part.AsDoubleForm()) {
        item.bracketedText += u'(';
        inner->DescribeParts(item);
        item.bracketedText += u')';
    } else {
        item.bracketedText += part.GetText();
        // The rule comes from the double form that directly holds the part. In
        // "(foot+ball)+player" the inner rule is added for foot and for ball and the outer one for
        // player: three leaf rules against two junction rules.
        item.leafRules.Add(GetCompositeRuleText());
    }
}

} // namespace Morphology
