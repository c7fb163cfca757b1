/*
 * Runs the map and the hash table beside standard containers under random edits, then pins down
 * what such a comparison can't show: positions, table sizes and the reuse of nodes. ValuesOf walks
 * the entries of one key from FindPosition through NextPosition until NotFound, and the tests use
 * it to see all values of equal keys. The random generators have a fixed seed, so a failure comes
 * back on the next run.
 */
#include "vexo/containers/Map.h"
#include "vexo/TextBuffer.h"
#include "vexo/containers/HashTable.h"

#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

namespace Vexo {
namespace {

using testing::ElementsAre;

template<class TMap, class TKey>
std::vector<int> ValuesOf(const TMap& map, const TKey& key)
{
    std::vector<int> values;
    for (int i = map.FindPosition(key); i != NotFound; i = map.NextPosition(key, i)) {
        values.push_back(map.GetValue(i));
    }
    return values;
}

TEST(Map, MatchesAStandardMultimap)
{
    std::mt19937 random(1);
    CMap<CUnicodeString, int> map;
    std::map<std::u16string, std::vector<int>> model;
    for (int round = 0; round < 10000; round++) {
        // One letter repeated 1 to 20 times gives at most 400 keys, so 10000 rounds meet the same
        // key again and again, and duplicates pile up.
        const std::u16string key(1 + random() % 20, static_cast<char16_t>(u'a' + random() % 20));
        // Indexing creates an empty vector for a new key, which is why the last check asks for
        // empty vectors and not for an empty model.
        std::vector<int>& values = model[key];
        // Where it can, the key comes from the very entry that is about to go.
        const std::u16string_view ownKey = map.Has(key) ? map.GetKey(map.FindPosition(key)) : key;
        // Out of 1000 choices, 1 empties the map, 9 copy it, 190 delete a key, 100 replace its
        // values by one and 700 add, so the map mostly grows between the rare wipes.
        const auto choice = random() % 1000;
        if (choice == 0) {
            map.DeleteAll();
            model.clear();
        } else if (choice < 10) {
            const auto copy = map;
            map = copy;
        } else if (choice < 200) {
            ASSERT_EQ(map.DeleteKey(ownKey), std::ssize(values));
            values.clear();
        } else if (choice < 300) {
            values = {map.SetAt(ownKey, round)};
        } else {
            values.push_back(map.Add(ownKey, round));
        }
        // The model is indexed anew because `values` dangles after model.clear(). Order is left
        // open here and compared in the next test.
        ASSERT_THAT(ValuesOf(map, key), testing::UnorderedElementsAreArray(model[key]));
    }
    for (const auto& [key, value] : map) {
        // Round numbers are unique, so an entry must remove exactly one value. An entry visited
        // twice would remove 0, and one never visited leaves its value behind for the check below.
        EXPECT_EQ(std::erase(model[key], value), 1U);
    }
    EXPECT_THAT(model, testing::Each(testing::Pair(testing::_, testing::IsEmpty())));
}

TEST(Map, EqualKeysKeepTheirOrderAndValuesTheirAddressesThroughGrowth)
{
    std::mt19937 random(1);
    CMap<int, int> map(3);
    std::map<int, std::vector<int>> model;
    // Key -1 can't come out of the loop below, so this entry stays alone while 5000 others are
    // added, and its address must still hold at the end.
    const int* const firstValue = &map.Add(-1, 0);
    for (int i = 0; i < 5000; i++) {
        // Multiples of 31 share the remainder 0 in a table of 31 heads, which makes for long
        // chains as well as some 25 values a key.
        const int key = static_cast<int>(random() % 200) * 31;
        model[key].push_back(map.Add(key, i));
    }
    for (const auto& [key, values] : model) {
        EXPECT_EQ(ValuesOf(map, key), values);
    }
    EXPECT_EQ(&map.Get(-1), firstValue);
}

TEST(Map, CollidingKeysFillLinkedGroupsOfFour)
{
    CMap<int, int> map;
    std::vector<int> positions;
    for (int i = 0; i < 5; i++) {
        map.Add(i * 31, i);
    }
    for (int i = 0; i < 5; i++) {
        positions.push_back(map.FindPosition(i * 31));
    }
    // Keys 0, 31, 62, 93 and 124 all belong to head 0. Entries begin at 31, behind the heads 0 to
    // 30. Position 34, the fourth of the first group, holds none of the keys, and the fourth and
    // fifth key lie in the next group at 35 and 36.
    EXPECT_THAT(positions, ElementsAre(31, 32, 33, 35, 36));
}

TEST(Map, OutOfGroupsASparseTableIsTidiedAndADenseOneGrows)
{
    // The loop below deletes down to one entry less than keptCount, and key 10 brings the size
    // back to it. When 41 then collides with 10, a table with 5 entries stays at 31, while one
    // with 6 grows to 67.
    for (const auto& [keptCount, hashSize] : {std::pair{5, 31}, {6, UpperPrimeNumber(31)}}) {
        CMap<int, int> map;
        for (int head = 0; head < 4; head++) {
            map.Add(head, 0);
            map.Add(head + 31, 0);
        }
        while (map.Size() >= keptCount) {
            map.DeleteAt(map.GetFirstPosition());
        }
        map.Add(10, 0);
        map.Add(10 + 31, 0);
        EXPECT_EQ(map.HashSize(), hashSize);
    }
}

TEST(Map, HasNoIndexUntilUsedAndReusesItsNodes)
{
    CMap<char16_t, CMap<int, CArray<int>>> map;
    EXPECT_EQ(map.Lookup(u'a'), nullptr);
    EXPECT_INTERNAL_ERROR(map.Get(u'a'));
    // Neither a failed Lookup nor a failed Get may build the index.
    EXPECT_EQ(map.HashSize(), 0);

    map.GetOrCreateValue(u'a').AddDefault(1).Add(2);
    const auto* const node = &map.GetOrCreateValue(u'a');
    EXPECT_THAT(node->Get(1), ElementsAre(2));
    // CreateValue hands out an empty value although the key already had one with content.
    EXPECT_TRUE(map.CreateValue(u'a').IsEmpty());
    map.DeleteAll();
    EXPECT_EQ(map.HashSize(), 31);
    // DeleteAll keeps both the index and the node, so the next entry gets the old address even
    // under another key. FreeAll gives both up.
    EXPECT_EQ(&map.AddDefault(u'b'), node);
    map.FreeAll();
    EXPECT_EQ(map.HashSize(), 0);
}

TEST(HashTable, MatchesAStandardSet)
{
    std::mt19937 random(1);
    CHashTable<int> table;
    std::set<int> model;
    for (int round = 0; round < 10000; round++) {
        const int element = static_cast<int>(random() % 2000) * 1000 - 5000;
        if (random() % 3 == 0) {
            ASSERT_EQ(table.DeleteKey(element), static_cast<int>(model.erase(element)));
        } else {
            ASSERT_EQ(table.Add(element), model.insert(element).second);
        }
    }
    // Multisets make the comparison independent of the table's order and still reveal an element
    // that the iteration yields twice.
    EXPECT_EQ(std::multiset<int>(table.begin(), table.end()), std::multiset<int>(model.begin(), model.end()));
}

TEST(HashTable, SetReplacesAnEqualElementAndTextsAreStoredOnce)
{
    // Hash and equality look at the id alone, so the tag shows which of two equal elements is
    // stored.
    struct CTagged {
        int id;
        int tag;

        uint32_t HashKey() const { return id; }
        bool operator==(const CTagged& other) const { return id == other.id; }
    };
    CHashTable<CTagged> table;
    table.Set({1, 10});
    table.Set({1, 20});
    EXPECT_EQ(table.GetOrAdd({1, 30}).tag, 20);
    EXPECT_EQ(table.Size(), 1);

    CHashTable<CTextBuffer> texts;
    EXPECT_EQ(&texts.GetOrAdd(u"ab"), &texts.GetOrAdd(CUnicodeString(u"ab")));
    // The hash multiplies by 33 before it adds the next letter: 97 * 33 + 98 = 3299 for "ab".
    EXPECT_EQ(CDefaultHash()(*texts.begin()), 97U * 33 + 98);
}

TEST(UpperPrimeNumber, KeepsAPrimeSizeAndOtherwiseDoubles)
{
    // The result lies above the number itself: 30 gives 31, but 31 gives 67 and not the next
    // prime, 37.
    for (const auto& [number, prime] : {std::pair{0, 2}, {1, 2}, {2, 3}, {30, 31}, {31, 67}, {66, 67}}) {
        EXPECT_EQ(UpperPrimeNumber(number), prime);
    }
}

} // namespace
} // namespace Vexo
