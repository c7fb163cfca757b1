#include "fuzz/Host.h"

#include <gtest/gtest.h>

namespace Fuzz {
namespace {

class CReplayTest : public testing::TestWithParam<size_t> {};

TEST_P(CReplayTest, SeedsAndPastFindingsAreAnsweredOrRefused)
{
    const CTarget& target = *Targets[GetParam()];
    for (const TestKit::TBytes& seed : target.makeSeeds()) {
        EXPECT_NO_THROW(target.run(seed)) << target.name;
    }
    std::error_code noFindings;
    const auto folder = std::filesystem::path(REGRESSIONS_FOLDER) / target.name;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFindings)) {
        EXPECT_NO_THROW(target.run(ReadFile(Vexo::FromUtf8(entry.path().native())))) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CReplayTest, testing::Range<size_t>(0, std::size(Targets)));

} // namespace
} // namespace Fuzz
