/*
 * Declares the object through which a host reaches one language. It stores just a pin on the
 * language data and the requested id; the work is done by the grammar model or by helpers made for
 * the call from that data. Results come back by value, in arrays of the caller or as new objects.
 * The grammar operations go through one private accessor, which demands a language model, so they
 * fail for a language without one.
 */
#pragma once

#include "language/LanguageData.h"
#include "morphology/LanguageProcessor.h"

namespace Morphology {

// Declared and not included, since this header only returns a reference to it.
class CGrammarModel;

/// The facade of one language: it checks arguments and hands the work over. It never changes, so any number
/// of threads may call it. Each area of its operations has its own source file.
class CLanguageProcessor final : public ILanguageProcessor {
public:
    /// `language` is what the host asked for, which the data may serve under another id.
    CLanguageProcessor(const CLanguageData& data, TLanguageId language) : data(data), language(language) {}

    // The reference comes from this object's pin, so don't keep it longer than the processor.
    const CLanguageData& GetLanguageData() const { return *data; }

    // The language
    TLanguageId GetLanguage() const override;
    CLanguageSupport GetLanguageSupport() const override;
    CDictionaryInfo GetDictionaryInfo() const override;
    // The file of the language data, not the user dictionary, whose path belongs to its own
    // source.
    Vexo::CUnicodeString GetDictionaryPath() const override;
    TLanguageCapabilities GetCapabilities() const override;
    // Refers to a set inside the language data and is no copy, so the processor should outlive its
    // use.
    const Vexo::CUnicodeSet& GetWordLetters() const override;

    // Analysis
    CWordCheckResult CheckWord(std::u16string_view word, TAnalysisFlags flags) const override;
    void Analyse(std::u16string_view word, TAnalysisFlags flags, TFormArray& forms) const override;
    void Lemmatize(std::u16string_view word, TAnalysisFlags flags, TLexemeArray& lexemes) const override;
    void GetLexemes(std::u16string_view word, TAnalysisFlags flags, TLexemeArray& lexemes) const override;
    void GetLexemesWithGrammarValue(std::u16string_view word, const IGrammarValue* value,
                                    TAnalysisFlags flags, TLexemeArray& lexemes) const override;
    bool FindDictionaryPrefixes(std::u16string_view text, TAnalysisFlags flags,
                                Vexo::CArray<int>& lengths) const override;
    void PseudoAnalyse(std::u16string_view word, TAnalysisFlags flags, TFormArray& forms,
                       int minStemLength) const override;
    void PseudoLemmatize(std::u16string_view word, TAnalysisFlags flags, TLexemeArray& lexemes,
                         int minStemLength) const override;
    void CorrectMisprints(std::u16string_view word, TStringArray& corrections,
                          Vexo::CArray<Vexo::CPtr<IGrammarValue>>* values) const override;
    // Raises an internal error whenever it is called.
    void UnsupportedOperation() const override;

    // Compounds
    void AnalysePrefixes(std::u16string_view text, TAnalysisFlags flags, const Vexo::CArray<int>& lengths,
                         TFormArray& forms, Vexo::CArray<int>& counts) const override;
    // BuildCompoundFormsFromPart takes one element of `parts` at a time and turns it into forms.
    void SplitCompound(std::u16string_view word, TAnalysisFlags flags,
                       Vexo::CArray<CFormPart>& parts) const override;
    // `left` and `right` may be elements of `forms` itself, as the joining is finished before the
    // array is overwritten.
    void BuildCompoundForms(const IForm& left, const IForm& right, TFormArray& forms) const override;
    void BuildCompoundFormsFromPart(const CFormPart& part, TFormArray& forms) const override;
    // For each side, give a form or, failing that, a text that isn't empty; at least one form is
    // required. A text longer than MaxWordLength gives false.
    bool CheckCompoundParts(std::u16string_view leftText, const IForm* left, std::u16string_view rightText,
                            const IForm* right, char16_t linkingLetter) const override;

