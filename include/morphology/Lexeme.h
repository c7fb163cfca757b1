#pragma once

#include "morphology/Form.h"

namespace Morphology {

/// Where a lexeme comes from.
enum class TLexemeSource : uint32_t {
    /// The dictionaries of the language, or a guess at an unknown word.
    LanguageData = 0,
    UserDictionary = 1,
    /// Made from the parts of a compound or from a word template.
    Built = 2,
};

/// How the paradigm of a compound relates to those of its parts.
enum class TCompoundFlag : uint32_t {
    /// Some forms of the right part never occur in the compound.
    RightPartRestricted = 0x1,
    /// The left part has more than one form in the compound.
    LeftPartVaries = 0x2,
};

using TCompoundFlags = Vexo::CFlags<TCompoundFlag>;

/// A word in all its forms: a lemma, the grammar that the forms share, and a paradigm.
///
/// Like a form, a lexeme keeps its language's data alive. Every form that it gives is a new object with one
/// variant. Operations that fill an array replace its contents, and list the forms in the paradigm's order;
/// a form that the paradigm makes in two ways is listed twice.
///
/// Errors: a grammar value or a grammeme set that is null or was not made by the engine raises
/// `Vexo::CInternalError` and leaves the array as it was. Damaged language data raises
/// `Vexo::CCheckException`. Whatever would have to list more than 65,536 forms of a compound raises
/// `Vexo::CMemoryException`.
///
/// Threads: a lexeme works out its paradigm on first use and has no lock, so one thread uses it at a time.
/// Any thread may hold and release references.
struct MORPHOLOGY_API ILexeme : virtual Vexo::IObject {
    /// The form under which a dictionary lists the word. Null for a compound whose parts cannot make it.
    virtual Vexo::CPtr<IForm> GetLemmaForm() const = 0;
    /// The lemma, as `IForm::GetText` spells it. Empty when there is no lemma form.
    virtual Vexo::CUnicodeString GetLemmaText(TCaseType caseType = TCaseType::Normal) const = 0;
    /// The grammemes that all forms have, in a new object.
    virtual Vexo::CPtr<IGrammarValue> GetGrammarValue() const = 0;
    virtual TLexemeSource GetLexemeSource() const = 0;

    /// A compound has the paradigm of its head. Empty for a lexeme without a paradigm.
    virtual Vexo::CUnicodeString GetParadigmName() const = 0;
    /// The number that the language stores with the paradigm; 0 for a lexeme without one.
    virtual uint32_t GetParadigmAttribute() const = 0;

    virtual void GetAllForms(Vexo::CArray<Vexo::CPtr<IForm>>& forms) const = 0;
    /// The forms that don't contradict `value`, those that lack one of its categories included.
    virtual void GetFormsByGrammarValue(const IGrammarValue* value,
                                        Vexo::CArray<Vexo::CPtr<IForm>>& forms) const = 0;
    /// The forms that have every grammeme of `value`.
    virtual void GetFormsWithRequiredValue(const IGrammarValue* value,
                                           Vexo::CArray<Vexo::CPtr<IForm>>& forms) const = 0;
    /// The forms that have no grammeme outside `grammemes`.
    virtual void GetFormsByGrammemeSet(const IGrammemeSet* grammemes,
                                       Vexo::CArray<Vexo::CPtr<IForm>>& forms) const = 0;

    /// The paradigm as a fragment of HTML; empty when the language has no page for such a word.
    virtual Vexo::CUnicodeString GetParadigmHtml() const = 0;
    /// The paradigm as an XML document; empty when the language has no page for such a word.
    virtual Vexo::CUnicodeString GetParadigmXml() const = 0;

    /// Empty unless the lexeme is a compound.
    virtual TCompoundFlags GetCompoundFlags() const { return {}; }
    /// Whether two lexemes of one language stand for the same word. False for null.
    virtual bool IsEqual(const ILexeme* other) const = 0;

    /// How likely the word is among all words of the language; 0 when that is not known.
    virtual double GetQuality() const = 0;
    /// The same on the engine's logarithmic scale, where 0 is certainty and -32 is zero.
    virtual double GetLogQuality() const = 0;
    /// The number that the dictionary stores with the lemma's stem, or `NoStemValue`.
    virtual uint32_t GetStemValue() const = 0;
};

} // namespace Morphology
