// The word check against a model of its verdict: the best reading of the forms that the analysis finds, told
// from the forms alone. The engine takes a shorter way for most words, and must come to the same verdict.
#include "engine/LanguageProcessor.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace Morphology {
namespace {

using enum TAnalysisFlag;
using enum TWordStatus;

/// The readings that make a word worse: joined from parts, capitalised, shared by all languages, rare.
constexpr uint32_t DrawbackBits = 0x1 | 0x2 | 0x40 | 0x100;

// Works out the verdict in up to two passes. Under StrictCase the first skips miscased forms, and
// a best reading with some confidence makes the word Known; the second takes every form and can
// only yield WrongCase. Without StrictCase both passes see the same forms, so WrongCase cannot
// come up. If confidence is still 0, the status keeps its default, while flags and confidence are
// those of the last pass.
CWordCheckResult ModelVerdict(const ILanguageProcessor& language, std::u16string_view word,
                              TAnalysisFlags flags)
{
    TFormArray forms;
    // StrictCase is taken out so that miscased forms come back too; they are told by their bit
    // afterwards.
    language.Analyse(word, flags.Without(StrictCase).With({StopAtFirstSuccess, OneFormPerStem}), forms);
    CWordCheckResult result;
    if (forms.IsEmpty()) {
        return result;
    }
    // The first variant answers for the whole form: if it has a bit of the mask, the other
    // variants are skipped with it.
    const auto isExcluded = [](const IForm& form, uint32_t mask) {
        return (form.GetVariantFlags(0).Bits() & mask) != 0;
    };
    // The fewest drawbacks win, then the more confident form; of two equal readings the first found.
    const auto findBest = [&](uint32_t excluded) {
        // The start is the worst rank with confidence 0, so a reading with a lower rank or some
        // confidence replaces it. Setting it anew lets the second pass forget the first.
        result.flags = TVariantFlags::FromBits(DrawbackBits);
        result.confidence = 0;
        for (const auto& form : forms) {
            if (isExcluded(*form, excluded)) {
                continue;
            }
            for (int i = 0; i < form->GetVariantCount(); i++) {
                // The masked bits are compared as a number, so 0x1 and 0x2 together (0x3) still
                // come before 0x40 alone. Rank goes before confidence: a reading of rank 0 and
                // confidence 0 hides one of rank 0x1 and confidence 200.
                const uint32_t rank = form->GetVariantFlags(i).Bits() & DrawbackBits;
                const uint32_t bestRank = result.flags.Bits() & DrawbackBits;
                if (rank < bestRank || (rank == bestRank && form->GetConfidence() > result.confidence)) {
                    result.flags = form->GetVariantFlags(i);
                    result.confidence = form->GetConfidence();
                }
            }
        }
    };
    const bool reportsWeight = flags.Has(ReportWeight);
    const uint32_t wrongCase = flags.Has(StrictCase) ? uint32_t{0x8000} : 0;
    findBest(wrongCase);
    if (result.confidence != 0) {
        result.status = Known;
        // The weight is the sum over the variants of all forms that fit, not that of the best
        // reading alone.
        result.weight = 0;
        for (const auto& form : forms) {
            for (int i = 0; !isExcluded(*form, wrongCase) && i < form->GetVariantCount(); i++) {
                result.weight += form->GetVariantWeight(i);
            }
        }
        result.weight = reportsWeight ? result.weight : CWordCheckResult::NoWeight;
        return result;
    }
    findBest(0);
    if (result.confidence != 0) {
        result.status = WrongCase;
        result.weight = reportsWeight ? 0.0 : CWordCheckResult::NoWeight;
    }
    return result;
}

// The test picks these paradigms by number from 1 to 6, so a new one needs ParadigmCount raised.
// Archaic is marked, which makes the eth forms depend on AllowMarkedValues. The sheep paradigm
// gives two readings to one spelling, and rareness comes once from an inflexion and once from a
// whole rule.
TestKit::CModelWriter MakeModel()
{
    TestKit::CModelWriter model(Ulmar::Languages::English);
    auto& grammar = model.Grammar();
    grammar.AddCategory(u"Number", {u"Singular", u"Plural"});
    grammar.AddCategory(u"Tense", {u"Present", u"Past"});
    grammar.AddCategory(u"Style", {u"Archaic"});
    grammar.AddCategory(u"Proper", {u"Name"});
    grammar.AddType(u"Noun", {u"Number", u"Proper"});
    grammar.AddType(u"Verb", {u"Tense", u"Style"});
    grammar.MarkValues({u"Archaic"});
    using TestKit::CInflexionSpec;
    const auto add = [&](const char16_t* name, const char16_t* value, std::vector<CInflexionSpec> inflexions,
                         bool isRare = false) {
        model.AddParadigm(
            {.name = name, .value = value, .rules = {{.inflexions = inflexions, .isRare = isRare}}});
    };
    add(u"noun", u"Noun", {{u"", u"Singular"}, {u"s", u"Plural"}});
    add(u"name", u"Noun Name", {{u"", u"Singular"}});
    add(u"verb", u"Verb", {{u"", u"Present"}, {u"s", u"Present", {}, -300}, {u"eth", u"Present Archaic"}});
    add(u"sheep", u"Noun", {{u"", u"Singular", {}, -200}, {u"", u"Plural", {}, -500}});
    add(u"rarePlural", u"Noun", {{u"", u"Singular"}, {u"s", u"Plural", TInflexionFlag::Rare}});
    add(u"rareRule", u"Noun", {{u"", u"Singular"}}, true);
    return model;
}

std::u16string Upper(std::u16string_view text)
{
    std::u16string upper(text);
    for (char16_t& letter : upper) {
        letter = letter >= u'a' && letter <= u'z' ? static_cast<char16_t>(letter - u'a' + u'A') : letter;
    }
    return upper;
}

TEST(WordCheck, ComesToTheVerdictOfTheBestReadingOfItsForms)
{
    // Few letters, and none of a Roman numeral, make many homographs.
    constexpr std::u16string_view Letters = u"abeno";
    constexpr int ParadigmCount = 6;
    // A lexeme of confidence 0 cannot make a word Known by itself, and 70 is listed twice to make
    // ties likelier.
    constexpr int Confidences[] = {0, 10, 30, 70, 70, 200};
    std::mt19937 random(18);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };

