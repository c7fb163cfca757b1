/*
 * Parses tables given as text and checks how rows become lexemes, and which rows are refused with
 * which message. Each row has a lemma, a form, the grammemes and perhaps a count, with tabs
 * between them.
 */
#include "testkit/compiler/Lexicon.h"

#include <gmock/gmock.h>

namespace TestKit {
namespace {

TEST(Lexicon, GroupsScatteredRowsByLemmaAndPartOfSpeech)
{
    // The text opens with a byte order mark, mixes line endings, has a blank line and ends without
    // a newline. The row whose lemma is "#" must not be taken for a comment.
    const CLexicon lexicon = CLexicon::Parse("\xEF\xBB\xBF# A comment\n"
                                             "walk\twalk\tPartOfSpeech=Noun|Number=Singular\r\n"
                                             "walk\twalk\tPartOfSpeech=Verb\t7\n"
                                             "\n"
                                             "#\t#\tNumber=Singular|PartOfSpeech=Noun\n"
                                             "walk\twalks\tPartOfSpeech=Noun|Number=Plural");
    ASSERT_EQ(lexicon.GetLexemes().size(), 3);
    const CLexicon::CLexeme& noun = lexicon.GetLexemes()[0];
    // The first and the last row meet in one lexeme, although a verb with the same lemma stands
    // between them.
    ASSERT_EQ(noun.forms.size(), 2);
    EXPECT_TRUE(lexicon.GetText(noun.forms[1]) == u"walks");
    EXPECT_TRUE(lexicon.GetNames(lexicon.GetValues()[noun.forms[1].valueId]) == u"Noun Plural");
    EXPECT_EQ(lexicon.GetLexemes()[1].forms[0].count, 7);
    // The order of the grammemes doesn't matter: "Number=Singular|PartOfSpeech=Noun" gets the id
    // of the first row's value.
    EXPECT_EQ(lexicon.GetLexemes()[2].forms[0].valueId, noun.forms[0].valueId);
}

TEST(Lexicon, RefusesABadRowAndNamesItsLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"cat\tcats", "a row is"},
        {"cat\tcats\tPartOfSpeech=Noun\t1\t2", "a row is"},
        {"cat\t\tPartOfSpeech=Noun", "empty"},
        {"cat\tca\xFF\tPartOfSpeech=Noun", "UTF-8"},
        {"cat\tca\x01\tPartOfSpeech=Noun", "control"},
        {"cat\tcats\tPartOfSpeech=Noun\t-1", "not a count"},
        {"cat\tcats\tPartOfSpeech=Noun\t3x", "not a count"},
        {"cat\tcats\tNoun", "Category=Grammeme"},
        {"cat\tcats\tPartOfSpeech=Proper noun", "Category=Grammeme"},
        {"cat\tcats\tNumber=Plural", "no PartOfSpeech"},
        {"cat\tcats\tPartOfSpeech=Noun|Number=Plural|Number=Dual", "twice"},
        {"cat\tcats\tPartOfSpeech=Noun|Case=Singular", "two categories"},
        {"cat\tcats\tPartOfSpeech=Noun|Case=Undefined", "reserved"},
    };
    for (const auto& [row, reason] : cases) {
        EXPECT_THAT([&] { CLexicon::Parse("cat\tcat\tPartOfSpeech=Noun|Number=Singular\n\n" + row); },
                    testing::ThrowsMessage<CLexiconError>(
                        testing::AllOf(testing::StartsWith("line 3: "), testing::HasSubstr(reason))))
            << row;
    }
}

} // namespace
} // namespace TestKit
