/*
 * Checks that merging and matching grammar values stay off the heap, where the build can count
 * allocations.
 */
#include "testkit/model/ModelBlobWriter.h"
#include "tests/grammar/SampleGrammar.h"
#include "tests/support/AllocationCounter.h"

#ifdef CAN_COUNT_ALLOCATIONS

using namespace Morphology;

TEST(GrammarValue, MergingAndFilteringAllocateNothing)
{
    const CBuiltGrammar grammar(SampleGrammar());
    CGrammarValue value = grammar.Value(u"Plural");
    const CPackedGrammarValue noun = grammar.Packed(u"Noun Genitive");
    const TestKit::TBytes list = TestKit::EncodeArray(grammar.writer.Values({u"Verb", u"Noun Plural"}));
    const auto filters = ReadArray<CPackedGrammarValue>(TestKit::MakeModelView(list));

    // The values and filters are prepared outside, so only this work is counted. After the merge
    // the value is Noun Plural Genitive: the filter "Verb" fails and "Noun Plural" matches.
    const auto mergeAndFilter = [&] {
        value.Merge(noun);
        EXPECT_TRUE(value.IsCompatible(noun) && value.MatchesExactly(noun) &&
                    value.MatchesAnyExactly(filters));
    };
    EXPECT_EQ(CountAllocations(mergeAndFilter), 0);
}

#endif
