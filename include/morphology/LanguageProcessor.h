#pragma once

#include "morphology/LanguageInfo.h"
#include "morphology/Lexeme.h"
#include "morphology/MachineOptions.h"
#include "morphology/SuggestFlags.h"
#include "morphology/TrigramOutput.h"
#include "morphology/UserDictionary.h"
#include "morphology/WordCheck.h"

struct IMachine;

namespace Morphology {

struct IParadigmBuilder;

using TFormArray = Vexo::CArray<Vexo::CPtr<IForm>>;
using TLexemeArray = Vexo::CArray<Vexo::CPtr<ILexeme>>;
using TStringArray = Vexo::CArray<Vexo::CUnicodeString>;

enum class TLanguageCapability : uint32_t {
    /// Lexemes can be shown as pages of HTML and XML.
    ParadigmPages = 0x2,
    /// The language consists of a user dictionary alone.
    UserDictionaryOnly = 0x4,
    /// There is a place for a user dictionary, whether or not its file exists yet.
    UserDictionary = 0x8,
};

using TLanguageCapabilities = Vexo::CFlags<TLanguageCapability>;

/// Implemented by a host to receive the lexemes of a language. Called on the thread that asks for them.
struct MORPHOLOGY_API ILexemeCollector {
    /// False skips the rest of the dictionary that the lexeme is in; a language may have two.
    virtual bool AddLexeme(const Vexo::CPtr<ILexeme>& lexeme) = 0;

protected:
    ~ILexemeCollector() = default;
};

/// All that the engine can do in one language. `IEngine` makes these.
///
/// A word that is empty, or has more than 80 letters, has no results; that is no error. Korean is counted in
/// jamo. An operation that fills an array replaces its contents, unless it says that it appends; passing the
/// same array again saves allocations. Forms, lexemes, enumerators, builders and machines may outlive the
/// processor.
///
/// Errors: damaged data raises `Vexo::CCheckException`, and a failure of the file system
/// `Vexo::CFileException`. A wrong argument raises `Vexo::CInternalError`; so does a question about grammar,
/// lexemes or guesses in a language without a model, such as one made of a user dictionary alone.
///
/// Threads: any number of threads may call one processor at once, edits of the user dictionary included.
struct MORPHOLOGY_API ILanguageProcessor : virtual Vexo::IObject {
    // The language

    /// The language that was asked for, even if the data of its primary language serves it.
    virtual TLanguageId GetLanguage() const = 0;
    /// The language whose data serves the processor, and its level.
    virtual CLanguageSupport GetLanguageSupport() const = 0;
    /// What the language-data file, or without one the user dictionary, tells of itself.
    virtual CDictionaryInfo GetDictionaryInfo() const = 0;
    /// The path of the language-data file; empty when there is none.
    virtual Vexo::CUnicodeString GetDictionaryPath() const = 0;
    virtual TLanguageCapabilities GetCapabilities() const = 0;
    /// The letters that a word can begin with. The set lives as long as the processor.
    virtual const Vexo::CUnicodeSet& GetWordLetters() const = 0;

    // Analysis

    /// Whether the word is spelled correctly. Roman numerals are; numbers in digits are not.
    virtual CWordCheckResult CheckWord(std::u16string_view word, TAnalysisFlags flags = {}) const = 0;
    /// Every way to read the word: as a form of a dictionary word, by a word template, or as a compound.
    virtual void Analyse(std::u16string_view word, TAnalysisFlags flags, TFormArray& forms) const = 0;
    /// The dictionary words that the word is a form of. The fastest way to a lemma, but a lexeme may be
    /// listed more than once, and templates and compounds are not tried.
    virtual void Lemmatize(std::u16string_view word, TAnalysisFlags flags, TLexemeArray& lexemes) const = 0;
    /// The lexemes of the forms that `Analyse` finds, each once.
    virtual void GetLexemes(std::u16string_view word, TAnalysisFlags flags, TLexemeArray& lexemes) const = 0;
    /// The dictionary words whose lemma the word is and whose grammar is compatible with `value`, each once.
    /// Null accepts any grammar.
    virtual void GetLexemesWithGrammarValue(std::u16string_view word, const IGrammarValue* value,
                                            TAnalysisFlags flags, TLexemeArray& lexemes) const = 0;
    /// The lengths, ascending, of the beginnings of `text` that are dictionary words. Returns whether all of
    /// the text can be continued to a longer word. The text may have any length. Vowel marks that the
    /// language's dictionaries omit are not counted.
    virtual bool FindDictionaryPrefixes(std::u16string_view text, TAnalysisFlags flags,
                                        Vexo::CArray<int>& lengths) const = 0;

