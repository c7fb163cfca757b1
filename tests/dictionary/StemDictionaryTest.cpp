/*
 * Follows stems from unsorted input to a finished dictionary and back. A source buffer sorts them
 * into streams, which can be merged and subtracted; the composer writes a sorted stream into a
 * file, and the dictionary read from it hands stems one by one to a processor. All of this rests
 * on the stem order, which has its own test here. Other tests fix the stored bytes, the limits on
 * attributes, the lifetime of the dictionary behind a kept stem and the response to damage.
 */
#include "dictionary/KeptStem.h"
#include "dictionary/building/SourceBuffer.h"
#include "language/file/KyzFileComposer.h"
#include "language/file/MappedKyzFile.h"
#include "tests/support/CompiledDictionary.h"
#include "tests/support/Errors.h"
#include "tests/support/TemporaryFolder.h"

#include <set>

namespace Morphology {
namespace {

using TStems = std::vector<CStem>;

struct CStemRecorder final : IStemProcessor {
    TStems stems;
    size_t limit = SIZE_MAX;

    bool ProcessStem(const CStem& stem) override
    {
        stems.push_back(stem);
        // The stem that reaches the limit is kept before the walk is told to stop, so a limit of 1
        // records exactly one stem.
        return stems.size() < limit;
    }
};

TStems ReadStems(const CStemDictionary& dictionary)
{
    CStemRecorder recorder;
    // With no limit set, the walk must report that it ran to its end.
    EXPECT_TRUE(EnumerateDictionaryStems(dictionary, recorder));
    return recorder.stems;
}

// Leaves out the link to the dictionary, which the stems read back have and the expected ones
// lack.
void ExpectSameStems(const TStems& actual, const TStems& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); i++) {
        ASSERT_EQ(actual[i].text.View(), expected[i].text.View()) << i;
        ASSERT_EQ(actual[i].attributes, expected[i].attributes) << i;
    }
}

/// Sorted, and no two equal.
TStems RandomStems(std::mt19937& random, int count)
{
    const auto below = [&random](int limit) { return static_cast<uint16_t>(random() % limit); };
    std::set<CStem, decltype(&IsEarlierStem)> stems(IsEarlierStem);
    // The set refuses a stem equal to one it has, so the loop goes on until enough different ones
    // exist.
    while (std::ssize(stems) < count) {
        CStem stem;
        stem.text = RandomText(random, u"abc\u044F", 0, below(10) == 0 ? 30 : 7);
        CStemAttributes& attributes = stem.attributes;
        attributes.inflexionSetId = below(3);
        attributes.paradigmId = below(CStemAttributes::NoParadigm + 1);
        // Only these values survive storing unchanged; any other would come back as its nearest
        // class and break the comparison.
        attributes.confidence = std::array{200, 100, 70, 50, 30, 10, 0}[below(7)];
        attributes.canBeLeftPart = below(2) == 0;
        attributes.canBeRightPart = below(2) == 0;
        attributes.needsLinkingLetter = below(2) == 0;
        attributes.isSuggestible = below(2) == 0;
        attributes.SetKind(static_cast<TCaseMode>(below(4)), {{below(4), 0, below(2)}});
        // Half of the stems get zero for certain, which exercises records with and without the
        // optional parts. The ranges reach the highest indexes that storage accepts, 255 and 63.
        attributes.ruleIndex = below(2) * below(256);
        attributes.subIndex = below(2) * below(64);
        attributes.stemValue = random();
        attributes.frequency =
            static_cast<int16_t>(below(2) == 0 ? CStemAttributes::NoFrequency : -below(99));
        attributes.grammarValue = {below(3), below(2)};
        stems.insert(stem);
    }
    return {stems.begin(), stems.end()};
}

/// One stem for each letter.
Vexo::CPtr<CSortedStream> StreamOf(std::u16string_view letters, TDuplicates duplicates = TDuplicates::Keep)
{
    TStems stems(letters.size());
    std::vector<const CStem*> pointers;
    for (CStem& stem : stems) {
        // The number of pointers so far serves as the index of the current stem. The vector has
        // its full size from the start, so the pointers stay valid until the stream is written.
        stem.text += letters[pointers.size()];
        pointers.push_back(&stem);
    }
    auto stream = Vexo::MakePtr<CSortedStream>();
    stream->WriteSorted(pointers, duplicates);
    return stream;
}

