/*
 * Looks a word up in the misprint model twice, once forwards and once reversed, and turns the
 * leaves it meets into corrected spellings. The search reports each leaf to `OnLeaf`, which checks
 * it, builds a candidate and decides whether to keep it. Both passes append to one list, which
 * `Correct` then splits into texts and grammar values.
 */
#include "analysis/MisprintCorrector.h"

#include "analysis/LanguageMorphoAnalyser.h"
#include "forms/InternalForm.h"
#include "grammar/GrammarValueImpl.h"
#include "model/LanguageModel.h"
#include "search/DictionaryPrefixesFinder.h"
#include "search/MisprintModel.h"
#include "text/FormCase.h"

namespace Morphology {

namespace {

enum class TDirection { Forward, Backward };

struct CMisprintCorrection {
    Vexo::CUnicodeString text;
    CPackedGrammarValue value;
};

/// One walk over the misprint model, from one end of the word.
class CMisprintPass final : IMisprintLeafCallback {
public:
    CMisprintPass(const CPreparedWord& word, TDirection direction,
                  Vexo::CArray<CMisprintCorrection>& corrections)
        : word(word), walkedWord(word), isForward(direction == TDirection::Forward), corrections(corrections)
    {
        if (!isForward) {
            walkedWord.Reverse();
        }
    }

    void Run(const CMisprintModel& model)
    {
        CDictionaryPrefixesFinder::FindForMisprints(model, walkedWord.View(), *this);
    }

private:
    const CPreparedWord& word;
    // A copy, because the backward pass reverses it, while `word` stays in reading order for
    // comparisons and letter case.
    CPreparedWord walkedWord;
    const bool isForward;
    Vexo::CArray<CMisprintCorrection>& corrections;

    void OnLeaf(std::u16string_view /*key*/, const CMisprintLeaf& leaf, int matchedLength) override
    {
        // These checks come first because `BuildCandidate` uses the numbers of the leaf as they
        // are.
        if (leaf.isForward != isForward || !IsInsideWord(leaf) || !HasCaseMode(leaf)) {
            return;
        }
        const Vexo::CTextBuffer candidate = BuildCandidate(leaf);
        if (candidate.IsEmpty() || candidate == word.GetWritten()) {
            return;
        }
        // A correction of the whole word is trusted; that of a part must give a word of the language.
        const bool needsWholeWord = leaf.isWholeWord && isForward;
        // A forward leaf with `isWholeWord` counts only if the match covers the whole word. In the
        // backward pass that mark has no effect. `IsWord` comes last, as it runs a whole analysis.
        if (matchedLength == word.Length() || (!needsWholeWord && IsWord(candidate))) {
            corrections.Add({candidate.View(), leaf.grammarValue});
        }
    }

    bool IsInsideWord(const CMisprintLeaf& leaf) const
    {
        // -1 means that no letter is kept before the replacement, and a `tailStart` equal to the
        // length that none follows it. A start beyond the length would make `substr` throw.
        return leaf.lastKeptLetter >= -1 && leaf.lastKeptLetter < word.Length() && leaf.tailStart >= 0 &&
               leaf.tailStart <= word.Length();
    }

    /// A damaged file may hold any number where a leaf keeps the case of its replacement.
    static bool HasCaseMode(const CMisprintLeaf& leaf)
    {
        return leaf.caseMode >= TCaseMode::Lower && leaf.caseMode <= TCaseMode::Explicit;
    }

    /// In reading order, and in the letter case of the word.
    Vexo::CTextBuffer BuildCandidate(const CMisprintLeaf& leaf) const
    {
        // For "recieve" with `lastKeptLetter` 2, the replacement "ei" and `tailStart` 5, this
        // joins "rec", "ei" and "ve" to "receive". In the backward pass positions count from the
        // end of the word and the replacement is reversed too, so the result is turned round
        // below.
        const std::u16string_view letters = walkedWord.GetLowerCase();
        Vexo::CTextBuffer lower(letters.substr(0, leaf.lastKeptLetter + 1), leaf.replacement);
        lower += letters.substr(leaf.tailStart);
        if (!isForward) {
            std::reverse(lower.begin(), lower.end());
        }
        Vexo::CTextBuffer spelling;
        // When nothing is left the spelling stays empty, and `OnLeaf` drops it.
        if (!lower.IsEmpty()) {
            CFormCase pattern;
            pattern.InitFromMode(lower, lower.Length(), leaf.caseMode, leaf.caseMask);
            pattern.SpellInCaseType(word.GetLanguage(), GetCaseTypeOfWord(word.GetWritten()), lower, spelling,
                                    CaseOnlySpelling);
        }
        return spelling;
    }

    bool IsWord(std::u16string_view text) const
    {
        TFormArray forms;
        CLanguageMorphoAnalyser::AnalyseText(word.GetLanguageData(), text, word.GetFlags(), forms);
        // Any form will do. Unless the word has `StrictCase`, that includes one marked with
        // `CaseMismatch`.
        return !forms.IsEmpty();
    }
};

Vexo::CPtr<IGrammarValue> MakeValue(const CLanguageData& data, CPackedGrammarValue value)
{
    if (value.IsEmpty()) {
        return nullptr;
    }
    return Vexo::MakePtr<CGrammarValueImpl>(GetRequiredModel(data).GetGrammarModel(), value);
}

} // namespace

void CMisprintCorrector::Correct(Vexo::CArray<Vexo::CUnicodeString>& texts,
                                 Vexo::CArray<Vexo::CPtr<IGrammarValue>>* values) const
{
    // Both arrays are cleared before the early return, so a word without corrections leaves no old
    // results.
    texts.DeleteAll();
    if (values != nullptr) {
        values->DeleteAll();
    }
    const CLanguageData& data = word.GetLanguageData();
    const CMisprintModel* const model =
        data.GetFile().IsMapped() ? data.GetFile().GetMisprintModel() : nullptr;
    if (model == nullptr || word.Length() == 0 || word.Length() > MaxMisprintWordLength) {
        return;
    }

    Vexo::CArray<CMisprintCorrection> corrections;
    CMisprintPass(word, TDirection::Forward, corrections).Run(*model);
    CMisprintPass(word, TDirection::Backward, corrections).Run(*model);
    for (CMisprintCorrection& correction : corrections) {
        texts.Add(std::move(correction.text));
        if (values != nullptr) {
            // Null is added as well, so that each value keeps the index of its text.
            values->Add(MakeValue(data, correction.value));
        }
    }
}

} // namespace Morphology
