/*
 * Builds a small language for tests: grammar and paradigms go into a model writer, the built model
 * into a language file, and the file is loaded as language data. Tests then ask for values, stems,
 * lexemes and forms by readable names, which the retained writer resolves for the loaded model.
 * Free functions turn the results into plain strings, so that expectations can be written as
 * lists. Indexes and numbers expected by the tests depend on the order and weights of the
 * inflexions declared here.
 */
#pragma once

#include "forms/DictionaryForm.h"
#include "forms/DictionaryLexeme.h"
#include "model/LanguageModel.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Morphology {

using TTexts = std::vector<std::string>;

/// An invented language with a model and no dictionary: its tests make their stems from lemmas.
///
/// "cat" has a gap, a rare vocative and weights; "man" changes its stem; "sheep" has one spelling for three
/// values; "red" agrees in number and gender. The nominative is the default case, and the vocative is marked.
class CToyLanguage {
public:
    // Added to the weight of an inflexion on a logarithmic scale in 1024ths: the ending s of
    // "cat", with -30, comes to -130.
    static constexpr int RuleQuality = -100;

    explicit CToyLanguage(const std::vector<TestKit::CCompositeRuleSpec>& rules = {},
                          TLanguageId language = Ulmar::Languages::English)
        : writer(language)
    {
        // The paradigms and the template are written in terms of the grammemes that AddGrammar
        // declares.
        AddGrammar();
        AddParadigms();
        writer.AddWordTemplate({.name = u"unit", .value = u"Noun Plural", .words = {u"kHz"}});
        for (const auto& rule : rules) {
            writer.AddCompositeRule(rule);
        }
        TestKit::CLanguageFileWriter file(language);
        // The model is built once, here, so whatever the loaded data should contain must be in the
        // writer before this line.
        file.SetModel(writer.Build());
        // The stems that tests use are generated by Stems() from a lemma and need no entry in the
        // file.
        file.AddLexeme(u"the", TestKit::CModelWriter::InvariableParadigmId);
        const CTestFolder folder;
        file.Write(folder.Path(u"toy.kyz"));
        data = Vexo::MakePtr<CLanguageData>(language, u"", folder.Path(u"toy.kyz"));
    }

    const CLanguageData& Data() const { return *data; }
    /// The inflexion at a position of the stem's set.
    CInflexion Inflexion(const CStem& stem, int position) const
    {
        // Positions count gaps too: in "cat" the ending s is at 3, although its form has index 2
        // among the collected ones. The rule index of the stem plays no part, and the position is
        // not checked here.
        return GetRequiredModel(*data).GetParadigmModel().GetStemInflexions(
            stem.attributes.inflexionSetId)[position];
    }
    CGrammarValue Value(std::u16string_view text) const
    {
        // The writer turns names such as "Plural Gen" into a packed value, and the loaded model
        // makes the full value from it.
        return data->GetLanguageModel()->MakeGrammarValue(writer.Value(text));
    }

    Vexo::CArray<CStem> Stems(std::u16string_view lemma, std::u16string_view paradigm,
                              const CStemAttributes& attributes = {}) const
    {
        const auto& paradigms = data->GetLanguageModel()->GetParadigmModel();
        Vexo::CArray<CStem> stems;
        // GenerateForms fills the array and reports success, so a lemma that does not fit the
        // paradigm fails here. The stems follow the order of the rules: "man" gives "man", then
        // "men".
        Vexo::Assert(paradigms.GetParadigm(writer.GetParadigmId(paradigm))
                         .GenerateForms(lemma, attributes, nullptr, stems));
        return stems;
    }

    Vexo::CPtr<CDictionaryLexeme> Lexeme(std::u16string_view lemma, std::u16string_view paradigm,
                                         const CStemAttributes& attributes = {}) const
    {
        // Only the first stem is passed on. Each call makes a new object, so tests that expect two
        // lexemes to be equal compare contents, not addresses.
        return Vexo::MakePtr<CDictionaryLexeme>(*data, Stems(lemma, paradigm, attributes)[0], TVariantFlags(),
                                                TAnalysisFlags());
    }

