// Small hand-made languages, and the answers of the analysers as texts that a table can list.
#pragma once

#include "analysis/LanguageMorphoAnalyser.h"
#include "analysis/WordChecker.h"
#include "analysis/dictionary/Lemmatizer.h"
#include "base/Identifiers.h"
#include "base/LanguageTable.h"
#include "dictionary/StemDictionary.h"
#include "grammar/GrammarValueImpl.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Morphology::AnalysisTest {

namespace Languages = Ulmar::Languages;
namespace GRules = TestKit::GRules;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using TestKit::CLanguageFileWriter;
using TestKit::CModelWriter;
using Vexo::ToUtf8;
using TTexts = std::vector<std::string>;

/// The ids of the paradigms of `MakeModel`, each named for a word that follows it.
enum TParadigm { Invariable, Cat, City, Sheep, Man, Name, Walk, Go };

constexpr int CatBaseQuality = -100;

// Holds the grammar only; the callers add the paradigms. Archaic is a marked value, which lets
// tests tell requests with AllowMarkedValues from those without.
inline CModelWriter MakeGrammar(TLanguageId language)
{
    CModelWriter model(language);
    model.Grammar().AddCategory(u"Number", {u"Singular", u"Plural"});
    model.Grammar().AddCategory(u"Tense", {u"Present", u"Past"});
    model.Grammar().AddCategory(u"Style", {u"Archaic"});
    model.Grammar().AddCategory(u"Proper", {u"Name"});
    model.Grammar().AddType(u"Noun", {u"Number", u"Proper"});
    model.Grammar().AddType(u"Verb", {u"Tense", u"Style"});
    model.Grammar().MarkValues({u"Archaic"});
    return model;
}

/// A language whose paradigm `Cat` makes the plural with this ending.
inline CModelWriter MakeNounModel(TLanguageId language, const std::u16string& plural)
{
    CModelWriter model = MakeGrammar(language);
    model.AddParadigm({.name = u"cat",
                       .value = u"Noun",
                       .rules = {{.inflexions = {{u"", u"Singular"}, {plural, u"Plural"}}}},
                       .baseQuality = CatBaseQuality,
                       .isGuessed = true});
    return model;
}

// Adds the paradigms in the order of TParadigm, whose constants are passed to AddLexeme as ids; a
// new one goes at the end of both. MakeNounModel has already added cat.
inline CModelWriter MakeModel()
{
    CModelWriter model = MakeNounModel(Languages::English, u"s");
    const auto add = [&](const char16_t* name, const char16_t* value, std::vector<TestKit::CRuleSpec> rules,
                         bool isGuessed = true) {
        model.AddParadigm({.name = name, .value = value, .rules = std::move(rules), .isGuessed = isGuessed});
    };
    // The y is cut from the lemma and each ending is joined to what is left: "city" becomes "cit",
    // then "city" and "cities".
    add(u"city", u"Noun", {{GRules::CutEnding(u"y"), {{u"y", u"Singular"}, {u"ies", u"Plural"}}}});
    // Both endings are empty, so one spelling such as "deer" has two values. Their numbers differ,
    // which gives the two variants different qualities.
    add(u"sheep", u"Noun", {{{}, {{u"", u"Singular", {}, -200}, {u"", u"Plural", {}, -500}}}});
    // Two rules, one for each number: the second turns a into e and adds no ending, so "man" gives
    // "men".
    add(u"man", u"Noun",
        {{{}, {{u"", u"Singular"}}}, {GRules::Alternate({{u"a", u"e"}}), {{u"", u"Plural"}}}});
    add(u"name", u"Noun Name", {{{}, {{u"", u"Singular"}}}});
    add(u"walk", u"Verb", {{{}, {{u"", u"Present"}, {u"ed", u"Past"}, {u"eth", u"Present Archaic"}}}});
    // The past replaces the whole word, which fits "go" alone, and the paradigm is not marked as
    // guessed.
    add(u"go", u"Verb", {{{}, {{u"", u"Present"}}}, {GRules::ReplaceWord(u"go", u"went"), {{u"", u"Past"}}}},
        false);
    return model;
}

using TLexemeList = std::initializer_list<std::pair<std::u16string_view, int>>;

// Returns the writer, not the bytes, so that a test can still add lexemes, trie words or an
// automaton. The model is built here, so its paradigms and rules must be complete before the call.
inline CLanguageFileWriter MakeFile(const CModelWriter& model, TLexemeList lexemes = {})
{
    CLanguageFileWriter file(model.GetLanguage());
    file.SetModel(model.Build());
    for (const auto& [lemma, paradigmId] : lexemes) {
        file.AddLexeme(lemma, paradigmId);
    }
    return file;
}

/// A user dictionary that never changes.
class CFixedUserDictionary final : public CUserDictionarySource {
public:
    explicit CFixedUserDictionary(std::span<const CStem> stems) : loaded(Vexo::MakePtr<CLoaded>(stems)) {}

