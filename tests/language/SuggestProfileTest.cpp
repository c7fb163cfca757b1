/*
 * Checks the stored form of a suggest profile from both sides: hand-written bytes are loaded and
 * queried, and a filled profile is saved, loaded again and compared. Without replacements, the
 * bytes are 31 penalties, the two counts and the letter pairs. Load is the way in for all tests,
 * and a bad count makes it raise an error.
 */
#include "language/file/SuggestProfile.h"

#include "testkit/ByteWriter.h"
#include "tests/support/Errors.h"
#include "vexo/io/archive/ArchiveToBytes.h"

using namespace Morphology;

namespace {

CSuggestProfile Load(const TestKit::TBytes& bytes)
{
    Vexo::CMemoryFile file(bytes);
    Vexo::CArchive archive(file, Vexo::TArchiveDirection::Loading);
    CSuggestProfile profile;
    profile.Serialize(archive);
    return profile;
}

TestKit::CByteWriter PenaltiesEqualToTheirIndexes()
{
    TestKit::CByteWriter bytes;
    // A penalty's value tells its position, so a read that slips by one number shows: the last
    // penalty, TwoHardSubstitutions, must be 30.
    for (int i = 0; i < 31; i++) {
        bytes.Append<int32_t>(i);
    }
    return bytes;
}

} // namespace

TEST(SuggestProfile, ReadsHandWrittenBytesAndKeepsTheLaterOfTwoEqualPairs)
{
    auto bytes = PenaltiesEqualToTheirIndexes();
    bytes.Append<int32_t>(0).Append<int32_t>(3);
    bytes.AppendText(u"ab").Append<int32_t>(7).AppendText(u"ab").Append<int32_t>(-9);
    bytes.AppendText(u"yx").Append<int32_t>(5);
    const CSuggestProfile profile = Load(bytes.Bytes());
    EXPECT_EQ(profile.GetPenalty(TSuggestPenalty::DeleteOther), 13);
    EXPECT_EQ(profile.GetPenalty(TSuggestPenalty::TwoHardSubstitutions), 30);
    EXPECT_EQ(profile.FindLetterPairPenalty(u'b', u'a'), -9);
    EXPECT_EQ(profile.FindLetterPairPenalty(u'a', u'c'), std::nullopt);
    // Written larger letter first, and found either way.
    EXPECT_EQ(profile.FindLetterPairPenalty(u'x', u'y'), 5);
    EXPECT_EQ(profile.FindLetterPairPenalty(u'y', u'x'), 5);
}

TEST(SuggestProfile, SurvivesAnArchiveWithItsPairsInOrder)
{
    CSuggestProfile profile;
    profile.SetPenalty(TSuggestPenalty::Umlaut, 1);
    // 40000 does not fit a signed 16-bit number, and the next replacement is empty on both sides.
    // Both must come back unchanged.
    profile.AddReplacement({u"ough", u"uff", 40000});
    profile.AddReplacement({u"", u"", 0});
    profile.SetLetterPairPenalty(u'z', u's', 3);
    profile.SetLetterPairPenalty(u'c', u'k', 2);

    const auto bytes = Vexo::ArchiveToBytes([&](Vexo::CArchive& archive) { profile.Serialize(archive); });
    EXPECT_TRUE(Load(bytes) == profile);

    // The pairs were set as z-s and then c-k, but are written with the smaller letter first and in
    // ascending order.
    TestKit::CByteWriter pairs;
    pairs.AppendText(u"ck").Append<int32_t>(2).AppendText(u"sz").Append<int32_t>(3);
    EXPECT_EQ(TestKit::TBytes(bytes.end() - pairs.Size(), bytes.end()), pairs.Bytes());
}

TEST(SuggestProfile, RefusesACountThatCannotBeRight)
{
    // The last case promises one pair where the bytes already end.
    for (const auto& [replacements, pairs] : {std::pair(-1, 0), {0, -1}, {INT32_MAX, 0}, {0, 1}}) {
        auto bytes = PenaltiesEqualToTheirIndexes();
        bytes.Append<int32_t>(replacements).Append<int32_t>(pairs);
        EXPECT_CHECK_ERROR(Load(bytes.Bytes()), Vexo::ERR_BAD_ARCHIVE);
    }
}
