#pragma once

#include "model/rules/DiacriticTemplateParser.h"
#include "model/rules/GRuleInterpretator.h"
#include "testkit/model/BuiltModel.h"

#include <functional>
#include <string>

namespace Morphology {

// Tests write the Arabic marks as digits, in code order: 1 to 3 nunation, 4 fatha, 5 damma, 6 kasra, 7 shadda
// and 8 sukun. They write a group of a diacritic template as <one|other>.
inline constexpr std::u16string_view Shorthand = u"12345678<|>";
inline constexpr std::u16string_view Longhand =
    u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\uFFFA\uFFF9\uFFFB";

inline std::u16string Transliterate(std::u16string_view text, std::u16string_view from,
                                    std::u16string_view to)
{
    std::u16string result(text);
    for (char16_t& letter : result) {
        if (const size_t index = from.find(letter); index != from.npos) {
            letter = to[index];
        }
    }
    return result;
}

inline std::u16string Marked(std::u16string_view shorthand)
{
    return Transliterate(shorthand, Shorthand, Longhand);
}

/// The words in shorthand, with commas between them.
inline std::string Listed(const CWordList& words)
{
    std::string list;
    for (int i = 0; i < words.Size(); i++) {
        list += (i > 0 ? "," : "") + Vexo::ToUtf8(Transliterate(words[i], Longhand, Shorthand));
    }
    return list;
}

/// A model of one rule, in a paradigm named "Bench".
class CRuleBench {
public:
    /// Writes templates, and answers the template id of the paradigm.
    using TAddTemplates = std::function<uint16_t(TestKit::CTemplateWriter&)>;

    explicit CRuleBench(const TestKit::CGRule& rule, TLanguageId language = Ulmar::Languages::English,
                        const TAddTemplates& addTemplates = nullptr)
        : model(Write(rule, language, addTemplates)),
          paradigm(model->GetParadigmModel().GetParadigm(ParadigmId))
    {}

    const CMorphologicalLanguageModel& GetModel() const { return *model; }
    const CGParadigm& GetParadigm() const { return paradigm; }

    // These two take and give shorthand. They answer "-" for no result, and the identifier of a check error.

    std::string Forward(std::u16string_view lemma) const
    {
        return Describe([&](CWordList& stems) {
            return CGRuleInterpretator::Apply(paradigm.GetRule(0), stems.Append(Marked(lemma)), paradigm);
        });
    }

    std::string Reverse(std::u16string_view stem) const
    {
        return Describe([&](CWordList& lemmas) {
            return CGRuleInterpretator::ReverseApply(paradigm.GetRule(0), Marked(stem), paradigm, lemmas);
        });
    }

private:
    static constexpr int ParadigmId = TestKit::CModelWriter::InvariableParadigmId + 1;

    TestKit::CBuiltModel model;
    CGParadigm paradigm;

    static TestKit::TBytes Write(const TestKit::CGRule& rule, TLanguageId language,
                                 const TAddTemplates& addTemplates)
    {
        TestKit::CModelWriter writer(language);
        writer.AddParadigm(
            {.name = u"Bench",
             .value = u"Invariable",
             .rules = {{.rule = rule, .inflexions = {{u""}}}},
             .templateId = addTemplates ? addTemplates(writer.Templates()) : AnyWordTemplateId});
        return writer.Build();
    }

    static std::string Describe(const std::function<bool(CWordList&)>& run)
    {
        try {
            CWordList words;
            return run(words) ? Listed(words) : "-";
        } catch (const Vexo::CCheckException& exception) {
            return Vexo::ToUtf8(exception.GetId());
        }
    }
};

} // namespace Morphology
