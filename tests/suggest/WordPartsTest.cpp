// Which forms may stand for a part of a suggested word, and which chains of parts the composite rules accept
// as one word, on a model small enough to work every case out by hand.
#include "testkit/model/ModelWriter.h"
#include "tests/suggest/Suggestions.h"

namespace Morphology {
namespace {

using namespace testing;
using enum TSuggestFlag;

enum TParadigm { Masculine = 1, Feminine, Name, RareNoun };

/// Without a weight, the forms of "gnu" are marked rare; with one, every inflexion has a weight, 0 but for
/// "gnu".
TestKit::CModelWriter MakeModel(std::optional<int> gnuWeight)
{
    TestKit::CModelWriter model(Ulmar::Languages::English);
    auto& grammar = model.Grammar();
    grammar.AddCategory(u"Number", {u"Singular", u"Plural"});
    grammar.AddCategory(u"Gender", {u"Masculine", u"Feminine"});
    grammar.AddType(u"Noun", {u"Number", u"Gender"});
    const std::optional<int> usual = gnuWeight ? std::optional(0) : std::nullopt;
    const std::vector<TestKit::CInflexionSpec> numbers = {{u"", u"Singular", {}, usual},
                                                          {u"s", u"Plural", {}, usual}};
    model.AddParadigm({.name = u"masculine", .value = u"Noun Masculine", .rules = {{.inflexions = numbers}}});
    model.AddParadigm({.name = u"feminine", .value = u"Noun Feminine", .rules = {{.inflexions = numbers}}});
    model.AddParadigm({.name = u"name",
                       .value = u"Noun Masculine",
                       .rules = {{.inflexions = {{u"", u"Singular", {}, usual}}}}});
    model.AddParadigm(
        {.name = u"rare",
         .value = u"Noun Masculine",
         .rules = {{.inflexions = {{u"", u"Singular", {}, gnuWeight}, {u"z", u"Plural", {}, usual}},
                    .isRare = !gnuWeight}}});
    // Written together, the parts agree in gender, and the right one is the head; with "o" they need not
    // agree, and the left one is the head; with "i" the left part must be feminine, and so is the whole.
    model.AddCompositeRule({.name = u"together",
                            .left = {.values = {u"Noun"}},
                            .right = {.values = {u"Noun"}},
                            .agreement = {u"Gender"}});
    model.AddCompositeRule({.name = u"o",
                            .left = {.values = {u"Noun"}},
                            .right = {.values = {u"Noun"}},
                            .linkingLetter = u'o',
                            .head = TCompoundHead::Left});
    model.AddCompositeRule({.name = u"i",
                            .left = {.values = {u"Noun"}},
                            .right = {.values = {u"Noun"}},
                            .linkingLetter = u'i',
                            .head = TCompoundHead::Left,
                            .value = u"Feminine"});
    return model;
}

CTestLanguage MakeLanguage(std::optional<int> gnuWeight = {})
{
    TestKit::CLanguageFileWriter file(Ulmar::Languages::English);
    file.SetModel(MakeModel(gnuWeight).Build());
    // Of neutral frequency, so that a form weighs what its inflexion does.
    CStemAttributes stem = TestKit::OrdinaryStemAttributes();
    stem.frequency = 0;
    for (const std::u16string_view lemma : {u"cat", u"dog", u"bird", u"bill"}) {
        file.AddLexeme(lemma, Masculine, stem);
    }
    for (const std::u16string_view lemma : {u"cow", u"hen", u"mare"}) {
        file.AddLexeme(lemma, Feminine, stem);
    }
    CStemAttributes linked = stem;
    linked.needsLinkingLetter = true;
    file.AddLexeme(u"yak", Masculine, linked);
    for (const std::u16string_view lemma : {u"Ox", u"Abe", u"Bill"}) {
        file.AddLexeme(lemma, Name, stem);
    }
    file.AddLexeme(u"gnu", RareNoun, stem);
    file.AddLexeme(u"gnat", Masculine, stem);
    return CTestLanguage(file);
}

TEST(SuggestWords, JoinsPartsOnlyAsTheCompositeRulesAllow)
{
    const CTestLanguage language = MakeLanguage();
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"catdog", true},       {u"cowhen", true},      {u"catcow", false},     {u"catscows", false},
        {u"yakdog", false},      {u"dogyak", false},     {u"yakodog", true},     {u"catodog", true},
        {u"cowidog", true},      {u"catidog", false},    {u"henscat", false},    {u"marecowidog", true},
        {u"birdcowidog", false}, {u"cowidogbird", true}, {u"catocowbird", true}, {u"cowocatbird", true},
        {u"cowohenbird", false},
    };
    for (const auto& [word, isAccepted] : cases) {
        const std::string text = Vexo::ToUtf8(word);
        const TOffers offers = Suggest(language, word, NoWordSplits);
        const Matcher<TOffers> offered = Contains(Pair(text, 0));
        EXPECT_THAT(offers, isAccepted ? offered : Not(Contains(Key(text)))) << text;
    }
}