    TestKit::CLanguageFileWriter file(Ulmar::Languages::English);
    file.SetModel(MakeModel().Build());
    std::vector<std::u16string> words;
    for (int i = 0; i < 120; i++) {
        std::u16string lemma;
        // Lemmas of 2 or 3 letters out of 5 allow 25 + 125 = 150 spellings, so 120 draws are bound
        // to bring homographs in practice.
        for (int length = 2 + pick(2); length > 0; length--) {
            lemma += Letters[pick(Letters.size())];
        }
        std::u16string written = lemma;
        if (pick(4) == 0) {
            written = Upper(written.substr(0, 1)) + written.substr(1);
        } else if (pick(8) == 0) {
            written = Upper(written);
        }
        file.AddLexeme(
            written, 1 + pick(ParadigmCount),
            {.confidence = Confidences[pick(std::size(Confidences))], .isSuggestible = pick(3) != 0});
        // The words come from the lower-case lemma, not from the written one, so a capitalised
        // lexeme also meets miscased text. Each lemma gives 3 endings in 3 casings, 1080 words in
        // all.
        for (const std::u16string_view ending : {u"", u"s", u"eth"}) {
            const std::u16string form = lemma + std::u16string(ending);
            words.insert(words.end(), {form, Upper(form), Upper(form.substr(0, 1)) + form.substr(1)});
        }
    }
    const CTestFolder folder;
    const auto path = folder.Write(u"english.kyz", file.Build());
    const auto english = Vexo::MakePtr<CLanguageProcessor>(
        *Vexo::MakePtr<CLanguageData>(Ulmar::Languages::English, u"", path), Ulmar::Languages::English);

    int known = 0;
    int wrongCase = 0;
    for (const std::u16string& word : words) {
        for (const TAnalysisFlags flags :
             {TAnalysisFlags(), TAnalysisFlags(StrictCase), TAnalysisFlags(ReportWeight),
              TAnalysisFlags({StrictCase, ReportWeight}), TAnalysisFlags(AllowMarkedValues)}) {
            const CWordCheckResult expected = ModelVerdict(*english, word, flags);
            const CWordCheckResult result = english->CheckWord(word, flags);
            ASSERT_EQ(std::tie(result.status, result.flags, result.confidence),
                      std::tie(expected.status, expected.flags, expected.confidence))
                << Vexo::ToUtf8(word) << " under " << flags.Bits();
            // A sum of doubles depends on the order of its terms, so the weight is compared with a
            // little room for rounding.
            ASSERT_DOUBLE_EQ(result.weight, expected.weight)
                << Vexo::ToUtf8(word) << " under " << flags.Bits();
            // The counts come from the model, so they measure the choice of words and not the
            // engine.
            known += expected.status == Known;
            wrongCase += expected.status == WrongCase;
        }
    }
    // The words are varied enough to try every verdict.
    EXPECT_GT(known, 500);
    EXPECT_GT(wrongCase, 50);
}

} // namespace
} // namespace Morphology