    /// Guesses from its ending what form an unknown word is; the dictionaries are not consulted. A guessed
    /// lemma has at least `minStemLength` letters before its ending.
    virtual void PseudoAnalyse(std::u16string_view word, TAnalysisFlags flags, TFormArray& forms,
                               int minStemLength = 1) const = 0;
    /// Appends the same guesses as lexemes, one for each paradigm that the word could follow.
    virtual void PseudoLemmatize(std::u16string_view word, TAnalysisFlags flags, TLexemeArray& lexemes,
                                 int minStemLength = 1) const = 0;
    /// The corrections that the language's list of typical misprints gives for a word of up to 40 letters;
    /// Korean ones are in jamo. `values`, unless null, gets the grammar value listed for each, or null.
    virtual void CorrectMisprints(std::u16string_view word, TStringArray& corrections,
                                  Vexo::CArray<Vexo::CPtr<IGrammarValue>>* values = nullptr) const = 0;
    /// Reserved: always an internal error.
    virtual void UnsupportedOperation() const = 0;

    // Compounds

    /// Analyses the beginnings of `text` that have the given lengths, which must not decrease. `forms` gets
    /// the results, shortest first, and `counts` their number for each length.
    virtual void AnalysePrefixes(std::u16string_view text, TAnalysisFlags flags,
                                 const Vexo::CArray<int>& lengths, TFormArray& forms,
                                 Vexo::CArray<int>& counts) const = 0;
    /// The ways to see the word as two parts.
    virtual void SplitCompound(std::u16string_view word, TAnalysisFlags flags,
                               Vexo::CArray<CFormPart>& parts) const = 0;
    /// The compounds that the rules of the language make of two forms without a linking letter.
    virtual void BuildCompoundForms(const IForm& left, const IForm& right, TFormArray& forms) const = 0;
    /// The same with the part's linking letter. None when a side is null.
    virtual void BuildCompoundFormsFromPart(const CFormPart& part, TFormArray& forms) const = 0;
    /// Whether a rule joins the two sides with this linking letter, 0 for none. A side whose form is null is
    /// taken as its text, which then must not be empty; at least one side must have a form.
    virtual bool CheckCompoundParts(std::u16string_view leftText, const IForm* left,
                                    std::u16string_view rightText, const IForm* right,
                                    char16_t linkingLetter) const = 0;

    // Grammar. Categories are numbered from 0: the part of speech, the grammatical type, then the language's
    // own. The values of a category are numbered from 0, which is "Undefined". Numbers may change with the
    // language's data; names and ids are what a host should store.

    virtual int GetCategoryCount() const = 0;
    virtual void GetCategoryNames(TStringArray& names) const = 0;
    virtual Vexo::CUnicodeString GetCategoryName(int category) const = 0;
    virtual uint32_t GetCategoryId(int category) const = 0;
    /// These two raise `ERR_LC_UNKNOWN_CATEGORY` for an unknown name.
    virtual int FindCategory(std::u16string_view name) const = 0;
    virtual uint32_t GetCategoryIdByName(std::u16string_view name) const = 0;
    /// False, and `category` as it was, for an unknown id.
    virtual bool FindCategoryById(uint32_t id, int& category) const = 0;

