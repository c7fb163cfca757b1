/*
 * Checks which words a paradigm's template accepts, which endings it lists, and how bad ids and
 * oversized groups are refused. A test hands CRuleBench a callback that writes templates; the
 * constructor runs it while building the model and stores the returned id in the paradigm. The
 * test then reads that id back with GetTemplateId and passes it to the model, or asks the paradigm
 * directly. Words with Arabic marks are written in shorthand and go through Marked first.
 */
#include "base/Identifiers.h"
#include "tests/model/RuleBench.h"
#include "tests/support/Errors.h"
#include "vexo/UnicodeSet.h"

namespace Morphology {
namespace {

using TestKit::CTemplateWriter;
namespace Languages = Ulmar::Languages;

/// Affixes, whole words and a diacritic template, in this order.
uint16_t AddMixedGroup(CTemplateWriter& templates)
{
    // In matching, U+FFFD takes the place of one letter: with it "r" covers the "re" of "reng",
    // and "g" covers "go" but not "got".
    return templates.AddGroup({
        templates.AddAffixTemplate({u"un", u"r\uFFFD"}, {u"ed", u"ted", u"ng", u"red"}),
        templates.AddWordTemplate({u"g\uFFFD", u"x"}),
        templates.AddDiacriticTemplate(Marked(u"a4 <ed|ar>")),
    });
}

TEST(Template, MatchesAffixesWholeWordsAndShapes)
{
    // A prefix and a suffix may not share letters: "ung" starts with "un" and ends with "ng", but
    // both would need the same "n". "untie" has the prefix alone, and "X" shows that case counts.
    // "K5ar" has the shape of "K4ar" with the wrong mark.
    const CRuleBench bench({}, Languages::Farsi, AddMixedGroup);
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"untied", true}, {u"using", false}, {u"untie", false}, {u"reng", true},
        {u"ung", false},   {u"u", false},     {u"go", true},     {u"got", false},
        {u"X", false},     {u"x", true},      {u"K4ar", true},   {u"K5ar", false},
    };
    for (const auto& [word, matches] : cases) {
        EXPECT_EQ(bench.GetModel().MatchesTemplate(Marked(word), bench.GetParadigm().GetTemplateId()),
                  matches)
            << Vexo::ToUtf8(word);
    }
}

TEST(Template, AShorterPrefixLeavesRoomWhereALongerOneDidNot)
{
    // "und" and "do" need five letters and "undo" has four, so the match must go on to "un" after
    // the longer prefix fails.
    const CRuleBench bench({}, Ulmar::Languages::English, [](TestKit::CTemplateWriter& templates) {
        return templates.AddAffixTemplate({u"und", u"un"}, {u"do"});
    });
    EXPECT_TRUE(bench.GetModel().MatchesTemplate(u"undo", bench.GetParadigm().GetTemplateId()));
}

TEST(Template, AMarkerCountsOnlyInItsOwnLanguages)
{
    const std::tuple<TLanguageId, std::u16string_view, bool> cases[] = {
        {Languages::Arabic, u"(ar)", true},
        {Languages::Georgian, u"(ge)", true},
        {Languages::Georgian, u"(ar)", false},
        {Languages::English, u"(ar)", false},
    };
    for (const auto& [language, marker, counts] : cases) {
        const CRuleBench bench({}, language, [marker = marker](CTemplateWriter& templates) {
            return templates.AddDiacriticTemplate(u"ab", marker);
        });
        const uint16_t id = bench.GetParadigm().GetTemplateId();
        // Where the marker counts, the letters of "ab" are places for other letters, so "KT" fits.
        // The word spelt as the marker and "ab" matches in either case.
        EXPECT_EQ(bench.GetModel().MatchesTemplate(u"KT", id), counts);
        EXPECT_TRUE(bench.GetModel().MatchesTemplate(Vexo::Concat({marker, u"ab"}), id));
    }
}

