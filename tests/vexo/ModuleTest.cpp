/*
 * Loads and registers modules to see when their object names appear and vanish, and reads settings
 * with and without a cache. Registered names outlast a single test, so a test that adds names also
 * takes them out again. The settings tests share a section but use different names, which keeps
 * them apart.
 */
#include "vexo/runtime/Module.h"

#include "tests/modules/SampleModule.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "vexo/runtime/Setup.h"

using namespace Vexo;

namespace {

// An object that is no ISample, for the cast that must fail and for registrations that need some
// creator.
struct COther : IObject {};

CPtr<IObject> CreateOther()
{
    return MakePtr<COther>();
}

// A global, because the lambda that counts has no captures and could not reach a local.
int terminationCount = 0;

} // namespace

TEST(Module, NamesLastUntilTheLastUnloadAndObjectsBeyond)
{
    // The second pass shows that the names can be registered again after a full unload.
    for (int load = 0; load < 2; ++load) {
        // Declared outside the module's scope so that the object outlives the module and is still
        // called after the unload.
        CPtr<ISample> sample;
        {
            const CModule module(FromUtf8(SAMPLE_MODULE_PATH));
            {
                // This second load ends at once, and the names must survive it because the first
                // load still holds.
                const CModule again(FromUtf8(SAMPLE_MODULE_PATH));
            }
            sample = CreateObject<ISample>(u"Sample.1");
            EXPECT_TRUE(sample->IsModuleRunning());
            EXPECT_EQ(sample->RefCount(), 1);
            EXPECT_INTERNAL_ERROR(CreateObject<COther>(u"Sample.1"));
        }
        EXPECT_FALSE(sample->IsModuleRunning());
        EXPECT_CHECK_ERROR(DoCreateObject(u"Sample.1"), ERR_UNKNOWN_OBJECT_NAME);
    }
}

TEST(Module, RefusesWhatIsNoModule)
{
    EXPECT_CHECK_ERROR(CModule(u"/no/such/module.so"), ERR_CANT_LOAD_MODULE);
    // A real shared library that is no module has to fail like a missing path.
    EXPECT_CHECK_ERROR(CModule(u"libm.so.6"), ERR_CANT_LOAD_MODULE);
}

TEST(Module, AFailedLoadIsUndone)
{
    const CCreatableClass classes[] = {{u"First", CreateOther}, {u"Second", CreateOther}};
    CModuleDescription description{.classes = classes, .terminate = [] { ++terminationCount; }};

    description.objectsVersion = VexaObjectsVersion + 1;
    EXPECT_INTERNAL_ERROR(RegisterModule(description));
    // A wrong version is refused before anything has started, so there is nothing to terminate.
    EXPECT_EQ(terminationCount, 0);

    description.objectsVersion = VexaObjectsVersion;
    description.startUp = [] { GenerateCheck(ERR_BAD_ARCHIVE); };
    EXPECT_CHECK_ERROR(RegisterModule(description), ERR_BAD_ARCHIVE);
    EXPECT_EQ(terminationCount, 1);

    description.startUp = nullptr;
    RegisterCreateObjectFunction(CreateOther, u"Second");
    EXPECT_CHECK_ERROR(RegisterModule(description), ERR_DUPLICATE_OBJECT_NAME);
    // "First" was registered before "Second" failed and must be withdrawn, while "Second" stays
    // because it belongs to the earlier registration.
    EXPECT_FALSE(IsRegisteredObjectName(u"First"));
    EXPECT_TRUE(IsRegisteredObjectName(u"Second"));

    UnregisterCreateObjectFunction(u"Second");
    RegisterModule(description);
    EXPECT_TRUE(IsRegisteredObjectName(u"First"));
    UnregisterModule(description);
    // One call each for the failed start, the duplicate name and the regular unload.
    EXPECT_EQ(terminationCount, 3);
}

TEST(Setup, ReadsTheStoreAndFallsBackToTheDefault)
{
    CSetup<bool> setting(u"Options", u"Plain", true);
    EXPECT_EQ(setting.GetString(), u"true");
    CSetupBase(u"Options", u"Plain").SetString(u"false");
    EXPECT_FALSE(setting.Get());
    EXPECT_TRUE(CSetup<bool>(u"Other", u"Plain", true).Get());
    setting.SetString(u"perhaps");
    // A text that is no bool gives the default, just as a missing entry does.
    EXPECT_TRUE(setting.Get());
}

TEST(Setup, ACachedSettingChangesOnlyThroughItself)
{
    CSetup<int> stored(u"Options", u"Cached", 0);
    CCacheSetup<int> cached(u"Options", u"Cached", 1);
    stored.Set(2);
    // The cached setting was built before 2 was stored and still sees it, so it reads at the first
    // Get and not in the constructor.
    EXPECT_EQ(cached.Get(), 2);
    stored.Set(3);
    EXPECT_EQ(cached.Get(), 2);
    cached.Set(4);
    EXPECT_EQ(cached.Get(), 4);
    EXPECT_EQ(stored.Get(), 4);
}
