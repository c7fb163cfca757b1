// Every way to get at two-part compounds, against a model of the rules tried on each split of every short
// word.
#include "tests/analysis/CompoundOracle.h"
#include "forms/FormServices.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "tests/analysis/CompoundLanguage.h"

#include <numeric>
#include <set>

namespace Morphology::AnalysisTest {
namespace {

using enum TAnalysisFlag;
using TReadings = std::multiset<std::string>;
namespace Oracle = CompoundOracle;

/// "Archaic" readings do not end a compound, and "Clipped" ones do not begin it.
CModelWriter MakeOracleGrammar()
{
    CModelWriter model(Languages::English);
    // These names and their order are repeated by hand as UTF-8 text in MakeOracleNames, so a
    // category or value changed here has to change there too, or the model and the engine speak of
    // different grammars.
    model.Grammar().AddCategory(u"Number", {u"Singular", u"Plural"});
    model.Grammar().AddCategory(u"Tense", {u"Present", u"Past"});
    model.Grammar().AddCategory(u"Style", {u"Archaic", u"Clipped"});
    model.Grammar().AddType(u"Noun", {u"Number", u"Style"});
    model.Grammar().AddType(u"Verb", {u"Tense", u"Style"});
    // The two lists are not interchangeable: the first holds the mark that may not end a compound
    // and the second the mark that may not begin one. MakeOracleNames keeps the same split in
    // firstMarked and secondMarked.
    model.Grammar().MarkValues({u"Archaic"}, {u"Clipped"});
    return model;
}

/// The writer puts an invariable paradigm first.
enum TOracleParadigm { Noun = 1, Uncounted, Verb };

/// The letter "s" is a word, an ending, a linking letter and a letter of stems.
const std::tuple<std::u16string_view, int, Oracle::CStemFlags> OracleLexemes[] = {
    {u"a", Noun, {}},
    {u"a", Verb, {}},
    {u"ab", Uncounted, {.canBeLeftPart = false}},
    {u"as", Noun, {}},
    {u"b", Noun, {}},
    {u"ba", Verb, {.canBeRightPart = false}},
    {u"s", Noun, {}},
    {u"sab", Noun, {.needsLinkingLetter = true}},
    {u"Bs", Uncounted, {}},
    {u"bb", Verb, {}},
};

/// Between them they ask for a part of speech, a case class, agreement, a head, a linking letter and a change
/// of value; the analysis by beginnings tries those that may join inside a word first.
const CCompositeRuleSpec OracleRules[] = {
    {.left = {.values = {u"Noun Singular"}}, .right = {.values = {u"Noun"}}, .joinsInsideWord = false},
    {.left = {.values = {u"Noun", u"Verb"}},
     .right = {.values = {u"Noun"}},
     .linkingLetter = u's',
     .changes = {u"Plural"}},
    {.left = {.values = {u"Noun"}, .caseClass = TCaseMode::FirstUpper},
     .right = {.values = {u"Noun"}},
     .agreement = {u"Number"},
     .joinsInsideWord = false},
    {.left = {.values = {u"Verb"}},
     .right = {.values = {u"Noun Plural", u"Verb"}},
     .head = TCompoundHead::Left,
     .changes = {u"Past", u"Style"}},
    {.right = {.caseClass = TCaseMode::Lower}, .head = TCompoundHead::None, .value = u"Noun Plural"},
    {.left = {.values = {u"Noun", u"Verb"}},
     .right = {.values = {u"Noun", u"Verb"}},
     .linkingLetter = u's',
     .value = u"Noun Plural",
     .agreement = {u"Style"},
     .joinsInsideWord = false},
};

// The paradigms are added in the order of TOracleParadigm, because the lexeme table names them by
// number. With the invariable paradigm at 0, "noun" gets 1, "uncounted" 2 and "verb" 3; a paradigm
// added between them would shift the lexemes to wrong endings.
CLanguageFileWriter MakeOracleFile()
{
    CModelWriter model = MakeOracleGrammar();
    model.AddParadigm({.name = u"noun",
                       .value = u"Noun",
                       .rules = {{.inflexions = {{u"", u"Singular"},
                                                 {u"s", u"Plural"},
                                                 {u"b", u"Plural Archaic"},
                                                 {u"a", u"Singular Clipped"}}}}});
    // Two empty endings give one text two values, so "ab" is both singular and plural. That
    // exercises rules that ask for one number only, and agreement where a part offers a choice.
    model.AddParadigm({.name = u"uncounted",
                       .value = u"Noun",
                       .rules = {{.inflexions = {{u"", u"Singular"}, {u"", u"Plural"}}}}});
    model.AddParadigm(
        {.name = u"verb",
         .value = u"Verb",
         .rules = {
             {.inflexions = {{u"", u"Present"}, {u"a", u"Past Clipped"}, {u"s", u"Present Archaic"}}}}});
    // The place of a rule in OracleRules is its identity in the comparison: RuleIndexOf reads that
    // number back from a compound, and the big test counts its model rules in the same order.
    for (const CCompositeRuleSpec& rule : OracleRules) {
        model.AddCompositeRule(rule);
    }
    CLanguageFileWriter file(model.GetLanguage());
    file.SetModel(model.Build());
    for (const auto& [lemma, paradigm, flags] : OracleLexemes) {
        // The three flags overwrite the ordinary attributes, so that the engine's stem carries the
        // same limits that ToPart later hands to the model from the same table.
        CStemAttributes attributes = TestKit::OrdinaryStemAttributes();
        attributes.canBeLeftPart = flags.canBeLeftPart;
        attributes.canBeRightPart = flags.canBeRightPart;
        attributes.needsLinkingLetter = flags.needsLinkingLetter;
        file.AddLexeme(lemma, paradigm, attributes);
    }
    return file;
}

std::vector<std::u16string> ListWords(size_t maxLength)
{
    std::vector<std::u16string> words{u"a", u"b", u"s"};
    // The list grows while it is read, which is why it goes by index and not by iterator. Words
    // come out in order of length, so the first one of maxLength letters ends the loop after all
    // shorter ones have been extended. A maxLength of 6 gives 3 + 9 + 27 + 81 + 243 + 729 = 1092
    // words; 0 or 1 still gives the three single letters.
    for (size_t i = 0; words[i].size() < maxLength; i++) {
        for (const char16_t letter : {u'a', u'b', u's'}) {
            words.push_back(words[i] + letter);
        }
    }
    return words;
}

Oracle::TValue ToValue(const IGrammarValue& value)
{
    Oracle::TValue names;
    for (int category = 0; category < value.GetCategoriesCount(); category++) {
        // A category without a value has an empty name and is left out, so two values compare
        // equal when the same categories are set to the same names.
        if (const auto name = ToUtf8(value.GetValueName(category)); !name.empty()) {
            names[ToUtf8(value.GetCategoryName(category))] = name;
        }
    }
    return names;
}

std::vector<Oracle::TValue> ValuesOf(const IForm& form)
{
    std::vector<Oracle::TValue> values;
    for (int i = 0; i < form.GetVariantCount(); i++) {
        values.push_back(ToValue(*form.GetGrammarValue(i)));
    }
    return values;
}

Oracle::CPart ToPart(const IForm& form)
{
    Oracle::CPart part{
        .text = ToUtf8(form.GetText()), .caseMode = form.GetCaseMode(), .values = ValuesOf(form), .stem = {}};
    // The flags are looked up by lemma text alone, and the last match wins. The two lexemes "a"
    // can share a lemma only because their flags are equal; a lemma with different flags per
    // paradigm would need a finer key.
    for (const auto& [lemma, paradigm, flags] : OracleLexemes) {
        if (lemma == std::u16string_view(form.GetLemmaText())) {
            part.stem = flags;
        }
    }
    return part;
}

int RuleIndexOf(const IForm& compound)
{
    const std::u16string text(compound.GetCompositeRuleText());
    // The number after the first slash is the rule's index. In a text without a slash, npos + 1
    // wraps to 0 and the whole text is parsed; a text that does not begin with a number there
    // makes stoi throw.
    return std::stoi(ToUtf8(text.substr(text.find(u'/') + 1)));
}

/// The readings of the compounds of two simple parts, in their order.
std::vector<std::string> TwoPartReadings(std::span<const Vexo::CPtr<IForm>> forms)
{
    std::vector<std::string> readings;
    for (const auto& form : forms) {
        CFormPart part;
        CFormPart inner;
        // A simple form has no parts and fails the first call. The other two calls drop compounds
        // with a compound inside, since the model joins just two simple words; what they write to
        // `inner` is not used.
        if (form->GetFormPart(part) && !part.left->GetFormPart(inner) && !part.right->GetFormPart(inner)) {
            readings.push_back(Oracle::Reading(ToPart(*part.left), RuleIndexOf(*form), ToPart(*part.right),
                                               ValuesOf(*form)));
        }
    }
    return readings;
}

// A multiset ignores the order of the readings but keeps their number, so a reading given twice by
// the engine and once by the model is a difference.
TReadings AsSet(const std::vector<std::string>& readings)
{
    return {readings.begin(), readings.end()};
}

/// Each form with its readings, a compound with its parts.
TReadings Readings(std::span<const Vexo::CPtr<IForm>> forms)
{
    TReadings readings;
    for (const auto& form : forms) {
        // Bracket gets one form at a time, so its only text can be tied to the values of that same
        // form.
        readings.insert(Bracket(std::span(&form, 1)).front() + Oracle::ToText(ValuesOf(*form)));
    }
    return readings;
}

/// Calls `visit(left, right, linkingLetter, linksAround)` for all pairs of simple forms that spell the word.
void ForEachPair(const CCompoundLanguage& language, const std::set<char16_t>& linkingLetters,
                 std::u16string_view word, auto visit)
{
    // A linking letter needs at least one letter on each side. In "asb" the "s" at position 1 can
    // link; in "sab" or "abs" the "s" cannot, because one of the parts would be empty.
    const auto isLink = [&](size_t position) {
        return position >= 1 && position + 1 < word.size() && linkingLetters.contains(word[position]);
    };
    for (size_t split = 1; split < word.size(); split++) {
        // Each split is tried without a link and then with its own letter as the link. For "asb"
        // and split 1 that gives "a" + "sb", and then "a" + "b" joined by "s".
        for (const char16_t link : {u'\0', word[split]}) {
            if (link != 0 && !isLink(split)) {
                continue;
            }
            // The parts have to be simple words, but their marked readings are let in: whether a
            // mark forbids the join is for the rules to decide, and both the engine and the model
            // must get the chance to refuse it.
            const auto partFlags = TAnalysisFlags{NoCompounds, AllowMarkedValues};
            for (const auto& left : language.Forms(word.substr(0, split), partFlags)) {
                for (const auto& right : language.Forms(word.substr(split + (link != 0)), partFlags)) {
                    // The pair tells whether the letter at the split and the one before it could
                    // be linking letters. Splits begin at 1, so split - 1 does not wrap. In "assb"
                    // with split 2 both are true.
                    visit(left, right, link, std::pair{isLink(split), isLink(split - 1)});
                }
            }
        }
    }
}

/// The names of `MakeOracleGrammar`; the part of speech is in the category where the engine shows it.
Oracle::CGrammar MakeOracleNames(const CCompoundLanguage& language)
{
    Oracle::CGrammar grammar{.categoryOf = {{"Singular", "Number"},
                                            {"Plural", "Number"},
                                            {"Present", "Tense"},
                                            {"Past", "Tense"},
                                            {"Archaic", "Style"},
                                            {"Clipped", "Style"}},
                             .categories = {"Number", "Tense", "Style"},
                             .firstMarked = {"Archaic"},
                             .secondMarked = {"Clipped"},
                             .partsOfSpeech = {"Noun", "Verb"},
                             .partOfSpeechCategory = {}};
    // The engine decides which category shows the part of speech, so it is found by looking for
    // "Noun" in a real reading. This relies on the first form of "b" being a noun; otherwise the
    // category would stay empty.
    const std::vector<Oracle::TValue> values = ValuesOf(*language.Forms(u"b")[0]);
    for (const auto& [category, name] : values.front()) {
        if (name == "Noun") {
            grammar.partOfSpeechCategory = category;
        }
    }
    grammar.categoryOf["Noun"] = grammar.partOfSpeechCategory;
    grammar.categoryOf["Verb"] = grammar.partOfSpeechCategory;
    return grammar;
}

/// For each pair of parts, the rules in the order in which the engine gave them.
std::map<std::string, std::vector<int>> RulesByParts(std::span<const Vexo::CPtr<IForm>> forms)
{
    // The key holds the first value as well as text and lemma, because "a" the noun and "a" the
    // verb differ in nothing else.
    const auto describe = [](const IForm& part) {
        return ToUtf8(part.GetText()) + "/" + ToUtf8(part.GetLemmaText()) + "/" +
               Oracle::ToText(ValuesOf(part).front());
    };
    std::map<std::string, std::vector<int>> rules;
    for (const auto& form : forms) {
        CFormPart part;
        CFormPart inner;
        if (form->GetFormPart(part) && !part.left->GetFormPart(inner) && !part.right->GetFormPart(inner)) {
            rules[describe(*part.left) + " " + describe(*part.right)].push_back(RuleIndexOf(*form));
        }
    }
    return rules;
}

void ExpectRuleOrder(std::span<const Vexo::CPtr<IForm>> forms, const std::vector<int>& order,
                     std::u16string_view word)
{
    // A rule is replaced by its place in the expected order, and these places must not fall. Under
    // the order 1, 3, 4, 0, 2, 5 the rules 3, 0 have places 1 and 3 and pass, while 0, 3 fail.
    // Equal neighbours pass, as one rule may give several forms.
    const auto position = [&](int rule) { return std::ranges::find(order, rule) - order.begin(); };
    for (const auto& [parts, rules] : RulesByParts(forms)) {
        EXPECT_TRUE(std::ranges::is_sorted(rules, {}, position)) << ToUtf8(word) << ": " << parts;
    }
}

// For each word the model predicts three sets of readings, one for each path: the analysis by
// stems, joining two given forms, and the analysis by beginnings. The engine's answers are
// gathered separately and must match in full, so both missing and surplus compounds fail.
TEST(CompoundOracle, EachWayOfJoiningTwoWordsFindsWhatTheRulesSay)
{
    using enum Oracle::TPath;
    const CCompoundLanguage language(MakeOracleFile());
    const Oracle::CGrammar grammar = MakeOracleNames(language);
    std::vector<Oracle::CRule> rules;
    std::vector<int> modelOrder;
    std::vector<int> insideFirst;
    std::vector<int> wholeWordOnly;
    for (const CCompositeRuleSpec& written : OracleRules) {
        const int index = static_cast<int>(rules.size());
        rules.emplace_back(grammar, written);
        modelOrder.push_back(index);
        (written.joinsInsideWord ? insideFirst : wholeWordOnly).push_back(index);
    }
    // Both groups keep the order of the model, so this is a stable partition: the rules written
    // with joinsInsideWord off, 0, 2 and 5, come last. Just the analysis by beginnings follows
    // this order.
    insideFirst.insert(insideFirst.end(), wholeWordOnly.begin(), wholeWordOnly.end());

    std::map<Oracle::TPath, size_t> totals;
    for (const std::u16string& word : ListWords(6)) {
        std::map<Oracle::TPath, TReadings> expected;
        TReadings given;
        ForEachPair(
            language, {u's'}, word, [&](const auto& left, const auto& right, char16_t link, auto around) {
                for (int i = 0; i < std::ssize(rules); i++) {
                    for (const auto path : {Stems, GivenForms, Beginnings}) {
                        std::vector<Oracle::TValue> whole;
                        const auto parts =
                            rules[i].Join(path, ToPart(*left), ToPart(*right), link, around, whole);
                        // The paths differ in when they refuse marked results. The analysis by
                        // stems drops a rule whose head has only marked readings, the one by
                        // beginnings drops a compound whose own values are all marked, and joining
                        // given forms drops neither.
                        const bool isDropped =
                            (path == Stems && rules[i].HasOnlyMarkedHead(ToPart(*left), ToPart(*right))) ||
                            (path == Beginnings && std::ranges::all_of(whole, [&](const auto& one) {
                                 return rules[i].IsMarked(one);
                             }));
                        if (parts.has_value() && !isDropped) {
                            expected[path].insert(Oracle::Reading(parts->first, i, parts->second, whole));
                        }
                    }
                }
                TFormArray forms;
                if (link == 0) {
                    language->BuildCompoundForms(*left, *right, forms);
                } else {
                    language->BuildCompoundFormsFromPart(
                        {.left = left, .right = right, .linkingLetter = link}, forms);
                }
                // The quick check must agree with the real building for each pair, also where no
                // rule fits. The lambda uses EXPECT, since an ASSERT would leave only the lambda
                // and not the test.
                EXPECT_EQ(language->CheckCompoundParts({}, left.Get(), {}, right.Get(), link),
                          !forms.IsEmpty());
                ExpectRuleOrder(forms, modelOrder, word);
                // One word can be split in several ways, so the forms of all pairs are collected
                // before they are compared with the model.
                given.merge(AsSet(TwoPartReadings(forms)));
            });
        // For a word without compounds, indexing the map makes an empty set, and the engine must
        // then find nothing. ASSERT stops at the first bad word, which is also among the shortest.
        ASSERT_EQ(AsSet(TwoPartReadings(language.Forms(word, NoDictionaryForms))), expected[Stems])
            << ToUtf8(word);
        ASSERT_EQ(given, expected[GivenForms]) << ToUtf8(word);
        const auto beginnings = FindCompoundsOfWord(language.Data(), {}, word, {});
        TFormArray found;
        for (const auto& form : beginnings) {
            found.Add(form);
        }
        ASSERT_EQ(AsSet(TwoPartReadings(found)), expected[Beginnings]) << ToUtf8(word);
        ExpectRuleOrder(found, insideFirst, word);
        for (auto& [path, readings] : expected) {
            totals[path] += readings.size();
        }
    }
    // Two empty sets are equal, so without a floor the comparisons could pass with hardly any
    // compound found.
    for (const auto path : {Stems, GivenForms, Beginnings}) {
        EXPECT_GT(totals[path], 500U);
    }
}

/// Two-part compounds of words without marks or stem flags, whose every beginning may be a part.
CLanguageFileWriter MakeTwoPartFile()
{
    // None of the rules here joins inside a word, so a compound does not become a part of a longer
    // one.
    CModelWriter model = MakeModel();
    const CCompositeRuleSpec rules[] = {
        {.left = {.values = {u"Noun Singular"}}, .right = {.values = {u"Noun"}}, .joinsInsideWord = false},
        {.left = {.values = {u"Noun", u"Verb"}},
         .right = {.values = {u"Noun"}},
         .linkingLetter = u's',
         .joinsInsideWord = false},
        {.left = {.values = {u"Verb"}},
         .right = {.values = {u"Noun Plural", u"Verb"}},
         .head = TCompoundHead::Left,
         .joinsInsideWord = false},
    };
    for (const CCompositeRuleSpec& rule : rules) {
        model.AddCompositeRule(rule);
    }
    return MakeFile(model, {{u"a", Cat},
                            {u"a", Walk},
                            {u"ab", Sheep},
                            {u"as", Cat},
                            {u"b", Cat},
                            {u"ba", Walk},
                            {u"s", Cat},
                            {u"sab", Cat},
                            {u"bs", Sheep}});
}

// One call that analyses many beginnings together must give for each the same forms as a separate
// analysis of that beginning as a whole word.
TEST(CompoundOracle, PrefixAnalysisIsTheAnalysisOfEachBeginning)
{
    const CCompoundLanguage language(MakeTwoPartFile());
    for (const std::u16string& word : ListWords(6)) {
        Vexo::CArray<int> lengths;
        lengths.SetSize(static_cast<int>(word.size()));
        // The lengths run from 1 to the size of the word, so the group of a length is found at
        // length - 1.
        std::iota(lengths.begin(), lengths.end(), 1);
        const std::vector<TFormArray> groups = language.Prefixes(word, lengths);
        for (const int length : lengths) {
            ASSERT_EQ(Readings(groups[length - 1]), Readings(language.Forms(word.substr(0, length))))
                << ToUtf8(word) << " " << length;
        }
    }
}

// Two languages are compiled from one lexicon and differ only in listsCompoundParts. The automaton
// may narrow the search but must not lose or add a form.
TEST(CompoundOracle, AnAutomatonOfAllFormsChangesNoResult)
{
    TestKit::CLexicon lexicon;
    for (const std::u16string lemma : {u"a", u"ab", u"as", u"bb", u"sab"}) {
        // The lemmas are chosen to collide with the "s" that is both plural ending and linking
        // letter: "as" is a lemma and also the plural of "a".
        lexicon.Add({lemma, lemma, u"PartOfSpeech=Noun|Number=Singular"});
        lexicon.Add({lemma, lemma + u"s", u"PartOfSpeech=Noun|Number=Plural"});
    }
    // The bool picks the folder, 0 without the automaton and 1 with it, so the second language
    // does not overwrite the first. The folders are declared before the language data and
    // therefore outlive it.
    const CTestFolder folders[2];
    const auto open = [&](bool hasAutomaton) {
        TestKit::CCompilerOptions options;
        options.joinsNouns = true;
        options.nounLinkingLetters = u"s";
        options.listsCompoundParts = hasAutomaton;
        const auto path =
            TestKit::WriteLanguage(folders[hasAutomaton].Path(), Languages::English, lexicon, options);
        return Vexo::MakePtr<CLanguageData>(Languages::English, u"", path);
    };
    const auto plain = open(false);
    const auto narrowed = open(true);
    // Without this check the test could compare two languages that both lack the automaton and
    // still pass.
    ASSERT_TRUE(narrowed->HasPart(TLanguageDataPart::StateMachineTrie));
    int total = 0;
    for (const std::u16string& word : ListWords(7)) {
        TFormArray expected;
        TFormArray forms;
        CLanguageMorphoAnalyser::AnalyseText(*plain, word, {}, expected);
        CLanguageMorphoAnalyser::AnalyseText(*narrowed, word, {}, forms);
        ASSERT_THAT(Bracket(forms), testing::UnorderedElementsAreArray(Bracket(expected))) << ToUtf8(word);
        total += forms.Size();
    }
    EXPECT_GT(total, 1000);
}

} // namespace
} // namespace Morphology::AnalysisTest