// Reads on from the current position without rewinding, so a second call on the same stream would
// give nothing.
std::u16string LettersOf(CSortedStream& stream)
{
    std::u16string letters;
    for (CStem stem; stream.ReadNext(stem);) {
        letters += stem.text;
    }
    return letters;
}

TEST(StemDictionary, HasTheseBytes)
{
    const CStemAttributes full{.inflexionSetId = 3,
                               .paradigmId = 4,
                               .confidence = 100,
                               .canBeLeftPart = false,
                               .needsLinkingLetter = true,
                               .isSuggestible = false,
                               .caseMode = TCaseMode::Explicit,
                               .caseMask = {{5, 0, 1}},
                               .subIndex = 5,
                               .stemValue = 0x20001,
                               .frequency = 0,
                               .grammarValue = {8, 9}};
    // The tree has its own header and counts its offsets from its own start at byte 12. Its leaf
    // entries 0, 9 and 18 are where the attribute records start, in units: a full record takes
    // nine units, a default one six. The equal stems keep separate records but share one grammar
    // value and one case mask in the tables at the end.
    const TStems stems{{u"a", full}, {u"a", full}, {u"a", {}}};
    // clang-format off
    const TestKit::TBytes bytes = Units({
        12, 0, 48, 0, 3, 0,
        16, 0, 24, 0, 1, 'a', 0, 0, 5, 0, 0, 0xC000, 0, 0, 9, 0, 18, 0x4000,
        56, 0, 64, 0,
        1, 2, 3, 4, 0xAE1C, 0, 0x0500, 0, 0,
        1, 2, 3, 4, 0xAE1C, 0, 0x0500, 0, 0,
        0, 0, 0xFFFF, 0x7FFF, 0x1060, 0,
        8, 0, 9, 0,
        5, 0, 0, 0, 1, 0});
    // clang-format on
    EXPECT_EQ(CompileStems(stems), bytes);
    ExpectSameStems(ReadStems(CStemDictionary(DictionaryBytes(bytes))), stems);
}

TEST(StemDictionary, KeepsTheNearestConfidenceClass)
{
    // A value halfway between two classes goes up: 85 lies between 70 and 100, and 5 between 0 and
    // 10. Values outside the range take the nearest end, and their distance to a class must not
    // overflow.
    const std::pair<int, int> cases[] = {{85, 100}, {84, 70}, {5, 10}, {INT32_MIN, 0}, {INT32_MAX, 200}};
    for (const auto& [confidence, kept] : cases) {
        CStem stem;
        stem.attributes.confidence = confidence;
        EXPECT_EQ(ReadStems(CCompiled<CStemDictionary>(CompileStems({stem})).view)[0].attributes.confidence,
                  kept);
    }
}

TEST(StemDictionary, RefusesAttributesThatDoNotFit)
{
    CStemAttributesStorage storage;
    CStemAttributes attributes;
    attributes.ruleIndex = 256;
    EXPECT_INTERNAL_ERROR(storage.Add(attributes));
    attributes.ruleIndex = 0;
    attributes.subIndex = 64;
    EXPECT_INTERNAL_ERROR(storage.Add(attributes));
    attributes.subIndex = 0;
    // Adds 65,536 different grammar values, as many as storage can hold. The loop leaves word0 at
    // 65,537, a new value, so the next Add must fail.
    for (attributes.grammarValue.word0 = 1; attributes.grammarValue.word0 <= 65536;
         attributes.grammarValue.word0++) {
        storage.Add(attributes);
    }
    EXPECT_INTERNAL_ERROR(storage.Add(attributes));
}