TEST(SuggestWords, AShortCapitalisedFormIsNoPartAndALowerCaseOneNamesThePart)
{
    const CTestLanguage language = MakeLanguage();
    for (const auto& [word, text] :
         {std::pair{u"ox", "Ox"}, std::pair{u"Ox", "Ox"}, std::pair{u"catox", "catOx"}}) {
        EXPECT_THAT(Suggest(language, word), Not(Contains(Key(text)))) << text;
    }
    EXPECT_THAT(Suggest(language, u"abe"), Contains(Key("Abe")));
    EXPECT_THAT(Suggest(language, u"bil"), Contains(Key("bill")));
    EXPECT_THAT(Suggest(language, u"catbill", NoWordSplits), Contains(Pair("catbill", 0)));
}

/// "dog" is marked as a word that may not begin a compound, and so may not begin a word either.
CTestLanguage MakeBoundPartLanguage()
{
    TestKit::CModelWriter model(Ulmar::Languages::English);
    auto& grammar = model.Grammar();
    grammar.AddCategory(u"Number", {u"Singular"});
    grammar.AddCategory(u"Use", {u"Free", u"Bound"});
    grammar.AddType(u"Noun", {u"Number", u"Use"});
    grammar.MarkValues({}, {u"Bound"});
    const std::vector<TestKit::CInflexionSpec> singular = {{u"", u"Singular"}};
    model.AddParadigm({.name = u"free", .value = u"Noun Free", .rules = {{.inflexions = singular}}});
    model.AddParadigm({.name = u"bound", .value = u"Noun Bound", .rules = {{.inflexions = singular}}});
    model.AddCompositeRule(
        {.name = u"together", .left = {.values = {u"Noun"}}, .right = {.values = {u"Noun"}}});

    TestKit::CLanguageFileWriter file(Ulmar::Languages::English);
    file.SetModel(model.Build());
    file.AddLexeme(u"cat", 1, TestKit::OrdinaryStemAttributes());
    file.AddLexeme(u"dog", 2, TestKit::OrdinaryStemAttributes());
    return CTestLanguage(file);
}

TEST(SuggestWords, AWordThatMayNotBeginACompoundEndsOneButBeginsNoWordAfterASpace)
{
    // One request reaches the end of "dog" both after "cat" and after a space, and judges the two apart.
    const CTestLanguage language = MakeBoundPartLanguage();
    const TOffers offers = Suggest(language, u"catdog");
    EXPECT_THAT(offers, Contains(Pair("catdog", 0)));
    EXPECT_THAT(offers, Not(Contains(Key("cat dog"))));
    EXPECT_THAT(Suggest(language, u"dog"), Not(Contains(Key("dog"))));
}

/// The order of "gnat" and "gnu" among the suggestions.
std::vector<std::string> GetGnuOrder(const TOffers& offers)
{
    std::vector<std::string> order;
    for (const auto& [text, price] : offers) {
        if (text == "gnat" || text == "gnu") {
            order.push_back(text);
        }
    }
    return order;
}

TEST(SuggestWords, ACheaperWordOfOnlyRareFormsComesAfterTheOthers)
{
    // Unless it costs next to nothing.
    const CTestLanguage language = MakeLanguage();
    const TOffers offers = Suggest(language, u"gnux");
    const auto priceOf = [&offers](std::string_view text) {
        const auto offer = std::ranges::find(offers, text, &TOffers::value_type::first);
        return offer != offers.end() ? offer->second : -1;
    };
    EXPECT_LT(priceOf("gnu"), priceOf("gnat"));
    EXPECT_THAT(GetGnuOrder(offers), ElementsAre("gnat", "gnu"));
    EXPECT_THAT(Suggest(language, u"gnux", {}, 1), ElementsAre(Key("gnat")));
    EXPECT_THAT(GetGnuOrder(Suggest(language, u"gnu")), ElementsAre("gnu", "gnat"));

    // With weights, a form is rare below 5e-9: about a log quality of -29.4, or -30,118 compact units.
    EXPECT_THAT(GetGnuOrder(Suggest(MakeLanguage(-31'000), u"gnux")), ElementsAre("gnat", "gnu"));
    EXPECT_THAT(GetGnuOrder(Suggest(MakeLanguage(-29'000), u"gnux")), ElementsAre("gnu", "gnat"));
}

} // namespace
} // namespace Morphology