    /// The lemma, with a variant for every inflexion that is spelled like it.
    Vexo::CPtr<CInternalForm> Form(std::u16string_view lemma, std::u16string_view paradigm,
                                   const CStemAttributes& attributes = {}) const
    {
        const auto lexeme = Lexeme(lemma, paradigm, attributes);
        const auto form = Vexo::MakePtr<CDictionaryForm>(
            *data, lexeme->GetCurrentStem(), CDictionaryFormInfo{.dictionaryKind = TDictionaryKind::Main});
        for (const auto& other : lexeme->CollectForms(nullptr)) {
            // Variants are gathered by spelling: "sheep" gets three, for Singular, Plural and
            // Singular Voc, while "cat" gets one.
            if (other->GetTextBuffer() == form->GetTextBuffer()) {
                // The position is taken from the variant and not from a loop counter, because gaps
                // are missing from the collected forms.
                const int position = other->GetVariant(0).paradigmFormIndex;
                form->AddDictionaryVariant(other->GetVariant(0).value, {},
                                           Inflexion(lexeme->GetCurrentStem(), position), position);
            }
        }
        // Until this call the variants cannot be read.
        form->FinishVariants();
        return form;
    }

private:
    // Kept after the build because Value() and Stems() look names up in it.
    TestKit::CModelWriter writer;
    Vexo::CPtr<CLanguageData> data;

    void AddGrammar()
    {
        auto& grammar = writer.Grammar();
        grammar.AddCategory(u"Gender", {u"Masc", u"Fem"});
        grammar.AddCategory(u"Number", {u"Singular", u"Plural"});
        grammar.AddCategory(u"Case", {u"Nom", u"Gen", u"Voc"});
        grammar.AddType(u"Noun", {u"Gender", u"Number", u"Case"});
        grammar.AddType(u"Adjective", {u"Gender", u"Number"});
        grammar.AddType(u"Adverb");
        // A noun value that names no case gets Nom, so the first inflexion of "cat", given as
        // Singular, reads "Noun Masc Singular Nom".
        grammar.SetDefault(u"Nom");
        grammar.MarkValues({u"Voc"});
    }

    void AddParadigms()
    {
        // The order of the inflexions gives positions 0 to 4. The special ending at 2 makes no
        // form, and the vocative at 4 has the minimum weight, with which tests see that sums stop
        // at the bottom.
        writer.AddParadigm(
            {.name = u"cat",
             .value = u"Noun Masc",
             .rules = {{.inflexions = {{.value = u"Singular", .weight = -10},
                                       {.ending = u"z", .value = u"Singular Gen", .weight = -20},
                                       {.value = u"Plural Gen", .specialEndingId = FirstSpecialEndingId},
                                       {.ending = u"s", .value = u"Plural", .weight = -30},
                                       {u"o", u"Singular Voc", TInflexionFlag::Rare, MinCompactQuality}},
                        .quality = RuleQuality}},
             .attribute = 7});
        const std::vector<TestKit::CInflexionSpec> cases = {{u"", u""}, {u"z", u"Gen"}};
        // The value of a form is put together from three places: for "menz", Noun Masc comes from
        // the paradigm, Plural from the rule and Gen from the inflexion.
        writer.AddParadigm({.name = u"man",
                            .value = u"Noun Masc",
                            .rules = {{.inflexions = cases, .value = u"Singular"},
                                      {.rule = TestKit::GRules::Alternate({{u"a", u"e"}}),
                                       .inflexions = cases,
                                       .value = u"Plural",
                                       .isRare = true}}});
        writer.AddParadigm(
            {.name = u"sheep",
             .value = u"Noun Fem",
             .rules = {{.inflexions = {{u"", u"Singular"}, {u"", u"Plural"}, {u"", u"Singular Voc"}}}}});
        // No weights are given, so the four forms share the probability equally, a quarter each.
        writer.AddParadigm({.name = u"red",
                            .value = u"Adjective",
                            .rules = {{.inflexions = {{u"", u"Masc Singular"},
                                                      {u"a", u"Fem Singular"},
                                                      {u"i", u"Masc Plural"},
                                                      {u"e", u"Fem Plural"}}}}});
    }
};

/// The text, then the value of each variant after a colon.
inline std::string Describe(const Vexo::CPtr<CInternalForm>& form)
{
    // BuildForm returns null for a value that has no form, and a word in its place lets such a
    // result be compared and printed like the others.
    if (!form) {
        return "none";
    }
    Vexo::CUnicodeString text = form->GetText();
    for (const CFormVariant& variant : form->GetVariants()) {
        // The form of "sheep" made by Form() has three variants, so its text is followed by three
        // values, each after its own colon.
        text += Vexo::Concat({u": ", variant.value.GetText()});
    }
    return Vexo::ToUtf8(text);
}

inline TTexts DescribeForms(const CLexeme& lexeme)
{
    TTexts texts;
    for (const auto& form : lexeme.CollectForms(nullptr)) {
        texts.push_back(Describe(form));
    }
    return texts;
}

// A template because the calls for hosts fill arrays of IForm, while other tests pass the internal
// forms of CollectForms.
template<class TForm>
TTexts Spellings(const Vexo::CArray<Vexo::CPtr<TForm>>& forms)
{
    TTexts texts;
    for (const auto& form : forms) {
        texts.push_back(Vexo::ToUtf8(form->GetText()));
    }
    return texts;
}

} // namespace Morphology
