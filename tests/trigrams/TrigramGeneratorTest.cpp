/*
 * Compares the trigrams that a language generates with lists worked out from its spelled-out
 * forms, and checks which words pass the trigram tables of a built language file. Each test
 * describes a small language through compiler options and word rows, builds it, and then generates
 * trigrams or checks words. Generated lists are compared as sequences, so the brute-force list has
 * to match the generators in order as well as in content. The compound tests go by words that
 * should pass or fail, because joints add trigrams that no single form has.
 */
#include "base/Identifiers.h"
#include "model/LanguageModel.h"
#include "morphology/Morphology.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/model/GRules.h"
#include "testkit/model/ModelWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Processors.h"
#include "tests/support/RandomLexicon.h"

#include <gmock/gmock.h>

namespace Morphology {
namespace {

using namespace Ulmar::Languages;
using enum TTrigramTable;
using TTrigram = std::tuple<int, TTrigramTable, std::u16string>;

constexpr std::u16string_view Noun = u"PartOfSpeech=Noun";

std::vector<TTrigram> Generate(const ILanguageProcessor& language, TTrigramGeneration generation)
{
    // Keeps the records in the order they arrive; sorting them here would hide a wrong order from
    // the comparison.
    struct COutput final : ITrigramOutput {
        std::vector<TTrigram> trigrams;

        void AddTrigram(int partOfSpeech, TTrigramTable table, const CTrigramRecord& trigram) override
        {
            trigrams.emplace_back(partOfSpeech, table,
                                  std::u16string{trigram.first, trigram.second, trigram.third});
        }
    } output;
    language.GenerateTrigrams(output, generation);
    return output.trigrams;
}

int FindPartOfSpeech(const ILanguageProcessor& language, std::u16string_view name)
{
    int category = 0;
    int value = 0;
    // The result of the call is the number by which trigrams are grouped; the category and value
    // it fills in are not needed.
    return language.FindGrammeme(name, category, value);
}

/// A form that only begins a longer word, or only ends one.
struct CFormText {
    std::u16string text;
    bool mayStart = true;
    bool mayEnd = true;