TEST(Template, SpecialAndBadIds)
{
    const CRuleBench bench({}, Languages::Arabic,
                           [](CTemplateWriter& templates) { return templates.AddDiacriticTemplate(u"["); });
    const CMorphologicalLanguageModel& model = bench.GetModel();
    // The empty word fits the template for every word, but asking about it with NoWordTemplateId
    // is an internal error, not a plain false.
    EXPECT_TRUE(model.MatchesTemplate(u"", AnyWordTemplateId));
    EXPECT_FALSE(model.MatchesTemplate(u"a", CTemplateWriter::NoWordTemplateId));
    EXPECT_INTERNAL_ERROR(model.MatchesTemplate(u"", CTemplateWriter::NoWordTemplateId));
    EXPECT_CHECK_ERROR(model.MatchesTemplate(u"a", InvalidTemplateId), ERR_LC_INVALID_MODEL_FILE);
    // The diacritic template "[" does not parse.
    EXPECT_CHECK_ERROR(model.MatchesTemplate(u"a", bench.GetParadigm().GetTemplateId()),
                       ERR_LC_INVALID_MODEL_FILE);
    CWordList endings;
    EXPECT_CHECK_ERROR(model.GetTemplates().GetEndings(bench.GetParadigm().GetTemplateId(), 1, endings),
                       ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(CGTemplatesList(model, InvalidTemplatesListId), ERR_LC_INVALID_MODEL_FILE);
    // The callback wrote a single template and no group, so both 100 and the group id in the next
    // line point past what the model holds.
    EXPECT_CHECK_ERROR(model.MatchesTemplate(u"a", 100), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(model.MatchesTemplate(u"a", FirstTemplateGroupId + 100), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(CGTemplatesList(model, 100)[0], ERR_LC_INVALID_MODEL_FILE);
}

TEST(Template, AGroupThatRepeatsALongListTooOftenIsDamage)
{
    // Each copy of the template costs 2,049 comparisons, 1,024 suffixes and 1,025 more for its one prefix:
    // 127 copies are within bounds, 128 are not.
    for (const int copies : {127, 128}) {
        // The copies make 127 * 2,049 = 260,223 comparisons or 128 * 2,049 = 262,272, so the limit
        // lies between the two. A repeated id counts again each time.
        const CRuleBench bench({}, Languages::English, [copies](CTemplateWriter& templates) {
            CTemplateWriter::TStrings suffixes;
            for (int index = 0; index < 1024; index++) {
                const std::string digits = std::to_string(index);
                suffixes.push_back(u"x" + std::u16string(digits.begin(), digits.end()));
            }
            const uint16_t id = templates.AddAffixTemplate({u""}, suffixes);
            return templates.AddGroup(std::vector<uint16_t>(copies, id));
        });
        const CMorphologicalLanguageModel& model = bench.GetModel();
        const uint16_t id = bench.GetParadigm().GetTemplateId();
        if (copies == 127) {
            // "x1023" is the last suffix, so the whole list is within reach; "ax" lacks the digits
            // that every suffix has.
            EXPECT_TRUE(model.MatchesTemplate(u"ax1023", id));
            EXPECT_FALSE(model.MatchesTemplate(u"ax", id));
        } else {
            // The first copy already fits this word, yet the group must be refused: the outcome
            // may not depend on how early a match turns up.
            EXPECT_CHECK_ERROR(model.MatchesTemplate(u"ax1023", id), ERR_LC_INVALID_MODEL_FILE);
            EXPECT_CHECK_ERROR(CGTemplatesList::Matches(bench.GetParadigm(), u"x1"),
                               ERR_LC_INVALID_MODEL_FILE);
        }
    }
}

TEST(Template, EndingsKeepTheirOrderAndOnlySpeltOnesAreAllDistinct)
{
    const CRuleBench bench({}, Languages::Arabic, AddMixedGroup);
    // Of the suffixes, only equal neighbours merge: "ed", "ted", "ng", "red" end in d, d, g, d and
    // give "d,g,d". The "d" of the diacritic template is dropped because the list has it already,
    // which leaves "r". Entries shorter than the length asked for give nothing.
    const std::pair<int, std::string> cases[] = {
        {1, "d,g,d,\uFFFD,x,r"},
        {2, "ed,ng,ed,g\uFFFD,ar"},
        {3, "ted,red,4ed,4ar"},
    };
    CWordList endings;
    for (const auto& [length, expected] : cases) {
        bench.GetParadigm().GetTemplateEndings(length, endings);
        EXPECT_EQ(Listed(endings), expected);
    }
    // The list still holds the endings of length 3 here, so the call must replace its contents.
    // Length 0 gives one empty ending, while a length that no entry reaches gives no endings at
    // all.
    bench.GetParadigm().GetTemplateEndings(0, endings);
    EXPECT_TRUE(endings == CWordList{u""});
    bench.GetParadigm().GetTemplateEndings(4, endings);
    EXPECT_TRUE(endings.IsEmpty());
    CRuleBench({}).GetParadigm().GetTemplateEndings(1, endings);
    EXPECT_TRUE(endings.IsEmpty());
}

TEST(Template, AParadigmKnowsItsSuffixesAndWordsLetterForLetter)
{
    const CRuleBench bench({}, Languages::English, AddMixedGroup);
    // Here U+FFFD is an ordinary character, so "go" is not listed although the template matches
    // it. Prefixes such as "un" and mere tails such as "d" do not count either.
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"ted", true}, {u"x", true}, {u"un", false}, {u"go", false}, {u"d", false}, {u"", false},
    };
    for (const auto& [word, isListed] : cases) {
        EXPECT_EQ(CGTemplatesList::Matches(bench.GetParadigm(), word), isListed) << Vexo::ToUtf8(word);
    }
    EXPECT_FALSE(CGTemplatesList::Matches(CRuleBench({}).GetParadigm(), u""));
}

TEST(Template, ListsGiveTheirLetters)
{
    uint16_t severalId = 0;
    uint16_t blankId = 0;
    // The callback runs inside the constructor, so both ids are set before the lists below are
    // opened with them.
    const CRuleBench bench({}, Languages::English, [&](CTemplateWriter& templates) {
        severalId = templates.AddList({u"ab", u"cd", u""});
        blankId = templates.AddList({u""});
        return AnyWordTemplateId;
    });
    const CGTemplatesList several(bench.GetModel(), severalId);
    const CGTemplatesList blank(bench.GetModel(), blankId);

    Vexo::CUnicodeSet letters;
    // The answer is false when the list has no letter to give; the empty string beside "ab" and
    // "cd" does not make it false.
    EXPECT_FALSE(blank.CollectLetters(letters));
    EXPECT_TRUE(several.CollectFirstLetters(letters));
    EXPECT_TRUE(letters == Vexo::CUnicodeSet(u"ac"));
    EXPECT_TRUE(several.CollectLetters(letters));
    EXPECT_TRUE(letters == Vexo::CUnicodeSet(u"abcd"));
    // The blank list has one string, at index 0, so index 1 is just past its end.
    EXPECT_INTERNAL_ERROR(blank[1]);
}

} // namespace
} // namespace Morphology
