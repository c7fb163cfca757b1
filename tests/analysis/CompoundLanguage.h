// Small languages with compounds, and compounds as texts that show their parts.
#pragma once

#include "engine/LanguageProcessor.h"
#include "tests/analysis/AnalysedLanguage.h"

namespace Morphology::AnalysisTest {

using TestKit::CCompositeRuleSpec;

// Runs an analyser over a small test language and writes the compounds it returns as short
// strings, so that a test can compare plain text. Rules go into the model first, the language is
// built on its data, and its queries pass their results through the bracket functions.
inline const CCompositeRuleSpec NounPair{.left = {.values = {u"Noun Singular"}},
                                         .right = {.values = {u"Noun"}}};
inline const CCompositeRuleSpec Hyphenated{.linkingLetter = u'-'};

inline CModelWriter MakeModel(std::initializer_list<CCompositeRuleSpec> rules)
{
    CModelWriter model = MakeModel();
    for (const CCompositeRuleSpec& rule : rules) {
        model.AddCompositeRule(rule);
    }
    return model;
}

/// "(cat+dog)-fish": a plus, or the linking letter in its place. A missing part is "?".
inline std::string Bracket(const CFormPart& part)
{
    const auto show = [](const Vexo::CPtr<IForm>& form) -> std::string {
        if (!form) {
            return "?";
        }
        CFormPart inner;
        // A part that is itself a compound recurses and gains parentheses, so only the outermost
        // level stands without them.
        return form->GetFormPart(inner) ? "(" + Bracket(inner) + ")" : ToUtf8(form->GetText());
    };
    // Any letter but a hyphen gives "+s+", whichever letter it is.
    const std::string link = part.linkingLetter == u'-' ? "-" : part.linkingLetter == 0 ? "+" : "+s+";
    return show(part.left) + link + show(part.right);
}

inline TTexts Bracket(const Vexo::CArray<CFormPart>& parts)
{
    TTexts texts;
    for (const CFormPart& part : parts) {
        texts.push_back(Bracket(part));
    }
    return texts;
}

// Forms without parts appear as their plain text. Unlike a missing part, a form here must not be
// null.
inline TTexts Bracket(std::span<const Vexo::CPtr<IForm>> forms)
{
    TTexts texts;
    for (const auto& form : forms) {
        CFormPart part;
        texts.push_back(form->GetFormPart(part) ? Bracket(part) : ToUtf8(form->GetText()));
    }
    return texts;
}

class CCompoundLanguage : public CAnalysedLanguage {
public:
    using CAnalysedLanguage::CAnalysedLanguage;

    const ILanguageProcessor* operator->() const { return processor.Get(); }

    TTexts Compounds(std::u16string_view text, TAnalysisFlags flags = {}) const
    {
        return Bracket(Forms(text, flags.With(TAnalysisFlag::NoDictionaryForms)));
    }
    TTexts Split(std::u16string_view text) const
    {
        Vexo::CArray<CFormPart> parts;
        processor->SplitCompound(text, {}, parts);
        return Bracket(parts);
    }
    /// The forms of each length.
    std::vector<TFormArray> Prefixes(std::u16string_view text, const Vexo::CArray<int>& lengths,
                                     TAnalysisFlags flags = {}) const
    {
        TFormArray forms;
        Vexo::CArray<int> counts;
        processor->AnalysePrefixes(text, flags, lengths, forms, counts);
        std::vector<TFormArray> groups;
        // The forms lie in one flat run, cut by the counts: counts 2, 0, 1 over three forms give
        // groups of two, none and one. The counts must not add up to more than the forms.
        std::span<const Vexo::CPtr<IForm>> rest = forms;
        for (const int count : counts) {
            groups.emplace_back(rest.first(count));
            rest = rest.subspan(count);
        }
        EXPECT_TRUE(rest.empty());
        return groups;
    }

private:
    // The base class is constructed before this member, so Data() can be used here.
    const Vexo::CPtr<CLanguageProcessor> processor =
        Vexo::MakePtr<CLanguageProcessor>(Data(), Data().GetLanguage());
};

} // namespace Morphology::AnalysisTest
