/*
 * Checks how the module is loaded, configured through the environment, used and unloaded. The
 * fixture tests start with a module that `CHostTest` has already loaded, so a test that changes a
 * variable calls `Load()` again before it looks at the engine. The last two tests manage the
 * module themselves, since they are about the moment when its code or its state goes away.
 */
#include "base/Identifiers.h"
#include "tests/host/Host.h"

#include <dlfcn.h>

using namespace Morphology;
using testing::ElementsAre;
namespace Languages = Ulmar::Languages;

namespace {

using CModuleTest = CHostTest;

TEST_F(CModuleTest, ReportsTheVersionsOfItsFormats)
{
    // `decltype` takes just the type from the header's declaration, so the call goes to the
    // function found in the loaded module and not to one linked into the test.
    const auto getModelVersion =
        reinterpret_cast<decltype(&GetCurrentModelVersion)>(module->FindSymbol("GetCurrentModelVersion"));
    const auto getDictionaryVersion = reinterpret_cast<decltype(&GetCurrentDictionaryVersion)>(
        module->FindSymbol("GetCurrentDictionaryVersion"));
    ASSERT_TRUE(getModelVersion != nullptr && getDictionaryVersion != nullptr);
    EXPECT_EQ(getModelVersion(), 90);
    // Neither start value is an expected one, so a function that left its arguments untouched
    // would fail here.
    int tag = -1;
    int subVersion = -1;
    getDictionaryVersion(tag, subVersion);
    EXPECT_EQ(tag, 0x4B595A51);
    EXPECT_EQ(subVersion, 0);
    EXPECT_NE(module->FindSymbol("__VexaObjUsed"), nullptr);
}

// The names are spelled out here, since hosts that were built against other headers create objects by them.
TEST_F(CModuleTest, UnloadingRemovesItsTwoNamesAndLeavesObjectsUsable)
{
    constexpr std::u16string_view engineName = u"ZoruzirezaVodida.5";
    constexpr std::u16string_view recognitionName = u"ZoruzirezaVodida.5.RecRequestProcessor";
    // Without these two checks, a misspelt name would pass below as one that unloading had
    // removed.
    EXPECT_TRUE(Vexo::CreateObject<IEngine>(engineName));
    EXPECT_TRUE(Vexo::CreateObject<IRecognitionRequestProcessor>(recognitionName));

    // Taken before the module goes and used after it, so `Lemmatize` runs module code on an object
    // that outlives `module`.
    const auto english = Open(Languages::English);
    module.reset();
    EXPECT_FALSE(Vexo::IsRegisteredObjectName(engineName));
    EXPECT_FALSE(Vexo::IsRegisteredObjectName(recognitionName));
    EXPECT_THAT(Lemmas(*english, u"went"), ElementsAre("go"));
}

TEST_F(CModuleTest, TakesItsFoldersFromTheEnvironment)
{
    // The colon separates two folders, kept in order. The first is also the user folder here,
    // because `Load()` alone, unlike the fixture's constructor, does not set one.
    SetVariable("STANDARD_MORPHOLOGY_DICTIONARIES", u"/first:/second");
    Load();
    TStringArray folders;
    engine->GetStandardDictionaryFolders(folders);
    EXPECT_THAT(Texts(folders), ElementsAre("/first", "/second"));
    EXPECT_EQ(engine->GetUserDictionaryFolder(), u"/first");
    EXPECT_EQ(engine->GetCacheFolder(), folder.Path(u"cache"));

    // A variable that is set but empty gives no folder. Asking for the folder is then an internal
    // error, while opening a language reports an error code that a host can handle.
    SetVariable("STANDARD_MORPHOLOGY_DICTIONARIES", u"");
    Load();
    EXPECT_INTERNAL_ERROR(engine->GetStandardDictionaryFolder());
    EXPECT_CHECK_ERROR(Open(Languages::English), ERR_LC_NO_STANDARD_DICTIONARY);
}

TEST_F(CModuleTest, CacheFolderFallsBackToAPrivateOneAndThenToNone)
{
    // A path below a regular file can't be created whatever the user's rights, so this fails for
    // root too.
    const auto unwritable = Vexo::Concat({folder.Write(u"file", ""), u"/below"});
    SetVariable("CACHED_MORPHOLOGY_DICTIONARIES", unwritable);
    SetVariable("XDG_DATA_HOME", folder.Path());
    Load();
    const auto own = folder.Path(u"Morphology/CachedUserDictionaries");
    EXPECT_EQ(engine->GetCacheFolder(), own);
    // `is_empty` throws for a path that does not exist, so this also shows that the folder was
    // created.
    EXPECT_TRUE(std::filesystem::is_empty(Vexo::ToUtf8(own)));
    EXPECT_EQ(std::filesystem::status(Vexo::ToUtf8(own)).permissions(), std::filesystem::perms::owner_all);

    SetVariable("XDG_DATA_HOME", unwritable);
    Load();
    EXPECT_EQ(engine->GetCacheFolder(), u"");
}

// `CModule` keeps code in memory for good, so this uses the system's loader, on a copy that no other test
// has.
TEST(Module, LeavesMemoryWhenItsLastHandleIsClosed)
{
    const CTestFolder folder;
    const std::string path = Vexo::ToUtf8(folder.Path(u"libcopy.so"));
    std::filesystem::copy_file(MODULE_PATH, path);
    setenv("CACHED_MORPHOLOGY_DICTIONARIES", Vexo::ToUtf8(folder.Path()).c_str(), /*overwrite=*/1);

    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // Needed again by `UnregisterModule`, which therefore has to come before `dlclose`.
    const auto& description =
        *reinterpret_cast<decltype(&VexoDescribeModule)>(dlsym(library, "VexoDescribeModule"))();
    Vexo::RegisterModule(description);
    {
        // The block releases the engine and the processor while the library is still loaded, as
        // releasing them runs its code.
        const auto engine = Vexo::CreateObject<IEngine>(EngineObjectName);
        engine->SetStandardDictionaryFolder(Vexo::FromUtf8(SAMPLE_LANGUAGES_FOLDER));
        EXPECT_THAT(Lemmas(*engine->GetLanguageProcessor(Languages::English), u"went"), ElementsAre("go"));
    }
    Vexo::UnregisterModule(description);
    dlclose(library);
    // `RTLD_NOLOAD` loads nothing and gives a handle only if the library is still in memory.
    EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(ModuleDeathTest, MayBeUnloadedByAGlobalThatOutlivesItsState)
{
    const CTestFolder folder;
    setenv("CACHED_MORPHOLOGY_DICTIONARIES", Vexo::ToUtf8(folder.Path()).c_str(), /*overwrite=*/1);
    const auto loadAndExit = [] {
        // Initialised before the module is loaded, so at exit it is destroyed after the statics
        // that loading constructs. The unloading then runs when those are already gone.
        static std::optional<Vexo::CModule> module;
        module.emplace(Vexo::FromUtf8(MODULE_PATH));
        {
            const auto engine = Vexo::CreateObject<IEngine>(EngineObjectName);
            engine->SetStandardDictionaryFolder(Vexo::FromUtf8(SAMPLE_LANGUAGES_FOLDER));
            engine->GetLanguageProcessor(Languages::English);
        }
        // `std::exit` destroys statics but not locals, hence the block above that releases the
        // engine first.
        std::exit(0);
    };
    EXPECT_EXIT(loadAndExit(), testing::ExitedWithCode(0), "");
}

} // namespace
