/*
 * Tests the cache of loaded user dictionaries that processes share through a folder. A dictionary
 * of more than 1000 words gets a slot N: a file morpho.cache.N.kyx, a record in .index, and two
 * offsets in .lock, 2N + 4 for its users and 2N + 5 for its builder. Typically a test builds a
 * dictionary, opens it so that a slot is filled, then changes the dictionary, a cache file or a
 * lock and opens or reloads again. Whatever state the folder is in, the words listed must be those
 * of the dictionary.
 */
#include "tests/userdict/Store.h"
#include "userdict/store/DictionaryCacheOnDisk.h"

#include <cstring>
#include <thread>

namespace Morphology {
namespace {

class CCacheTest : public CStoreTest {
protected:
    // One word more than the largest dictionary that is not cached.
    const TWordSet many = NumberedWords("w", 1001);

    int CountSlots() const
    {
        return static_cast<int>(Vexo::FileSystem::GetFilesInDir(cache.Path(), u"morpho.cache.*").size());
    }
    // Tells whether slot 0 is still the same file, which its contents could not: a rebuild writes
    // equal bytes.
    Vexo::CFileIdentity GetFirstSlot() const
    {
        return Vexo::CFile(cache.Path(u"morpho.cache.0.kyx"), Vexo::TFileMode::Read).GetStatus().identity;
    }
};

TEST_F(CCacheTest, ProcessesShareOneSlotForALargeDictionary)
{
    Build(NumberedWords("w", 1000));
    Open();
    EXPECT_EQ(cache.CountEntries(), 0);

    Build(many);
    // Runs in a child process, where the result becomes the exit code, so 0 means that the words
    // were right.
    const auto load = [&] { return ListWords(*Open()) == many ? 0 : 1; };
    // The list starts all three processes before the first wait, so they compete for the slot.
    for (const pid_t child : {StartProcess(load), StartProcess(load), StartProcess(load)}) {
        EXPECT_EQ(WaitFor(child), 0);
    }
    const Vexo::CFileIdentity built = GetFirstSlot();
    const auto language = Open();
    EXPECT_EQ(WaitFor(StartProcess(load)), 0);
    EXPECT_EQ(CountSlots(), 1);
    EXPECT_EQ(GetFirstSlot(), built);

    const CUserDictionaryRef loaded = language->GetLanguageData().GetUserDictionary();
    language->ReloadUserDictionary();
    // When nothing has changed, a reload keeps the very object already in memory.
    EXPECT_EQ(language->GetLanguageData().GetUserDictionary().Get(), loaded.Get());
}

TEST_F(CCacheTest, ASlotThatARivalIsBuildingIsWaitedForAndUsed)
{
    Build(many);
    Open();
    const std::string built = cache.Read(u"morpho.cache.0.kyx");
    CCacheIndexRecord record;
    const std::string index = cache.Read(u".index");
    // One dictionary, one record: the index has no header, so its bytes can be copied straight
    // into a record.
    ASSERT_EQ(index.size(), sizeof(record));
    std::memcpy(&record, index.data(), sizeof(record));
    // Claimed, as by a rival who has not finished its file.
    CCacheIndexRecord claimed = record;
    claimed.buildTime = Vexo::ZeroTime;
    claimed.length = 0;
    cache.Write(u".index", std::as_bytes(std::span(&claimed, 1)));
    Vexo::FileSystem::Remove(cache.Path(u"morpho.cache.0.kyx"));

    constexpr std::chrono::milliseconds BuildTime{1000};
    // Offset 5 is the builder's lock of slot 0. It has to be held before Open is called, or Open
    // would find an abandoned claim and build the slot itself.
    auto buildLock = std::make_unique<CFileLockExt>(cache.Path(u".lock"), 5);
    ASSERT_TRUE(buildLock->TryLock(Vexo::TRangeLock::Exclusive));
    Vexo::CFileIdentity rivals;
    const auto start = std::chrono::steady_clock::now();
    // The order matters: the slot file and its finished index record must be in place before the
    // lock is released, because the waiting reader looks at them as soon as it gets through.
    std::jthread rival([&] {
        std::this_thread::sleep_for(BuildTime);
        cache.Write(u"morpho.cache.0.kyx", built);
        rivals = GetFirstSlot();
        cache.Write(u".index", std::as_bytes(std::span(&record, 1)));
        buildLock.reset();
    });
    EXPECT_TRUE(ListWords(*Open()) == many);
    // Shows that Open waited for the rival and did not load the dictionary on its own.
    EXPECT_GE(std::chrono::steady_clock::now() - start, BuildTime);
    // `rivals` is written by the other thread, so it may be read only after the join.
    rival.join();
    EXPECT_EQ(GetFirstSlot(), rivals);
}

TEST_F(CCacheTest, UpdatesTakeTurnsBetweenTwoSlots)
{
    Build(many);
    const auto language = Open();
    // Five updates would leave more files if each took a new slot; two are enough, as the slot in
    // use cannot be overwritten.
    for (const std::string& word : NumberedWords("x", 5)) {
        AddTo(*language, {word});
    }
    EXPECT_EQ(CountSlots(), 2);
}

TEST_F(CCacheTest, AChangeOfCaseOrOptionAloneIsNotServedFromTheCache)
{
    // The second build differs from the first only in its option, the third only in letter case. A
    // cache that compared words without these would serve stale ones.
    for (const auto form : {TUserDictionaryForm::Archive, TUserDictionaryForm::Compiled}) {
        Build(With(many, {"NATO"}), form);
        const auto language = Open();
        Build(With(many, {"NATO"}), form, TConversionOption::AlsoLowerCase);
        language->ReloadUserDictionary();
        EXPECT_TRUE(ListWords(*language) == With(many, {"NATO", "nato"}));
        Build(With(many, {"Nato"}), form);
        language->ReloadUserDictionary();
        EXPECT_TRUE(ListWords(*language) == With(many, {"Nato"}));
    }
}

TEST_F(CCacheTest, ADamagedSlotIsBuiltAgain)
{
    const TWordSet words = With(many, {"zorb"});
    for (const auto form : {TUserDictionaryForm::Archive, TUserDictionaryForm::Compiled}) {
        Build(words, form);
        Open();
        const std::string sound = cache.Read(u"morpho.cache.0.kyx");
        std::string otherLetter = sound;
        // The letters are stored as two bytes each, hence the explicit length: the zero bytes
        // would otherwise end the text early. Turning zorb into zarb keeps the file well formed,
        // so only a check of its contents can tell. If the word were not found, `at` would throw.
        otherLetter.at(sound.find(std::string_view("o\0r\0b\0", 6))) = 'a';
        for (const std::string& damaged : {sound.substr(1), std::string(sound.size(), 0), otherLetter}) {
            cache.Write(u"morpho.cache.0.kyx", damaged);
            EXPECT_TRUE(ListWords(*Open()) == words);
            EXPECT_TRUE(cache.Read(u"morpho.cache.0.kyx") == sound);
        }
        // The index still lists the slot whose file is gone; the same slot must be filled again,
        // not a second one.
        Vexo::FileSystem::Remove(cache.Path(u"morpho.cache.0.kyx"));
        EXPECT_TRUE(ListWords(*Open()) == words);
        EXPECT_EQ(CountSlots(), 1);
    }
}

TEST_F(CCacheTest, AFullOrUnusableFolderLeavesTheDictionaryInMemory)
{
    Build(many);
    Vexo::CFile locks(cache.Path(u".lock"), Vexo::TFileMode::ReadWriteOrCreate);
    // Shared locks on offsets 4 to 259, two for each of 128 slots, keep every slot from being
    // claimed for building.
    ASSERT_TRUE(locks.TryLockRange(Vexo::TRangeLock::Shared, 4, 256));
    EXPECT_TRUE(ListWords(*Open()) == many);

    locks.Close();
    Vexo::FileSystem::Remove(cache.Path(u".index"));
    // A folder in place of the index makes it impossible to open it as a file.
    Vexo::FileSystem::MakeDir(cache.Path(u".index"));
    EXPECT_TRUE(ListWords(*Open()) == many);
    EXPECT_EQ(CountSlots(), 0);
}

TEST_F(CCacheTest, TheOldestSlotThatNobodyUsesIsGivenAway)
{
    std::vector<CCacheIndexRecord> records(CDictionaryCacheOnDisk::SlotCount);
    int64_t time = 1000;
    for (CCacheIndexRecord& record : records) {
        // Build times fall from slot to slot, 1000 for slot 0 and 873 for slot 127, so the last
        // slot is the oldest.
        record = {.buildTime = Vexo::CTime(time--), .version = 1, .length = 1};
    }
    cache.Write(u".index", std::as_bytes(std::span(records)));
    // The user's lock of slot 127 protects it although it is the oldest, so slot 126 is the one
    // given away.
    CFileLockExt lastSlotUser(cache.Path(u".lock"), 2 * 127 + 4);
    ASSERT_TRUE(lastSlotUser.TryLock(Vexo::TRangeLock::Shared));
    Build(many);
    Open();
    EXPECT_TRUE(Vexo::FileSystem::AccessFile(cache.Path(u"morpho.cache.126.kyx")));
}

} // namespace
} // namespace Morphology