    // Grammar
    int GetCategoryCount() const override;
    void GetCategoryNames(TStringArray& names) const override;
    Vexo::CUnicodeString GetCategoryName(int category) const override;
    // Unlike the category's number, which is its position in this grammar, the id can be turned
    // back with FindCategoryById.
    uint32_t GetCategoryId(int category) const override;
    // Raises ERR_LC_UNKNOWN_CATEGORY for a name the grammar lacks, whereas the search by id
    // returns false.
    int FindCategory(std::u16string_view name) const override;
    uint32_t GetCategoryIdByName(std::u16string_view name) const override;
    bool FindCategoryById(uint32_t id, int& category) const override;
    // Values are numbered within their category, from 0 to this count minus 1, so a value means
    // nothing without its category.
    int GetValueCount(int category) const override;
    void GetValueNames(int category, TStringArray& names) const override;
    Vexo::CUnicodeString GetValueName(int category, int value) const override;
    Vexo::CUnicodeString GetValueDisplayName(int category, int value) const override;
    // One id stands for the pair of category and value. FindGrammemeById leads back to the pair.
    uint32_t GetGrammemeId(int category, int value) const override;
    // Returns the same number that it stores in `value`.
    int FindGrammeme(std::u16string_view name, int& category, int& value) const override;
    uint32_t GetGrammemeIdByName(std::u16string_view name) const override;
    bool FindGrammemeById(uint32_t id, int& category, int& value) const override;
    // A type is a pair: both numbers may be valid while their combination isn't defined. Each must
    // fit its field in the packed value.
    bool IsGrammaticalTypeDefined(int partOfSpeech, int grammaticalType) const override;
    bool IsCategoryApplicable(int partOfSpeech, int grammaticalType, int category) const override;
    bool IsMarkedValue(int category, int value) const override;
    // Null when the grammar doesn't define the pair, so check the result. The part of speech must
    // not be 0.
    Vexo::CPtr<IGrammarValue> CreateGrammarValueOfType(int partOfSpeech, int grammaticalType) const override;
    // Pass one element for the part of speech alone, or a value for each category in the order of
    // their numbers. Null when the part of speech is 0 in a full array or the type isn't defined.
    Vexo::CPtr<IGrammarValue> CreateGrammarValue(const Vexo::CArray<int>& values) const override;
    Vexo::CPtr<IGrammemeTemplate> CreateGrammemeTemplate() const override;
    Vexo::CPtr<IGrammemeSet> CreateGrammemeSet() const override;

    // Suggestions
    void SuggestWords(std::u16string_view word, TSuggestFlags flags, int maxCount, TStringArray& suggestions,
                      Vexo::CArray<int>* prices) const override;
    void SuggestWordsWithTimeLimit(std::u16string_view word, TSuggestFlags flags, int maxCount,
                                   TStringArray& suggestions, Vexo::CArray<int>* prices,
                                   uint32_t milliseconds) const override;
    void GetSuggestions(std::u16string_view word, TOldSuggestFlags flags, int maxCount,
                        TStringArray& suggestions, Vexo::CArray<int>* prices) const override;

    // Paradigms
    Vexo::CPtr<IParadigmBuilder> CreateParadigmBuilder(std::u16string_view word, const IGrammarValue* value,
                                                       bool isLemma) const override;
    Vexo::CPtr<IParadigmBuilder> CreateParadigmBuilderForWord(std::u16string_view word) const override;

    // Recognition
    Vexo::CPtr<IMachine> CreateMachine(uint32_t tag, TMachineOptions options) const override;
    bool HasTrigrams() const override;
    bool HasTrigram(std::u16string_view trigram, TTrigramTable table, int partOfSpeech) const override;
    bool CheckWordTrigrams(std::u16string_view word, int partOfSpeech) const override;
    void GenerateTrigrams(ITrigramOutput& output, TTrigramGeneration generation) const override;

    // The dictionaries of the language-data file
    void EnumerateLexemes(const IGrammemeTemplate& filter, ILexemeCollector& collector,
                          TAnalysisFlags flags) const override;
    void ExportAllForms(std::u16string_view path, TAllFormsMode mode, const Vexo::CArray<int>& categories,
                        TAnalysisFlags flags) const override;

    // The user dictionary
    void AddWords(IEnumWordForms& words, TConversionOption option, IRejectedWordCallback* callback) override;
    void AddLexemes(const TLexemeArray& lexemes) override;
    void RemoveWordForms(IEnumWordForms& words) override;
    void RemoveLexemes(const TLexemeArray& lexemes) override;
    void ClearUserDictionary() override;
    // Not const, although both members are: the change goes to the user dictionary behind the
    // pinned data, which other processors may share.
    void ImportUserDictionary(std::u16string_view path, TImportFormat format) override;
    void ReloadUserDictionary() override;
    // Only CodePageText depends on the language, whose code page it uses; UnicodeText is written
    // as UTF-16.
    void ExportUserDictionary(std::u16string_view path, TExportFormat format) const override;
    // Lists the user dictionary alone.
    Vexo::CPtr<IEnumWordForms> CreateUserDictionaryEnumerator() const override;
    // Lists the installed dictionaries, together with the user dictionary if there is one. Raises
    // ERR_LC_ONLY_FOR_USER_DICTIONARIES unless the language has nothing but user dictionaries.
    Vexo::CPtr<IEnumWordForms> CreateUserLanguageEnumerator() const override;
    Vexo::CPtr<IEnumWordForms> CreateWordStemsEnumerator(const CUserWord& word,
                                                         TConversionOption option) const override;
    void GetLockFileNames(TStringArray& paths) const override;

private:
    // Ties the language data to the life of the processor. Both members are const, so threads can
    // read them without a lock, and a processor can't be assigned to.
    const CLanguageDataPin data;
    // May differ from data->GetLanguage(). Use the data's id where the language of the content
    // matters, as the export does for the code page.
    const TLanguageId language;

    // Raises an error when the file has no model, so callers needn't check.
    const CGrammarModel& GetGrammarModel() const;
};

} // namespace Morphology