    // Lets forms be kept in a set. The flags are compared too, so one spelling with different
    // flags makes two entries, whose trigrams are merged later.
    auto operator<=>(const CFormText&) const = default;
};

/// In the order of the output.
std::vector<TTrigram> ListByBruteForce(const std::map<int, std::set<CFormText>>& formsByPartOfSpeech)
{
    std::map<TTrigramTable, std::set<TTrigram>> tables;
    for (const auto& [partOfSpeech, forms] : formsByPartOfSpeech) {
        for (const auto& [form, mayStart, mayEnd] : forms) {
            // With # for the boundary, "cat" becomes "#cat#", and the windows at 0, 1 and 2 are
            // "#ca", "cat" and "at#". A form of one letter has the single window "#a#", and an
            // empty form has none.
            const std::u16string padded = TrigramBoundary + form + TrigramBoundary;
            for (size_t i = 0; i < form.size(); ++i) {
                // Only the window at 0 holds the opening boundary and only the last one the
                // closing boundary, so the flags matter there alone. A one-letter form needs both.
                if ((i > 0 || mayStart) && (i + 1 < form.size() || mayEnd)) {
                    tables[Inner].emplace(partOfSpeech, Inner, padded.substr(i, 3));
                }
            }
            if (form.size() >= 3 && mayStart) {
                tables[Start].emplace(partOfSpeech, Start, form.substr(0, 3));
            }
            if (form.size() >= 3 && mayEnd) {
                tables[End].emplace(partOfSpeech, End, form.substr(form.size() - 3));
            }
        }
    }
    std::vector<TTrigram> trigrams;
    // The generators put out the inner trigrams first, then the ends, then the starts. Inside a
    // table the set sorts by part of speech and then by letters, and drops repeats.
    for (const TTrigramTable table : {Inner, End, Start}) {
        trigrams.insert(trigrams.end(), tables[table].begin(), tables[table].end());
    }
    return trigrams;
}

// Leaves out hyphen joints, which would add trigrams that no single form has, and asks for trigram
// tables in the file.
TestKit::CCompilerOptions WithoutCompounds()
{
    TestKit::CCompilerOptions options;
    options.joinsWithHyphen = false;
    options.listsTrigrams = true;
    return options;
}

TEST(TrigramGenerators, FastAndFullListWhatBruteForceLists)
{
    // Endings of 0 to 4 letters on stems of 1 to 5 put trigrams inside the stem, across the joint
    // and inside the ending: "bc" with "hij" gives "bch" and "chi" across the joint and "hij"
    // within the ending.
    const std::vector<std::u16string> endings{u"", u"e", u"fg", u"hij", u"klmn"};
    const std::vector<std::u16string> stems{u"a", u"bc", u"dab", u"cdab", u"badcx"};
    const std::vector<std::u16string> boundEndings{u"e", u"fg", u"hij"};
    const std::vector<std::u16string> boundStems{u"x", u"ax", u"gab", u"kabx"};
    std::map<int, std::set<CFormText>> forms;
    TestKit::CCompilerOptions options = WithoutCompounds();
    options.extendModel = [&](TestKit::CModelWriter& model) {
        TestKit::CRuleSpec rule{
            .inflexions = {{u"", u"Noun"}, {.value = u"Noun", .specialEndingId = NoEndingId}}};
        for (const std::u16string& ending : endings) {
            rule.inflexions.push_back({ending, u"Noun"});
        }
        model.AddParadigm({.name = u"noun", .value = u"Noun", .rules = {rule}});
        // Its stems never stand alone.
        TestKit::CRuleSpec bound{.rule = TestKit::GRules::CutEnding(boundEndings.front()),
                                 .lemmaPosition = 0};
        for (const std::u16string& ending : boundEndings) {
            bound.inflexions.push_back({ending, u"Noun"});
        }
        model.AddParadigm({.name = u"bound", .value = u"Noun", .rules = {bound}});
    };
    options.extendFile = [&](TestKit::CLanguageFileWriter& file) {
        // The model ends with the two paradigms added above, noun and then bound, so they are
        // found by counting back from the end. Another paradigm added after them would shift both
        // numbers.
        const int paradigmId = file.GetModel().GetParadigmModel().GetParadigmCount() - 2;
        for (const std::u16string& stem : stems) {
            file.AddLexeme(stem, paradigmId);
        }
        for (const std::u16string& stem : boundStems) {
            // The lexeme is given by its lemma: "gabe" loses "e" by the rule and takes the endings
            // on "gab", giving "gabe", "gabfg" and "gabhij".
            file.AddLexeme(stem + boundEndings.front(), paradigmId + 1);
        }
        file.AddLexeme(u"NATO", paradigmId);
    };
    // The only row of the table is an abbreviation, which adds nothing either.
    const CTestLanguage language(English, {{u"UN", u"UN", Noun}}, options);
    for (const std::u16string& stem : stems) {
        for (const std::u16string& ending : endings) {
            forms[FindPartOfSpeech(*language, u"Noun")].insert({stem + ending});
        }
    }
    for (const std::u16string& stem : boundStems) {
        for (const std::u16string& ending : boundEndings) {
            forms[FindPartOfSpeech(*language, u"Noun")].insert({stem + ending});
        }
    }
    EXPECT_EQ(Generate(*language, TTrigramGeneration::Fast), ListByBruteForce(forms));
    EXPECT_EQ(Generate(*language, TTrigramGeneration::Full), ListByBruteForce(forms));
}

TEST(TrigramGenerators, WrittenToAFileTheyPassExactlyTheTextsOfSeenTrigrams)
{
    const CRandomLexicon random(20);
    const CTestLanguage language(English, random.lexicon, WithoutCompounds());
    for (const auto& [name, forms] : random.formsByPartOfSpeech) {
        const int partOfSpeech = FindPartOfSpeech(*language, name);
        std::set<CFormText> texts;
        for (const std::u16string& form : forms) {
            texts.insert({form});
        }
        const std::vector<TTrigram> list = ListByBruteForce({{partOfSpeech, texts}});
        const std::set<TTrigram> seen(list.begin(), list.end());
        for (const std::u16string& text : CRandomLexicon::AllTexts(4)) {
            // A text passes when all its own trigrams were seen, which does not make it a form:
            // "aaaa" alone lets "aaa" through, since "#aa", "aaa" and "aa#" were all seen, and
            // "aaa" also as a start and an end.
            const bool isSeen =
                std::ranges::all_of(ListByBruteForce({{partOfSpeech, {{text}}}}),
                                    [&](const TTrigram& trigram) { return seen.contains(trigram); });
            ASSERT_EQ(language->CheckWordTrigrams(text, partOfSpeech), isSeen) << Vexo::ToUtf8(text);
        }
    }
    for (const std::u16string& form : random.forms) {
        EXPECT_TRUE(language->CheckWordTrigrams(form)) << Vexo::ToUtf8(form);
    }
}

TEST(TrigramGenerators, MarkedFormsLeaveOutTheTrigramsOfTheBoundaryThatTheyMayNotStandAt)
{
    TestKit::CCompilerOptions options = WithoutCompounds();
    options.extendModel = [](TestKit::CModelWriter& model) {
        // Values of the first list may not end a word, and those of the second may not start one.
        // So "ism" keeps "ism" and "sm#" but loses "#is" and its start entry.
        model.Grammar().MarkValues({u"Archaic"}, {u"Bound"});
    };
    const CTestLanguage language(English,
                                 {{u"walk", u"walk", u"PartOfSpeech=Verb"},
                                  {u"walk", u"walketh", u"PartOfSpeech=Verb|Style=Archaic"},
                                  {u"talk", u"talk", u"PartOfSpeech=Verb"},
                                  {u"talk", u"talketh", u"PartOfSpeech=Verb|Style=Archaic"},
                                  {u"talk", u"talketh", u"PartOfSpeech=Verb|Style=Plain"},
                                  {u"ism", u"ism", u"PartOfSpeech=Noun|Style=Bound"},
                                  {u"ism", u"isms", u"PartOfSpeech=Noun|Style=Bound"}},
                                 options);
    const std::map<int, std::set<CFormText>> forms{
        // One reading of a form that may end a word is enough.
        {FindPartOfSpeech(*language, u"Verb"),
         {{u"walk"}, {u"walketh", true, false}, {u"talk"}, {u"talketh"}}},
        {FindPartOfSpeech(*language, u"Noun"), {{u"ism", false, true}, {u"isms", false, true}}},
    };
    EXPECT_EQ(Generate(*language, TTrigramGeneration::Fast), ListByBruteForce(forms));
    EXPECT_EQ(Generate(*language, TTrigramGeneration::Full), ListByBruteForce(forms));
}

TEST(TrigramGenerators, TheFullOneAddsTheJointsOfCompoundsThatARuleAllows)
{
    TestKit::CCompilerOptions options = WithoutCompounds();
    options.joinsNouns = true;
    options.nounLinkingLetters = u"s";
    const CTestLanguage language(English,
                                 {{u"cat", u"cat", Noun},
                                  {u"dog", u"dog", Noun},
                                  {u"run", u"run", u"PartOfSpeech=Verb"},
                                  {u"mp3", u"mp3", Noun}},
                                 options);
    // "catsdog" needs "ats", "tsd" and "sdo", which the joint of two nouns by s supplies. "catdog"
    // lacks the linking letter, and the other two failures have a verb on one side.
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"catsdog", true}, {u"dogscat", true}, {u"catdog", false}, {u"catsrun", false}, {u"runsdog", false}};
    for (const auto& [word, passes] : cases) {
        EXPECT_EQ(language->CheckWordTrigrams(word), passes) << Vexo::ToUtf8(word);
    }
}

