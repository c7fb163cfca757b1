#include "testkit/model/ModelBlobWriter.h"
#include "tests/grammar/SampleGrammar.h"

// The sanitizers bring their own allocator, which cannot be watched in this way.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

using namespace Morphology;

namespace {

thread_local int allocationCount = 0;

} // namespace

extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept
{
    allocationCount++;
    return __libc_malloc(size);
}

TEST(GrammarValue, MergingAndFilteringAllocateNothing)
{
    const CBuiltGrammar grammar(SampleGrammar());
    CGrammarValue value = grammar.Value(u"Plural");
    const CPackedGrammarValue noun = grammar.Packed(u"Noun Genitive");
    const TestKit::TBytes list = TestKit::EncodeArray(grammar.writer.Values({u"Verb", u"Noun Plural"}));
    const auto filters = ReadArray<CPackedGrammarValue>(TestKit::MakeModelView(list));

    const int before = allocationCount;
    value.Merge(noun);
    const bool matches =
        value.IsCompatible(noun) && value.MatchesExactly(noun) && value.MatchesAnyExactly(filters);
    const int after = allocationCount;

    EXPECT_TRUE(matches);
    EXPECT_GT(before, 0) << "allocations are not being counted";
    EXPECT_EQ(after, before);
}

#endif
