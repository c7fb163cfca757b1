#pragma once

#include "dictionary/KeptStem.h"
#include "forms/InternalForm.h"
#include "model/paradigms/ParadigmRecords.h"

#include <mutex>

namespace Morphology {

class CGParadigm;

/// What a dictionary form has besides its stem.
struct CDictionaryFormInfo {
    int endingId = EmptyEndingId;
    /// What `GetTextLength` answers: the letters, or Korean syllables, of the word that the form was found
    /// in.
    int textLength = CInternalForm::OwnLength;
    /// The flag of the form's inflexion.
    bool isPrimary = false;
    /// `None` for a guess.
    TDictionaryKind dictionaryKind = TDictionaryKind::None;
    /// Handed on when the form makes its lexeme.
    TAnalysisFlags analysisFlags{};
    /// The ending of the lemma that the stem's inflexion set makes, `NoEndingId` for none, as a creator that
    /// has read the set gives it; else unread, and read when needed.
    int lemmaEndingId = UnreadLemmaEnding;

    static constexpr int UnreadLemmaEnding = -1;
};

/// The stem of the lemma that a stem from which no lemma is made ("went") refers to ("go"), found once for
/// all the forms that one call made of that stem. Those forms may be used on different threads, so the first
/// of them to ask finds it under a once flag.
class CReferredLemma final : public Vexo::IObject {
public:
    /// `stem` is the stem of the forms that share this object.
    const CStem& Get(const CLanguageData& data, const CStem& stem) const;

private:
    mutable std::once_flag once;
    mutable CStem lemmaStem;
};

/// The flags that a stem's record gives to every reading of its forms.
inline TVariantFlags GetFlagsOfStem(const CStemAttributes& attributes)
{
    TVariantFlags flags;
    flags.Set(TVariantFlag::NotForSuggestions, !attributes.isSuggestible);
    flags.Set(TVariantFlag::LinkingLetter, attributes.needsLinkingLetter);
    return flags;
}

/// A stem, from a dictionary or guessed, with one ending. Making one in lower case costs one allocation and
/// builds neither its text nor its pattern. It keeps a user dictionary that the stem is from alive, so make
/// it while the search still holds that dictionary.
class CDictionaryForm final : public CInternalForm {
public:
    CDictionaryForm(const CLanguageData& data, const CStem& stem, const CDictionaryFormInfo& info)
        : CInternalForm(&data, TFormType::Dictionary), dictionary(stem.dictionary), stem(stem), info(info)
    {}

    /// Adds the reading of `inflexion`, which stands at `position` of the stem's set, with the flags that the
    /// stem, its rule and the inflexion give. Answers as `AddVariant` does.
    bool AddDictionaryVariant(const CGrammarValue& value, TVariantFlags flags, const CInflexion& inflexion,
                              int position)
    {
        return AddDictionaryVariant(value, flags, GetRuleFlags(), inflexion, position);
    }
    /// As above, when `ruleFlags` already holds what `GetRuleFlags` gives, which a caller that adds many
    /// readings of one stem reads once.
    bool AddDictionaryVariant(const CGrammarValue& value, TVariantFlags flags, TVariantFlags ruleFlags,
                              const CInflexion& inflexion, int position);
    /// `Rare` when the stem's rule is rare. A stem whose rule its paradigm lacks fails here.
    TVariantFlags GetRuleFlags() const;
    /// The flags that a stem's rule gives each of its readings: rare where the paradigm marks the rule so.
    static TVariantFlags GetRuleFlags(const CGParadigm& paradigm, int ruleIndex);

    const CStem& GetStem() const { return stem; }
    int GetEndingId() const { return info.endingId; }
    bool IsPrimary() const { return info.isPrimary; }
    TDictionaryKind GetDictionaryKind() const { return info.dictionaryKind; }
    /// Whether the form is spelled like its lemma; without a model every form is.
    bool IsLemmaForm() const;

    /// How likely the variant is among the forms of its stem, as a compact quality.
    int GetStoredCompactValue(int variant) const;
    /// Lets the form find the lemma of a stem from which no lemma is made through `lemma`, which its sibling
    /// forms of the same stem share.
    void ShareReferredLemma(Vexo::CPtr<CReferredLemma> lemma) { referredLemma = std::move(lemma); }
    /// Replaces the frequency of the stem, as the ranking of guesses does.
    void SetCompactQuality(int16_t quality) { stem.attributes.frequency = quality; }

    const CDictionaryForm* AsDictionaryForm() const override { return this; }
    int GetWordLength() const override;
    bool IsFirstLetterNotUpper() const override;

    TCaseMode GetCaseMode() const override;
    Vexo::CPtr<ILexeme> GetLexeme() const override;
    uint32_t GetStemValue() const override { return stem.attributes.stemValue; }
    Vexo::CUnicodeString GetLemmaText() const override;
    void GetCompoundParts(TAnalysisFlags flags, Vexo::CArray<CFormPart>& parts) const override;
    double GetQuality(int variant) const override;
    double GetLogQuality(int variant) const override;
    int GetStemLength() const override { return stem.text.Length(); }
    int GetTextLength() const override;
    double GetVariantWeight(int variant) const override;
    double GetVariantLogWeight(int variant) const override;
    Vexo::CUnicodeString GetSourceName() const override;
    int GetConfidence() const override { return stem.attributes.confidence; }

private:
    /// Keeps alive what the stem points to.
    CStemDictionaryPtr dictionary;
    CStem stem;
    CDictionaryFormInfo info;
    /// Null while no sibling shares the stem's lemma.
    Vexo::CPtr<CReferredLemma> referredLemma;

    /// The text of the ending, once it is known that the form has letters.
    std::u16string_view GetCheckedEndingText() const;
    void CalculateText(Vexo::CTextBuffer& result) const override;
    void CalculateFormCase(CFormCase& result) const override;
    CGRuleEntry GetRule(const CMorphologicalLanguageModel& model) const;
    int GetLemmaEndingId(const CGParadigmModel& paradigms) const;
};

} // namespace Morphology