    /// "Undefined" is counted and listed.
    virtual int GetValueCount(int category) const = 0;
    virtual void GetValueNames(int category, TStringArray& names) const = 0;
    virtual Vexo::CUnicodeString GetValueName(int category, int value) const = 0;
    /// The name to show to a user.
    virtual Vexo::CUnicodeString GetValueDisplayName(int category, int value) const = 0;
    virtual uint32_t GetGrammemeId(int category, int value) const = 0;
    /// Gives the category and the value of a grammeme, and returns the value. These two raise
    /// `ERR_LC_BAD_VALUE_OF_CATEGORY` for an unknown name.
    virtual int FindGrammeme(std::u16string_view name, int& category, int& value) const = 0;
    virtual uint32_t GetGrammemeIdByName(std::u16string_view name) const = 0;
    /// False, and the outputs as they were, for an unknown id.
    virtual bool FindGrammemeById(uint32_t id, int& category, int& value) const = 0;

    /// Whether the language has words of this type. Both numbers must lie in 0..31.
    virtual bool IsGrammaticalTypeDefined(int partOfSpeech, int grammaticalType) const = 0;
    /// Whether words of this type have the category, which must be one of the language's own.
    virtual bool IsCategoryApplicable(int partOfSpeech, int grammaticalType, int category) const = 0;
    /// Whether the language marks the grammeme as unusual. False for numbers out of range.
    virtual bool IsMarkedValue(int category, int value) const = 0;

    /// A value that has a type and nothing else; null when the type is not defined. The part of speech must
    /// not be 0.
    virtual Vexo::CPtr<IGrammarValue> CreateGrammarValueOfType(int partOfSpeech,
                                                               int grammaticalType) const = 0;
    /// Takes a value for every category, or a part of speech alone, and ignores the categories that the type
    /// lacks. Null when the type is not defined.
    virtual Vexo::CPtr<IGrammarValue> CreateGrammarValue(const Vexo::CArray<int>& values) const = 0;
    /// A template that allows everything.
    virtual Vexo::CPtr<IGrammemeTemplate> CreateGrammemeTemplate() const = 0;
    /// The set of all grammemes.
    virtual Vexo::CPtr<IGrammemeSet> CreateGrammemeSet() const = 0;

    // Suggestions. They come best first, at most `maxCount` of them; there are none for Chinese. `prices`,
    // unless null, gets a number for each: the lower, the likelier.

    virtual void SuggestWords(std::u16string_view word, TSuggestFlags flags, int maxCount,
                              TStringArray& suggestions, Vexo::CArray<int>* prices = nullptr) const = 0;
    /// Settles for what it has found when the time is up. A limit of 0 is none.
    virtual void SuggestWordsWithTimeLimit(std::u16string_view word, TSuggestFlags flags, int maxCount,
                                           TStringArray& suggestions, Vexo::CArray<int>* prices,
                                           uint32_t milliseconds) const = 0;
    /// The older generator, which also mends hyphens and punctuation. Its prices have a scale of their own.
    virtual void GetSuggestions(std::u16string_view word, TOldSuggestFlags flags, int maxCount,
                                TStringArray& suggestions, Vexo::CArray<int>* prices = nullptr) const = 0;

    // Paradigms

    /// Starts the dialogue in which a user tells how a new word inflects. `value`, unless null, is what is
    /// known of its grammar; `isLemma` takes the word as the lemma, exactly as it is written. An empty word
    /// and a language without a model are internal errors.
    virtual Vexo::CPtr<IParadigmBuilder>
    CreateParadigmBuilder(std::u16string_view word, const IGrammarValue* value, bool isLemma) const = 0;
    /// The same when nothing is known of the word.
    virtual Vexo::CPtr<IParadigmBuilder> CreateParadigmBuilderForWord(std::u16string_view word) const = 0;

    // Recognition

