/*
 * Checks three low-level helpers on fixed values: bounds-checked reading of raw bytes, conversion
 * between qualities and their logarithmic forms, and lookup in the language table. The tests share
 * no state. Most cases sit at a limit, where an off-by-one or an overflow would show.
 */
#include "base/ByteView.h"
#include "base/CompactQuality.h"
#include "base/Identifiers.h"
#include "base/LanguageTable.h"
#include "tests/support/Errors.h"
#include "ulmar/Languages.h"

#include <climits>
#include <cmath>

namespace Morphology {
namespace {

TEST(ByteView, ReadsInsideAndRaisesTheSourcesErrorOutside)
{
    // Six bytes, aligned so that an odd offset is also an odd address.
    alignas(2) const unsigned char bytes[] = {'a', 0, 0, 0, 'b', 0};
    const CByteSource source(ERR_LC_INVALID_MODEL_FILE, u"file");
    const CByteView view(std::as_bytes(std::span(bytes)), source);

    EXPECT_EQ(view.Read<std::uint32_t>(1), 0x62000000U);
    EXPECT_EQ(view.Table<std::uint16_t>(2, 2)[1], u'b');
    EXPECT_TRUE(view.TerminatedText(0) == u"a");
    EXPECT_TRUE(view.From(6).IsEmpty());

    // With 3, each call ends just past the sixth byte or beyond; the extreme values would overflow
    // a plain sum of offset and size.
    for (const std::int64_t offset : {std::int64_t{-1}, std::int64_t{3}, INT64_MAX, INT64_MIN}) {
        EXPECT_CHECK_ERROR(view.Read<std::uint32_t>(offset), ERR_LC_INVALID_MODEL_FILE);
        EXPECT_CHECK_ERROR(view.Slice(4, offset), ERR_LC_INVALID_MODEL_FILE);
        EXPECT_CHECK_ERROR(view.Text(2, offset), ERR_LC_INVALID_MODEL_FILE);
    }
    EXPECT_CHECK_ERROR(view.Table<std::uint16_t>(0, 2)[2], ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(view.TerminatedText(4), ERR_LC_INVALID_MODEL_FILE);
    // Bytes 1 and 2 exist, so it is the odd offset that is refused.
    EXPECT_CHECK_ERROR(view.Text(1, 1), ERR_LC_INVALID_MODEL_FILE);
}

TEST(CompactQuality, RoundsToTheScaleAndSaturates)
{
    // The scale has 1024 steps for 15/16 of a doubling: 0.5 gives -1024 * 16 / 15 = -1092.27,
    // rounded to -1092, and 2^-30 lands exactly on the floor of -32768.
    const std::pair<double, int> cases[] = {
        {1, 0},        {std::exp2(15.0 / 16), 1024}, {0.5, -1092}, {std::exp2(-30), -32768}, {-1, -32768},
        {NAN, -32768}, {INFINITY, INT_MAX},
    };
    for (const auto& [quality, compact] : cases) {
        EXPECT_EQ(QualityToCompact(quality), compact) << quality;
    }
    for (const double nothing : {-32.0, -1e300, double{NAN}}) {
        EXPECT_EQ(LogQualityToQuality(nothing), 0);
    }
    EXPECT_GT(LogQualityToQuality(-31.9990234375), 0);
    EXPECT_EQ(LogQualityToQuality(0.0004), 1);
}

TEST(LanguageTable, AgreesWithThePlatformsLanguages)
{
    for (const CLanguageTableEntry& entry : GetLanguageTable()) {
        // Comparing addresses also catches two entries with one id.
        EXPECT_EQ(FindLanguageTableEntry(Ulmar::Languages::GetId(entry.name)), &entry) << entry.id;
    }
    for (const TLanguageId absent : {0, 0x0417, 0xFFFF}) {
        EXPECT_EQ(FindLanguageTableEntry(absent), nullptr);
    }
}

} // namespace
} // namespace Morphology
