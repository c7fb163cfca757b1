#pragma once

#include "morphology/AnalysisFlags.h"
#include "morphology/Api.h"
#include "morphology/CaseType.h"
#include "morphology/CompoundHead.h"
#include "morphology/GrammarValue.h"
#include "morphology/VariantFlags.h"
#include "vexo/Flags.h"
#include "vexo/Object.h"
#include "vexo/UnicodeString.h"
#include "vexo/containers/Array.h"

#include <compare>
#include <cstdint>
#include <string_view>

namespace Morphology {

struct ILexeme;
struct CFormPart;
struct CRecognitionFormItem;

/// Simplifications of a spelling that `IForm::GetText` can make.
enum class TTextOption : uint32_t {
    /// Leaves out the accents that the language doesn't require: "cafe" for "café".
    DropOptionalAccents = 0x1,
    /// Spells compound letters out: "strasse" for "straße".
    ExpandCompoundLetters = 0x2,
};

using TTextOptions = Vexo::CFlags<TTextOption>;

/// The stem value of a form or a lexeme that has no single dictionary stem.
inline constexpr uint32_t NoStemValue = 0xFFFFFFFF;

/// One spelling of a word with one or more readings, its variants. Each variant has a grammar value, flags
/// and a weight; all have the same part of speech.
///
/// A form keeps its language's data alive, so it stays valid after its language processor is released, the
/// caches are cleared or the user dictionary changes.
///
/// Errors: a variant index outside 0..`GetVariantCount()` - 1 raises `Vexo::CInternalError`. Damaged
/// language data raises `Vexo::CCheckException`.
///
/// Threads: a form works out its text and letter case on first use and has no lock, so one thread uses it
/// at a time, along with the forms that are its parts. Any thread may hold and release references.
struct MORPHOLOGY_API IForm : virtual Vexo::IObject {
    /// The spelling in a case type. `Lower` is always possible; any other type that the form's letter case
    /// rules out raises an internal error. Korean is returned in syllables.
    virtual Vexo::CUnicodeString GetText(TCaseType caseType = TCaseType::Normal,
                                         TTextOptions options = {}) const = 0;
    /// How the form is written in its own case.
    virtual TCaseMode GetCaseMode() const = 0;
    /// Replaces the contents of `caseTypes` by the case types in which the form may be written, ascending.
    virtual void GetCaseTypes(Vexo::CArray<TCaseType>& caseTypes) const = 0;

    /// At least 1.
    virtual int GetVariantCount() const = 0;
    virtual TVariantFlags GetVariantFlags(int variant) const = 0;
    /// A new object, which the caller may change. It is empty for a number and for a word without grammar.
    virtual Vexo::CPtr<IGrammarValue> GetGrammarValue(int variant) const = 0;
    /// Whether the variant has a grammeme that the language marks as unusual, with either mark.
    virtual bool HasMarkedValue(int variant) const = 0;
    /// The first mark keeps a form from ending a compound.
    virtual bool HasFirstMark(int variant) const = 0;
    /// The second mark keeps a form from beginning a compound.
    virtual bool HasSecondMark(int variant) const = 0;
    /// The index of the value of the category "PartOfSpeech"; 0 for a form without grammar.
    virtual int GetPartOfSpeech() const = 0;

    /// Describes the form as recognition results do. Leaves `item.form` as it is.
    virtual void GetFormItem(CRecognitionFormItem& item) const = 0;

    /// A new object for the word that the form belongs to. Null for parts joined under no rule; an internal
    /// error for a number and for a word kept as written.
    virtual Vexo::CPtr<ILexeme> GetLexeme() const = 0;
    /// The number that the dictionary stores with the stem, or `NoStemValue`.
    virtual uint32_t GetStemValue() const = 0;
    /// The lemma of the form's lexeme, in its own case, or the form's text where `GetLexeme` gives null.
    /// Raises an error where `GetLexeme` does.
    virtual Vexo::CUnicodeString GetLemmaText() const = 0;

