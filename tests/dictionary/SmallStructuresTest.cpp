/*
 * Checks three compact structures stored in a dictionary file: a run-length packed alphabet, an
 * automaton whose sets are stored as bit masks, and a trie that carries states. Each is read from
 * bytes spelled out by hand, and the first two are also written back, so both directions of the
 * format are fixed. Shortened, oversized or damaged input must raise an error.
 */
#include "dictionary/PackedAlphabet.h"
#include "dictionary/SetAutomaton.h"
#include "dictionary/StateMachineTrie.h"
#include "tests/support/CompiledDictionary.h"
#include "tests/support/Errors.h"

#include <gmock/gmock.h>

namespace Morphology {
namespace {

using testing::ElementsAre;
using TestKit::TBytes;

TBytes Bytes(std::initializer_list<int> values)
{
    TBytes bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<std::byte>(value));
    }
    return bytes;
}

CSetAutomaton LoadAutomaton(const TBytes& bytes)
{
    Vexo::CMemoryFile file(bytes);
    Vexo::CArchive archive(file, Vexo::TArchiveDirection::Loading);
    CSetAutomaton automaton;
    automaton.Load(archive);
    return automaton;
}

TEST(PackedAlphabet, PacksRunsOfThreeOrMore)
{
    TBytes mixed;
    for (int i = 0; i < 200; i++) {
        mixed.push_back(static_cast<std::byte>(i));
    }
    TBytes packedMixed = mixed;
    packedMixed.insert(packedMixed.begin() + 127, std::byte{73});
    packedMixed.insert(packedMixed.begin(), std::byte{127});
    // A control byte below 0x80 counts the literal bytes after it; with 0x80 added it gives the
    // length of a run of the next byte. Both stop at 127, so 300 zeros become 127 + 127 + 46. The
    // two 2s stay literal, as a run starts to pay at three.
    const std::pair<TBytes, TBytes> cases[] = {
        {{}, {}},
        {TBytes(300), Bytes({0xFF, 0, 0xFF, 0, 0xAE, 0})},
        {Bytes({1, 1}), Bytes({2, 1, 1})},
        {Bytes({5, 1, 1, 1, 2, 2, 3}), Bytes({1, 5, 0x83, 1, 3, 2, 2, 3})},
        {mixed, packedMixed},
    };
    for (const auto& [bytes, packed] : cases) {
        EXPECT_EQ(CPackedAlphabet::Pack(bytes), packed);
        EXPECT_EQ(CPackedAlphabet::Unpack(DictionaryBytes(packed)), bytes);
    }
    // Counts of zero, which Pack does not produce here, are read as nothing: no literals, then a
    // run of no 9s, then one 7.
    EXPECT_EQ(CPackedAlphabet::Unpack(DictionaryBytes(Bytes({0, 0x80, 9, 1, 7}))), Bytes({7}));
}

TEST(PackedAlphabet, LoadsWhatItSavedAndRefusesEveryCut)
{
    const Vexo::CUnicodeSet letters(u"az\u044F\uFFFF");
    TBytes packed =
        Vexo::ArchiveToBytes([&](Vexo::CArchive& archive) { CPackedAlphabet::Save(letters, archive); });
    EXPECT_EQ(CPackedAlphabet::Load(DictionaryBytes(packed)), letters);
    while (!packed.empty()) {
        packed.pop_back();
        EXPECT_CHECK_ERROR(CPackedAlphabet::Load(DictionaryBytes(packed)), ERR_LC_INVALID_DICTIONARY_FILE);
    }
}

TEST(SetAutomaton, HasTheseBytes)
{
    // Each set is a 32-bit word count and its words, and bit n stands for member n. The word 6
    // gives 1 and 2; in the exit set the second word, 0x100, gives 32 + 8 = 40, hence a bit bound
    // of 41.
    const TBytes bytes = Units({1, 0, 1, 0, 1, 0, 6, 0, 1, 0, 0, 0, 2, 0, 2, 0, 0x100, 0});
    const CSetAutomaton automaton = LoadAutomaton(bytes);
    EXPECT_THAT(automaton.GetInitialSet(), ElementsAre(0));
    EXPECT_THAT(automaton.GetFinalSet(), ElementsAre(1, 2));
    ASSERT_EQ(automaton.GetStates().Size(), 1);
    EXPECT_TRUE(automaton.GetStates()[0].entrySet.IsEmpty());
    EXPECT_THAT(automaton.GetStates()[0].exitSet, ElementsAre(1, 40));
    EXPECT_EQ(automaton.GetBitBound(), 41);
    EXPECT_EQ(Vexo::ArchiveToBytes([&](Vexo::CArchive& archive) { automaton.Save(archive); }), bytes);
}

TEST(SetAutomaton, RefusesCountsThatCannotFit)
{
    // The first count asks for far more words than the input holds; the others are state counts,
    // the last of them negative if read as signed.
    for (const TBytes& bytes :
         {Units({0, 0x0100}), Units({0, 0, 0, 0, 0, 0x7000}), Units({0, 0, 0, 0, 0, 0x8000})}) {
        EXPECT_CHECK_ERROR(LoadAutomaton(bytes), Vexo::ERR_BAD_ARCHIVE);
    }
}

TEST(StateMachineTrie, FindsTheWordsThatAWordBeginsWith)
{
    // clang-format off
    const TBytes bytes = Units({
        2, 0, 'a', 'z', 16, 0, 0xFFFF, 0xFFFF,
        1, 2, 'b', 0, 32, 0, 7, 8,
        1, 0, 'c', 0, 44, 0,
        0, 1, 9});
    // clang-format on
    const CStateMachineTrie trie(DictionaryBytes(bytes));
    EXPECT_THAT(trie.GetStates(trie.FindChild(CStateMachineTrie::Root, u'a')).Size(), 2);
    EXPECT_EQ(trie.GetStates(44)[0], 9);

    // The flag tells whether a longer text could still find more: true for "ab", false for "abc",
    // whose node has no children. The 'z' edge leads to no node.
    const std::tuple<std::u16string_view, Vexo::CArray<int>, bool> cases[] = {
        {u"", {}, true},          {u"ab", {1}, true}, {u"abc", {1, 3}, false},
        {u"abcd", {1, 3}, false}, {u"z", {}, false},  {u"b", {}, false},
    };
    // The leftover 99 must vanish, as each search replaces the list.
    Vexo::CArray<int> lengths{99};
    for (const auto& [word, expected, continues] : cases) {
        EXPECT_EQ(trie.FindWordPrefixes(word, lengths), continues) << Vexo::ToUtf8(word);
        EXPECT_EQ(lengths, expected) << Vexo::ToUtf8(word);
    }
    const auto search = [&](const CByteView& view) {
        CStateMachineTrie(view).FindWordPrefixes(u"abc", lengths);
    };
    EXPECT_GT(CountRefusedDamage(bytes, search), 0);
}

} // namespace
} // namespace Morphology
