// The README's host, built in the tree. It links the platform library with a run path, as a host outside the
// tree does, and loads the module by its bare name.
#include "tests/host/Morph.h"

#include <gmock/gmock.h>

namespace {

CMorphResult RunHello(const CTestFolder& folder, const std::string& dictionaries)
{
    return RunInFolder(folder, "env -u STANDARD_MORPHOLOGY_DICTIONARIES " + dictionaries +
                                   " CACHED_MORPHOLOGY_DICTIONARIES=cache XDG_DATA_HOME=. '" HELLO_PATH "'");
}

TEST(Hello, FindsTheModuleBesideThePlatformLibrary)
{
    const CTestFolder folder;
    const CMorphResult result =
        RunHello(folder, "STANDARD_MORPHOLOGY_DICTIONARIES='" SAMPLE_LANGUAGES_FOLDER "'");
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "mouse: Noun, Singular\nmice: Noun, Plural\n");
}

TEST(Hello, SaysInASentenceThatItHasNoEnglishAndFails)
{
    const CTestFolder folder;
    for (const std::string dictionaries : {"", "STANDARD_MORPHOLOGY_DICTIONARIES=."}) {
        const CMorphResult result = RunHello(folder, dictionaries);
        EXPECT_EQ(result.status, 1) << dictionaries;
        EXPECT_EQ(result.output, "") << dictionaries;
        EXPECT_THAT(result.errors, testing::MatchesRegex("hello: [A-Z][^\n]*English[^\n]*\\.\n"))
            << dictionaries;
    }
}

} // namespace