    const Vexo::CUnicodeString& GetPath() const override { return path; }
    TDictionaryFileKind GetFileKind() const override { return TDictionaryFileKind::Compiled; }
    void SetLanguage(TLanguageId, const CMorphologicalLanguageModel*) override {}
    // Hands over the dictionary made in the constructor; nothing is read from `path`, which is
    // only a name.
    void Reload() override { SetLoadedDictionary(loaded); }

private:
    // Owns the bytes that the dictionary is opened on. Members are initialised in the order of
    // declaration, so `bytes` and `source` must stay above `dictionary`. The header says English
    // and the alphabet stays empty, whatever the language under test.
    struct CLoaded final : ILoadedStemDictionary {
        const CKyxFileHeader header{.language = Languages::English};
        const Vexo::CUnicodeSet alphabet;
        const TestKit::TBytes bytes;
        const CByteSource source{ERR_LC_INVALID_DICTIONARY_FILE};
        const CStemDictionary dictionary{{bytes, source}, this};

        explicit CLoaded(std::span<const CStem> stems)
            : bytes(TestKit::WriteStemDictionary(TDictionaryKind::User, stems))
        {}

        const CKyxFileHeader& GetHeader() const override { return header; }
        const Vexo::CUnicodeSet& GetAlphabet() const override { return alphabet; }
        const CStemDictionary& GetDictionary() const override { return dictionary; }
    };

    const Vexo::CUnicodeString path = u"user.kyx";
    const Vexo::CPtr<const ILoadedStemDictionary> loaded;
};

inline Vexo::CUnicodeString Names(const IGrammarValue& value)
{
    return CGrammarValueImpl::Unwrap(value).GetText();
}

/// "cats: cat Noun Plural" for each variant.
inline TTexts Describe(const TFormArray& forms)
{
    TTexts texts;
    for (const auto& form : forms) {
        // A form with two variants gives two texts, such as "deer: deer Noun Singular" and "deer:
        // deer Noun Plural".
        for (int i = 0; i < form->GetVariantCount(); i++) {
            texts.push_back(ToUtf8(Vexo::Concat(
                {form->GetText(), u": ", form->GetLemmaText(), u" ", Names(*form->GetGrammarValue(i))})));
        }
    }
    return texts;
}

/// "cat/cat": the lemma and the paradigm.
inline TTexts Describe(const TLexemeArray& lexemes)
{
    TTexts texts;
    for (const auto& lexeme : lexemes) {
        texts.push_back(ToUtf8(Vexo::Concat({lexeme->GetLemmaText(), u"/", lexeme->GetParadigmName()})));
    }
    return texts;
}

// Writes the language file into a temporary folder, opens it as language data, and calls the
// analysers on it directly. The answers come as objects from Forms and Lexemes, and as texts from
// Analyse and Lemmatize.
class CAnalysedLanguage {
public:
    explicit CAnalysedLanguage(const CLanguageFileWriter& file, std::span<const CStem> userStems = {})
    {
        const auto path = folder.Write(u"language.kyz", file.Build());
        // Without user stems the language gets a null user dictionary, not an empty one.
        data = Vexo::MakePtr<CLanguageData>(
            Languages::None, u"", path,
            userStems.empty() ? nullptr : std::make_unique<CFixedUserDictionary>(userStems));
    }

    const CLanguageData& Data() const { return *data; }
    CPreparedWord Word(std::u16string_view text, TAnalysisFlags flags = {}) const
    {
        return {text, *data, flags};
    }

    TFormArray Forms(std::u16string_view text, TAnalysisFlags flags = {}) const
    {
        TFormArray forms;
        CLanguageMorphoAnalyser::AnalyseText(*data, text, flags, forms);
        return forms;
    }
    TTexts Analyse(std::u16string_view text, TAnalysisFlags flags = {}) const
    {
        return Describe(Forms(text, flags));
    }
    TLexemeArray Lexemes(std::u16string_view text, TAnalysisFlags flags = {}) const
    {
        TLexemeArray lexemes;
        // The flags go in twice: once to the lemmatizer, and once to the word that is prepared for
        // it.
        CLemmatizer(*data, flags).Lemmatize(Word(text, flags), lexemes);
        return lexemes;
    }
    TTexts Lemmatize(std::u16string_view text, TAnalysisFlags flags = {}) const
    {
        return Describe(Lexemes(text, flags));
    }
    // Strict about letter case by default, unlike the other methods, whose default is no flags.
    CWordCheckResult Check(std::u16string_view text, TAnalysisFlags flags = TAnalysisFlag::StrictCase) const
    {
        return CWordChecker::ForHost(*data, flags).CheckWord(text);
    }

private:
    // Declared before `data`, so that it is destroyed after it and the file outlives the data
    // opened from it.
    CTestFolder folder;
    Vexo::CPtr<CLanguageData> data;
};

} // namespace Morphology::AnalysisTest