TEST(Stem, OrderWeighsTheAttributesInTurn)
{
    // Each change outweighs all those before it.
    void (*const changes[])(CStem&) = {
        [](CStem& stem) { stem.attributes.stemValue = UINT32_MAX; },
        [](CStem& stem) { stem.attributes.subIndex = 1; },
        [](CStem& stem) { stem.attributes.ruleIndex = 1; },
        [](CStem& stem) { stem.attributes.grammarValue = {0, UINT32_MAX}; },
        [](CStem& stem) { stem.attributes.grammarValue = {1, 0}; },
        [](CStem& stem) { stem.attributes.paradigmId = 1; },
        [](CStem& stem) { stem.attributes.needsLinkingLetter = true; },
        [](CStem& stem) { stem.attributes.isSuggestible = true; },
        [](CStem& stem) { stem.attributes.caseMode = TCaseMode::FirstUpper; },
        [](CStem& stem) { stem.attributes.confidence = 1; },
        [](CStem& stem) { stem.attributes.inflexionSetId = 1; },
        [](CStem& stem) { stem.text = u"a"; },
    };
    CStem lowest;
    // The defaults of both ids are high, so they start at zero to let a change to 1 move the stem
    // later.
    lowest.attributes.inflexionSetId = lowest.attributes.paradigmId = 0;
    lowest.attributes.isSuggestible = false;
    CStem earlier = lowest;
    // Before each round, earlier holds all previous changes together and later only the new one.
    // In the second round a subIndex of 1 must beat the largest stemValue.
    for (const auto change : changes) {
        CStem later = lowest;
        change(later);
        EXPECT_LT(CStem::Compare(earlier, later), 0);
        EXPECT_GT(CStem::Compare(later, earlier), 0);
        change(earlier);
    }
    // These three attributes take no part in the order, so stems that differ only in them compare
    // as equal.
    CStem alike = lowest;
    alike.attributes.canBeLeftPart = alike.attributes.canBeRightPart = false;
    alike.attributes.frequency = 1;
    EXPECT_EQ(CStem::Compare(lowest, alike), 0);

    // Masks go by their bytes.
    lowest.attributes.SetKind(TCaseMode::Explicit, {{0x100, 0, 0}});
    alike.attributes.SetKind(TCaseMode::Explicit, {{0x001, 0, 0}});
    // On a little-endian machine 0x100 is stored as 00 01 and 0x001 as 01 00, so the larger number
    // comes first.
    EXPECT_LT(CStem::Compare(lowest, alike), 0);
}

TEST(StemDictionary, RandomStemsComeBackSortedThroughManyRuns)
{
    const CTestFolder folder;
    std::mt19937 random(3);
    const TStems sorted = RandomStems(random, 3000);
    TStems input = sorted;
    // The 500 repeated stems must be dropped, even where two equal ones end up in different runs.
    input.insert(input.end(), sorted.begin(), sorted.begin() + 500);
    std::shuffle(input.begin(), input.end(), random);

    CSourceBuffer buffer(TDuplicates::Drop, 40000);
    for (const CStem& stem : input) {
        buffer.Add(stem);
    }
    Vexo::CMemoryFile composed;
    ComposeStemDictionaryFile(Ulmar::Languages::English, composed, *buffer.Finish());
    // The first Finish empties the buffer, so a second gives an empty stream.
    EXPECT_EQ(LettersOf(*buffer.Finish()), u"");

    CMappedKyzFile file;
    file.Open(folder.Write(u"stems.kyz", composed.Bytes()), TKyzOpenMode::Full);
    const CStemDictionary& dictionary = *file.GetStemDictionary(TLanguageDataPart::MainDictionary);
    const TStems stems = ReadStems(dictionary);
    ExpectSameStems(stems, sorted);
    EXPECT_EQ(stems.front().GetDictionaryKind(), TDictionaryKind::Main);
    for (size_t limit = 1; limit < 200; limit += 7) {
        CStemRecorder recorder;
        recorder.limit = limit;
        // An enumeration cut short reports false and must not call the processor again after it
        // has refused.
        EXPECT_FALSE(EnumerateDictionaryStems(dictionary, recorder));
        EXPECT_EQ(recorder.stems.size(), limit);
    }
}