    /// The dictionaries as a machine to step letter by letter. Its states answer only to steps with this tag.
    virtual Vexo::CPtr<IMachine> CreateMachine(uint32_t tag, TMachineOptions options = {}) const = 0;
    /// Whether the language's file has trigram tables. Without them the next two raise `ERR_LC_NO_TRIGRAMS`.
    virtual bool HasTrigrams() const = 0;
    /// Whether words of the part of speech, 0 for any, have these three letters in a row.
    virtual bool HasTrigram(std::u16string_view trigram, TTrigramTable table, int partOfSpeech = 0) const = 0;
    /// Whether such words have every trigram of this one.
    virtual bool CheckWordTrigrams(std::u16string_view word, int partOfSpeech = 0) const = 0;
    /// Lists the trigrams of the dictionary's words: the inner ones, those that end a word, then those that
    /// start one. An alphabet of over 256 letters raises `ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED`.
    virtual void GenerateTrigrams(ITrigramOutput& output, TTrigramGeneration generation) const = 0;

    // The dictionaries of the language-data file

    /// Hands the collector every lexeme whose grammar value the filter allows.
    virtual void EnumerateLexemes(const IGrammemeTemplate& filter, ILexemeCollector& collector,
                                  TAnalysisFlags flags = {}) const = 0;
    /// Writes every lexeme to a text file in UTF-16. `FormsWithGrammar` shows the values of `categories`.
    /// Forms with marked values are left out unless the flags have `AllowMarkedValues`.
    virtual void ExportAllForms(std::u16string_view path, TAllFormsMode mode,
                                const Vexo::CArray<int>& categories, TAnalysisFlags flags = {}) const = 0;

    // The user dictionary. An edit replaces its file in one step, and is seen at once by all processors that
    // share the language's data. While another writer holds the file, an edit raises `Vexo::CFileException`
    // with the cause `SharingViolation`, and may be tried again. Edits need the capability `UserDictionary`.

    /// Adds words that don't inflect. Without a callback, those that cannot be stored are skipped.
    virtual void AddWords(IEnumWordForms& words, TConversionOption option,
                          IRejectedWordCallback* callback = nullptr) = 0;
    /// Adds words with all their forms, as guessing and the paradigm builder give them; compounds and the
    /// lexemes of other languages are skipped. The file is then tied to this language model. A bare
    /// guess keeps its confidence of 0: its forms are analysed, but do not pass `CheckWord`.
    virtual void AddLexemes(const TLexemeArray& lexemes) = 0;
    /// Removes the entries that have these words as their lemmas.
    virtual void RemoveWordForms(IEnumWordForms& words) = 0;
    virtual void RemoveLexemes(const TLexemeArray& lexemes) = 0;
    virtual void ClearUserDictionary() = 0;
    /// Adds the words of a file. A portable dictionary with a bad header raises `ERR_LC_PMD_NOT_VALID`.
    virtual void ImportUserDictionary(std::u16string_view path, TImportFormat format) = 0;
    /// Takes in what others have changed in the file.
    virtual void ReloadUserDictionary() = 0;

    /// An empty dictionary, exported as text, makes no file.
    virtual void ExportUserDictionary(std::u16string_view path, TExportFormat format) const = 0;
    /// The words of the user dictionary; `Reset` takes in later edits.
    virtual Vexo::CPtr<IEnumWordForms> CreateUserDictionaryEnumerator() const = 0;
    /// All words of a language that has the capability `UserDictionaryOnly`. Any other language raises
    /// `ERR_LC_ONLY_FOR_USER_DICTIONARIES`.
    virtual Vexo::CPtr<IEnumWordForms> CreateUserLanguageEnumerator() const = 0;
    /// The entries that adding the word would make. Changes nothing.
    virtual Vexo::CPtr<IEnumWordForms> CreateWordStemsEnumerator(const CUserWord& word,
                                                                 TConversionOption option) const = 0;
    /// The lock files that the engine may create for the user dictionary; none without the capability
    /// `UserDictionary`.
    virtual void GetLockFileNames(TStringArray& paths) const = 0;
};

} // namespace Morphology