TEST(TrigramGenerators, TheFullOneJoinsPartsThatAgreeWhereTheirRuleAsksForIt)
{
    TestKit::CCompilerOptions options = WithoutCompounds();
    options.extendModel = [](TestKit::CModelWriter& model) {
        const TestKit::CCompoundPartSpec noun{.values = {u"Noun"}};
        model.AddCompositeRule(
            {.left = noun, .right = noun, .linkingLetter = u'o', .agreement = {u"Number"}});
        model.AddCompositeRule({.left = noun, .right = noun, .linkingLetter = u'u'});
        model.AddCompositeRule({.left = noun, .right = {.values = {u"Verb"}}, .linkingLetter = u'i'});
    };
    const CTestLanguage language(English,
                                 {{u"abc", u"abc", u"PartOfSpeech=Noun|Number=Plural"},
                                  {u"def", u"def", u"PartOfSpeech=Noun|Number=Singular"},
                                  {u"ghi", u"ghi", u"PartOfSpeech=Noun|Number=Singular"},
                                  {u"kam", u"kam", u"PartOfSpeech=Noun|Number=Singular"},
                                  {u"run", u"run", u"PartOfSpeech=Verb"}},
                                 options);
    // The nouns begin and end in different letters, so the trigram around the linking letter names
    // one pair: "abcodef" needs "cod", a plural before a singular, which the rule with o refuses,
    // while the rule with u allows "cud". The verb joins only on the right, so "runidef" fails at
    // "nid".
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"defoghi", true},  {u"ghiodef", true}, {u"abcodef", false}, {u"defoabc", false},
        {u"abcudef", true},  {u"defuabc", true}, {u"defokam", true},  {u"kamodef", true},
        {u"abcokam", false}, {u"kamuabc", true}, {u"defirun", true},  {u"runidef", false},
    };
    for (const auto& [word, passes] : cases) {
        EXPECT_EQ(language->CheckWordTrigrams(word), passes) << Vexo::ToUtf8(word);
    }
}

