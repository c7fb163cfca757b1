#include "fuzz/Host.h"

#include <gtest/gtest.h>

namespace Fuzz {
namespace {

class CReplayTest : public testing::TestWithParam<size_t> {};

// A past finding is put to every operation of every target that reads its kind of input, whichever one found
// it.
TEST_P(CReplayTest, SeedsAndPastFindingsAreAnsweredOrRefused)
{
    const CTarget& target = *Targets[GetParam()];
    for (const TestKit::TBytes& seed : target.makeSeeds()) {
        EXPECT_NO_THROW(target.Run(seed)) << target.name;
    }
    std::error_code noFindings;
    const auto folder = std::filesystem::path(REGRESSIONS_FOLDER) / target.GetInputKind();
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFindings)) {
        TestKit::TBytes finding = ReadFile(Vexo::FromUtf8(entry.path().native()));
        for (int operation = 0; operation < target.operationCount; ++operation) {
            if (target.operationCount > 1) {
                finding.front() = static_cast<std::byte>(operation);
            }
            EXPECT_NO_THROW(target.Run(finding)) << entry.path() << ", operation " << operation;
        }
    }
}

// Else a target that was renamed would leave its findings unreplayed.
TEST(CReplayTest, EveryFolderOfFindingsBelongsToATarget)
{
    for (const auto& entry : std::filesystem::directory_iterator(REGRESSIONS_FOLDER)) {
        EXPECT_TRUE(std::ranges::any_of(Targets, [&](const CTarget* target) {
            return target->GetInputKind() == entry.path().filename().native();
        })) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CReplayTest, testing::Range<size_t>(0, std::size(Targets)));

} // namespace
} // namespace Fuzz