    /// "name/index" of the rule that joined a compound; empty for any other form.
    virtual Vexo::CUnicodeString GetCompositeRuleText() const = 0;
    /// Replaces the contents of `parts` by the ways to see the form as two parts. A compound gives its own
    /// parts. A dictionary word is analysed with `flags`, and gives the splits that agree with its grammar.
    virtual void GetCompoundParts(TAnalysisFlags flags, Vexo::CArray<CFormPart>& parts) const = 0;
    /// The parts of a compound. For any other form the answer is false and `part` is left as it is.
    virtual bool GetFormPart(CFormPart& part) const = 0;

    /// How likely the variant is among the forms of its lexeme; -1 unless the form has a dictionary stem.
    virtual double GetQuality(int variant) const = 0;
    /// The same on the engine's logarithmic scale, where 0 is certainty and -32 or less is zero.
    virtual double GetLogQuality(int variant) const = 0;

    /// The letters before the ending; all of them in a form without an ending. Korean is counted in jamo.
    virtual int GetStemLength() const = 0;
    /// The letters of the analysed word that the form covers; for a generated form, its own letters.
    virtual int GetTextLength() const = 0;
    /// Whether `word` spells the form, in any letter case, perhaps without Arabic vowel marks or with
    /// compound letters spelled out. `positions` gets, for each letter of `word`, the form's letter.
    virtual bool MatchesWord(std::u16string_view word, Vexo::CArray<int>& positions) const = 0;
    /// Whether it is an article, a conjunction, a particle, a preposition or a postposition.
    virtual bool IsFunctionWord() const = 0;

    /// How likely the variant is among all words of the language; 0 when that is not known.
    virtual double GetVariantWeight(int variant) const = 0;
    /// The same on the logarithmic scale.
    virtual double GetVariantLogWeight(int variant) const = 0;
    /// The name of the paradigm or of the word template that the form comes from, or the empty text.
    virtual Vexo::CUnicodeString GetSourceName() const = 0;
    /// A rough class of frequency: 200 for the commonest words, down to 0.
    virtual int GetConfidence() const = 0;
};

/// A compound as its two parts, either of which may be a compound itself.
struct CFormPart {
    /// In the results of `ILanguageProcessor::SplitCompound` a part that is no known word is null.
    Vexo::CPtr<IForm> left;
    Vexo::CPtr<IForm> right;
    TCompoundHead head = TCompoundHead::None;
    /// The letter between the parts, or 0.
    char16_t linkingLetter = 0;

    /// Parts are equal when they are the same objects.
    bool operator==(const CFormPart&) const = default;
};

/// A place in a word where two parts meet.
struct CJunction {
    bool hasLinkingLetter = false;
    /// The number of letters before the junction; Korean is counted in syllables.
    int position = 0;

    bool operator==(const CJunction&) const = default;
    /// By position first.
    std::strong_ordering operator<=>(const CJunction& other) const
    {
        return position != other.position ? position <=> other.position
                                          : hasLinkingLetter <=> other.hasLinkingLetter;
    }
};

/// What recognised a word.
enum class TRecognitionKind : uint32_t {
    Ordinary = 0,
    Template = 5,
    Number = 6,
};

/// What a recognition result tells about a form.
struct CRecognitionFormItem {
    /// The word index of a form that no recognition request asked for.
    static constexpr int NoWordIndex = -1;

    int confidence = 0;
    /// The index of the request's word that the form was found for.
    int wordIndex = 0;
    TRecognitionKind kind = TRecognitionKind::Ordinary;
    /// From left to right; empty unless the word is joined from parts.
    Vexo::CArray<CJunction> junctions;
    /// The sum of the weights of all variants.
    double weight = 0;
    /// For the host's own use: the engine never sets it.
    Vexo::CPtr<IForm> form;
};

} // namespace Morphology