TEST(TrigramGenerators, RefuseALanguageOfTooManyLetters)
{
    // The letters of the language, those of its model, and the boundary: 256 fit a table and 257 do not.
    const int ownLetterCount = Ulmar::Languages::GetAlphabet(English).ElementCount() + 1;
    for (const int letterCount : {256, 257}) {
        TestKit::CCompilerOptions options = WithoutCompounds();
        options.extendModel = [&](TestKit::CModelWriter& model) {
            std::u16string extra;
            for (int i = ownLetterCount; i < letterCount; i++) {
                // These ideographs are not English letters, and each turn gives a different one,
                // so the count grows by exactly one a turn.
                extra += static_cast<char16_t>(0x4E00 + i);
            }
            model.AddLinkingLetters(extra);
        };
        const CTestLanguage language(English, {{u"cat", u"cat", Noun}}, options);
        if (letterCount == 256) {
            EXPECT_FALSE(Generate(*language, TTrigramGeneration::Fast).empty());
        } else {
            EXPECT_CHECK_ERROR(Generate(*language, TTrigramGeneration::Fast),
                               ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED);
        }
    }

    const CTestLanguage korean(Korean, {{u"닭", u"닭", Noun}}, WithoutCompounds());
    // Asking for tables does not make the build fail for Korean: the language simply has none, and
    // only direct generation raises.
    EXPECT_FALSE(korean->HasTrigrams());
    EXPECT_CHECK_ERROR(Generate(*korean, TTrigramGeneration::Fast), ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED);
}

} // namespace
} // namespace Morphology