TEST(SortedStream, OnlyALargeStreamHasAFileAndLeavesNone)
{
    const CTestFolder folder;
    // Sends temporary files to the test's own folder, where they can be counted.
    setenv("TMPDIR", Vexo::ToUtf8(folder.Path()).c_str(), 1);
    std::u16string letters;
    // Gives 39,999 ascending letters, all below the surrogate range, so each is a valid stem text
    // of its own.
    for (char16_t letter = 1; letter < 40000; letter++) {
        letters += letter;
    }
    auto stream = StreamOf(u"abc");
    EXPECT_EQ(folder.CountEntries(), 0);
    stream = StreamOf(letters);
    EXPECT_EQ(folder.CountEntries(), 1);
    EXPECT_TRUE(LettersOf(*stream) == letters);
    // Releasing the stream must delete its file.
    stream = nullptr;
    EXPECT_EQ(folder.CountEntries(), 0);
    // The folder goes away with this test, so later streams must not be sent there.
    unsetenv("TMPDIR");
}

TEST(SortedStream, MergesAndSubtracts)
{
    // Where both streams have a stem, a merge takes the second stream's copies in place of the
    // first's: "aab" and "ab" give "ab", while "aabz" and "bb" keep both b's. A difference drops
    // all copies of a stem found in the second.
    const std::array<std::u16string_view, 4> cases[] = {
        // first, second, merged, difference
        {u"ace", u"bcdf", u"abcdef", u"ae"}, {u"aabz", u"bb", u"aabbz", u"aaz"},
        {u"aab", u"ab", u"ab", u""},         {u"", u"ab", u"ab", u""},
        {u"ab", u"", u"ab", u"ab"},
    };
    CSortedStream result;
    for (const auto& [firstLetters, secondLetters, merged, difference] : cases) {
        const auto first = StreamOf(firstLetters);
        const auto second = StreamOf(secondLetters);
        result.Merge(*first, *second);
        EXPECT_EQ(LettersOf(result), merged);

        // The merge has read both streams to their end.
        first->Rewind();
        second->Rewind();
        result.OpenForWriting();
        // The result tells whether anything was removed, so it is false for an empty first stream.
        EXPECT_EQ(result.Subtract(*first, *second), difference != firstLetters);
        first->Rewind();
        // Subtract and CopyFrom both append to an open stream. For the first case that gives "ae"
        // followed by "ace", which is out of order and still accepted.
        result.CopyFrom(*first);
        result.OpenForReading();
        EXPECT_EQ(LettersOf(result), std::u16string(difference).append(firstLetters));
    }
    EXPECT_EQ(LettersOf(*StreamOf(u"xxy", TDuplicates::Drop)), u"xy");
    // Writing checks the order, and a stream that was never written cannot be read.
    EXPECT_INTERNAL_ERROR(StreamOf(u"ba"));
    EXPECT_INTERNAL_ERROR(LettersOf(*Vexo::MakePtr<CSortedStream>()));
}

TEST(KeptStem, KeepsTheOwnerOfItsDictionaryAlive)
{
    struct COwner : Vexo::IObject {
        // The bytes are declared before the dictionary because members are initialised in that
        // order and the dictionary is built over them.
        TestKit::TBytes bytes = CompileStems({{u"cat", {}}});
        CStemDictionary dictionary{DictionaryBytes(bytes), this};
    };
    auto owner = Vexo::MakePtr<COwner>();
    const CStem found = ReadStems(owner->dictionary).front();
    // A plain stem only points at its dictionary and does not count as an owner; the kept one adds
    // the second reference.
    EXPECT_EQ(owner->RefCount(), 1);
    const CKeptStem kept(found);
    // Stops the test here if no reference was taken, since the lines below would then use freed
    // memory.
    ASSERT_EQ(owner->RefCount(), 2);
    owner.Reset();
    EXPECT_EQ(kept->dictionary->GetTree().Find(u"cat").Size(), 1);
}

TEST(StemDictionary, DamageGivesStemsOrTheFileError)
{
    std::mt19937 random(4);
    // A damaged copy may still give stems, and they need not be the original ones. Looking each of
    // them up also takes the exact search through the damaged tree, not just the walk.
    const int refused = CountRefusedDamage(CompileStems(RandomStems(random, 40)), [](const CByteView& bytes) {
        const CStemDictionary dictionary(bytes);
        for (const CStem& stem : ReadStems(dictionary)) {
            dictionary.GetTree().Find(stem.text);
        }
    });
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace Morphology
