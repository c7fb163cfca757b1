/*
 * Checks how user dictionaries of the formats 412, 413, 421 and 422 are turned into words, and
 * which files are refused. Some files are made from stems by WriteOldDictionary; others are trees
 * spelled out number by number and put behind a header by WrapUserPart, so that a mistake common
 * to reader and writer still shows. Read reduces a file to lines such as "cat 100", a spelling and
 * its confidence, which the tests compare. The random tests use fixed seeds, so a failure repeats.
 */
#include "base/Identifiers.h"
#include "testkit/OldDictionaryWriter.h"
#include "tests/support/Errors.h"
#include "tests/userdict/WordLists.h"
#include "userdict/legacy/OldDictionary.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

using namespace Morphology;
using namespace Morphology::OldFormat;
using namespace Ulmar::Languages;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using TestKit::CByteWriter;
using TestKit::COldStem;
using TestKit::TBytes;
using TestKit::WriteOldDictionary;

namespace {

constexpr CHeaderLayout Formats[] = {Header412, Header413, Header421, Header422};

TLines Read(const TBytes& file)
{
    return ListEntries(*ReadOldDictionary(file, u"old.kyx").words);
}

// The numbers are copied in the machine's byte order. A 32-bit field is therefore written as two
// numbers, the low half first: 1076, 0.
CByteWriter Words(std::initializer_list<uint16_t> numbers)
{
    return CByteWriter().AppendBytes(std::as_bytes(std::span(numbers)));
}

// The type_identity_t keeps T from being deduced from the value, so each caller must name the
// width that it overwrites.
template<class T>
TBytes Patch(const TBytes& file, int offset, std::type_identity_t<T> value)
{
    return CByteWriter().AppendBytes(file).Set<T>(offset, value).Bytes();
}

/// An English user dictionary, made without the constants that the reader and the writer share.
TBytes WrapUserPart(uint32_t format, const CByteWriter& part)
{
    // The part follows the header directly, so the header's size is also the part's offset. The
    // row holds that offset and, 4 bytes on, the part's length.
    const int headerSize = format == 413 ? 8548 : 8532;
    const int row = format == 413 ? 8284 : 8268;
    CByteWriter file(headerSize);
    file.Set<uint32_t>(0, format).Set<uint16_t>(format == 413 ? 24 : 10, English);
    return file.Set<int>(row, headerSize).Set<int>(row + 4, part.Size()).AppendBytes(part.Bytes()).Bytes();
}

TEST(OldFormats, ReadsAHandMade413Tree)
{
    // The fields must match the lengths of the blocks below: the root fills 1052 to 1076, the two
    // nodes start at 1076 and 1088, the suffixes at 1096, the index at 1108 and the records at
    // 1108 + 6152 = 7260. A block that grows moves every later offset.
    CByteWriter part = Words({1076, 0, 1088, 0, 1096, 0, 1108, 0, 7260, 0, 1, 0});
    part.AppendBytes(TBytes(1052 - part.Size()));
    // The root "ab", whose lists are numbered from 1024.
    part.AppendBytes(Words({0x6261, 0, 0, 0, 0, 0, 1, 0, 1024, 0, 0, 0}).Bytes());
    // A node with "c", to a deeper node, and "de", to a suffix; then that node, with the stem "x".
    part.AppendBytes(Words({2, 1, 0x63, 0, 0x6564, 2, 1, 0, 0x78, 0x7001}).Bytes());
    // The suffix "fg" and two stems.
    part.AppendBytes(Words({0, 0x6766, 0, 0xB000, 0xF001, 0}).Bytes());
    // The index: the second page starts 2 bytes into the records.
    part.AppendBytes(TBytes(4096 + 2 * 1026 + 4)).Set<uint32_t>(1108 + 4, 2);
    // List 1024 is answered by its index entry alone, which gives "Abcx 100". List 1025 adds its 2
    // to the page's 2, and so skips the two zeros before the first record.
    part.Set<uint16_t>(1108 + 4096 + 2 * 1024, 0x9FFF).Set<uint16_t>(1108 + 4096 + 2 * 1025, 2);
    // A record in capitals, with both values, and one with a value, a mask and a period.
    part.AppendBytes(Words({0, 0, 7, 0x00A2, 1, 1, 1, 7, 0x6034, 1, 0b100010, 0, 0, 0}).Bytes());
    // Bit 0 of a mask is the first letter: 0b100010 raises the second and the sixth, which makes
    // "aBdefG" of "abdefg".
    EXPECT_THAT(Read(WrapUserPart(413, part)), ElementsAre("Abcx 100", "ABDEFG 50", "aBdefG. 25"));

    // Suffixes from an odd offset: the list after "c" starts at the next even one, past a byte of padding.
    CByteWriter odd = Words({0, 0, 0, 0, 1077, 0, 0, 0, 0, 0, 1, 0});
    odd.AppendBytes(TBytes(1052 - odd.Size()));
    odd.AppendBytes(Words({0x6261, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Bytes());
    // One filler byte at 1076 puts "c" at 1077, where the fields say that the suffixes start. Its
    // end is at 1078 and the padding at 1079, so the list lies at 1080; the 0xFF would spoil the
    // list if it were read as part of it.
    odd.Append<uint8_t>(0).Append<uint8_t>(u'c').Append<uint8_t>(0).Append<uint8_t>(0xFF);
    odd.Append<uint16_t>(0x4001);
    EXPECT_THAT(Read(WrapUserPart(413, odd)), ElementsAre("abc 100"));

    // Capitals throughout, from the index itself: unlike a record, it does not stop at the 40th letter.
    const std::string letters(39, 'y');
    // The suffix starts at 1076 + 4 = 1080; 39 letters and the closing zero end at 1120, and the
    // list's two bytes at 1122, where the index starts.
    CByteWriter long413 = Words({0, 0, 0, 0, 1080, 0, 1122, 0, 0, 0, 1, 0});
    long413.AppendBytes(TBytes(1052 - long413.Size()));
    long413.AppendBytes(Words({0x7878, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Bytes());
    long413.AppendBytes(TBytes(4)).AppendBytes(std::as_bytes(std::span(letters))).Append<uint8_t>(0);
    long413.Append<uint16_t>(0x7001).AppendBytes(TBytes(4096)).Append<uint16_t>(0xA000);
    EXPECT_THAT(Read(WrapUserPart(413, long413)), ElementsAre("XX" + std::string(39, 'Y') + " 100"));

    // The same word from a record in capitals, with the records after the index: only 40 letters are raised.
    constexpr uint16_t Records = 1122 + 4096 + 2;
    CByteWriter longRecord = Words({0, 0, 0, 0, 1080, 0, 1122, 0, Records, 0, 1, 0});
    longRecord.AppendBytes(TBytes(1052 - longRecord.Size()));
    longRecord.AppendBytes(Words({0x7878, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Bytes());
    longRecord.AppendBytes(TBytes(4)).AppendBytes(std::as_bytes(std::span(letters))).Append<uint8_t>(0);
    // The index entry is now 0, the offset of the only record, instead of a value that holds the
    // spelling itself.
    longRecord.Append<uint16_t>(0x7001).AppendBytes(TBytes(4096)).Append<uint16_t>(0);
    longRecord.AppendBytes(Words({0, 2}).Bytes());
    EXPECT_THAT(Read(WrapUserPart(413, longRecord)), ElementsAre("XX" + std::string(38, 'Y') + "y 100"));
}

TEST(OldFormats, ReadsAHandMade421Tree)
{
    // The nodes start at 24, the list at 80 and the records at 88. The edge 24 | 2 is an offset
    // from the start of the nodes with the kind in its low bits: 24 + 24 = 48, where the key node
    // lies.
    CByteWriter part = Words({24, 0, 80, 0, 88, 0, 0, 0, 1, u'x', 0, 0});
    // A letter node of two letters an edge: "yz" to a list, and "-" to a key node.
    part.AppendBytes(Words({2 | 1 << 2, 0, 2, u'y', u'z', u'-', 0, 3, 0, 24 | 2, 0, 0}).Bytes());
    // The keys "abc", "abd" and "b"; the last is in the explicit case mode, but has no mask.
    part.AppendBytes(Words({3 | 3 << 8, 0, 1, 0, 1, 0x3C, 1, 0x64}).Bytes());
    // A key after the first keeps letters of the one before: 0x0201 keeps 2 and adds 1, so "abc"
    // is followed by "abd". The 1 before "b" keeps none.
    part.AppendBytes(Words({3, u'a', u'b', u'c', 0x0201, u'd', 1, u'b'}).Bytes());
    // The list: a stem with a value, and one with a mask.
    part.AppendBytes(Words({0, 0x1048, 1, 0x6C}).Bytes());
    part.AppendBytes(Words({0, 10, 1, 1, 1, 1, 7, 9, 7, 0b110, 0, 0, 0, 0, 0}).Bytes());
    EXPECT_THAT(Read(WrapUserPart(421, part)),
                ElementsAre("XYZ 50", "xYZ 25", "x-abc 200", "X-abd 10", "x-b 100"));
}

TEST(OldFormats, EachFormatRestoresWhatItKnowsOfASpelling)
{
    // After the text come the confidence class, the case mode, the mask and the period. Classes 0
    // to 3 give 200, 100, 50 and 25. A mode's meaning depends on the format: 3 is lower case here,
    // but goes by the mask in the 421 case below.
    const std::vector<COldStem> narrow = {
        {u"ёж", 0, 1},         {u"ссср", 2, 2},        {u"вуз", 3, 3},        {u"квт", 1, 4, 0b010},
        {u"квт", 1, 5, 0b101}, {u"др", 1, 0, 0, true}, {u"мл", 1, 1, 0, true}};
    const TLines narrowWords = {"Ёж 200", "СССР 50", "вуз 25", "кВт 100", "КвТ 100", "др. 100", "Мл. 100"};
    const struct {
        CHeaderLayout format;
        TLanguageId language;
        std::vector<COldStem> stems;
        TLines words;
    } cases[] = {
        {Header412, Russian, narrow, narrowWords},
        {Header413, Russian, narrow, narrowWords},
        {Header413, Greek, {{u"οηε", 1, 5, 0b1}, {u"οτε", 1, 4, 0b1}}, {"ΟΗΕ 100", "Οτε 100"}},
        {Header421, English, {{u"ipod", 4, 3, 0b10}, {u"ipod", 7, 2}}, {"iPod 10", "IPOD 10"}},
        {Header422, English, {{u"nato", 4, 2}, {u"etc", 0, 0, 0, true}}, {"nato 10", "etc. 200"}},
        {Header422, Korean, {{u"\u1112\u1161\u11AB"}}, {"한 100"}},
    };
    for (const auto& [format, language, stems, words] : cases) {
        const TBytes file =
            WriteOldDictionary(format, language, {{UserPart, stems}}, TConversionOption::AlsoLowerCase);
        const COldDictionary dictionary = ReadOldDictionary(file, {});
        EXPECT_EQ(dictionary.language, language);
        EXPECT_EQ(dictionary.conversionOption, TConversionOption::AlsoLowerCase);
        // The tree decides the order of the words, not the list of stems, so the order is left
        // open.
        EXPECT_THAT(ListEntries(*dictionary.words), UnorderedElementsAreArray(words));
    }
}

TEST(OldFormats, TheFormatDecidesWhichPartsHoldWords)
{
    // Part 1 is never read. In 413 a user part hides the others, while 422 reads it together with
    // 2 and 3 but leaves out 9.
    const TestKit::TOldParts main = {{1, {{u"a"}}}, {2, {{u"b"}}}, {3, {{u"c"}}}, {9, {{u"e"}}}};
    TestKit::TOldParts all = main;
    all[UserPart] = {{u"d"}};
    EXPECT_THAT(Read(WriteOldDictionary(Header413, English, main)), ElementsAre("b 100", "c 100", "e 100"));
    EXPECT_THAT(Read(WriteOldDictionary(Header413, English, all)), ElementsAre("d 100"));
    EXPECT_THAT(Read(WriteOldDictionary(Header421, English, all)), ElementsAre("d 100"));
    EXPECT_THAT(Read(WriteOldDictionary(Header422, English, all)), ElementsAre("b 100", "c 100", "d 100"));

    // Without a user part, 412 and 421 files are not even recognized, whereas a 422 file without
    // any parts is.
    EXPECT_FALSE(IsOldDictionary(WriteOldDictionary(Header412, English, {{2, {{u"b"}}}})));
    EXPECT_FALSE(IsOldDictionary(WriteOldDictionary(Header421, English, main)));
    EXPECT_TRUE(IsOldDictionary(WriteOldDictionary(Header422, English, {})));
    EXPECT_FALSE(IsOldDictionary(Patch<int>(WriteOldDictionary(Header422, English, all), 4, 5)));
}

/// Short words over few letters, so that many share their beginnings.
std::vector<COldStem> MakeRandomStems(int count)
{
    std::mt19937 random(1);
    std::vector<COldStem> stems(count);
    for (COldStem& stem : stems) {
        // The braces fix the order of the random calls from left to right, so every compiler makes
        // the same stems for a seed.
        stem = {std::u16string(1 + random() % 6, 0), static_cast<uint32_t>(random() % 4),
                static_cast<uint32_t>(random() % 4), random() % 2};
        std::ranges::generate(stem.text, [&] { return u"abcé"[random() % 4]; });
    }
    return stems;
}

TEST(OldFormats, EveryStemOfALargeTreeIsReadOnce)
{
    std::vector<COldStem> stems = MakeRandomStems(1000);
    TLines expected;
    for (COldStem& stem : stems) {
        // Mode 0 keeps the letters as they are in all four formats, so one list of expected lines
        // serves them all.
        stem.caseMode = 0;
        expected.push_back(Vexo::ToUtf8(stem.text) + " " + std::to_string(Confidences[stem.confidenceClass]));
    }
    // With four letters and lengths from 1 to 6, many stems repeat. Sorted lists, unlike sets,
    // also show a repeated stem that is dropped or read twice.
    std::ranges::sort(expected);
    for (const CHeaderLayout& format : Formats) {
        TLines words = Read(WriteOldDictionary(format, French, {{UserPart, stems}}));
        std::ranges::sort(words);
        EXPECT_EQ(words, expected) << static_cast<int>(format.number);
    }
}

/// A chain of letter nodes in which both children of each node are the next node.
CByteWriter MakeDoublingTree(int depth)
{
    CByteWriter part = Words({24, 0, 0, 0, 0, 0, 0, 0, 1, u'x', 0, 0});
    for (int node = 1; node <= depth; node++) {
        // A node takes 10 numbers, or 20 bytes, so node 1 points to offset 20, node 2 to 40. These
        // multiples leave the low bits clear, which marks another letter node; the 1 in the last
        // node ends the path in a word. Offsets must fit 16 bits.
        const auto next = static_cast<uint16_t>(node < depth ? node * 20 : 1);
        part.AppendBytes(Words({1, 0, 2, u'a', u'b', next, 0, next, 0, 0}).Bytes());
    }
    return part;
}

TEST(OldFormats, RefusesWhatCannotBeADictionary)
{
    const auto write = [](const CHeaderLayout& format, const COldStem& stem = {u"cat"}, int part = UserPart) {
        return WriteOldDictionary(format, English, {{part, {stem}}});
    };
    // In both circles the edge's target 0 is the start of the nodes, so the node is its own child
    // and a reader that just follows edges would never finish.
    CByteWriter narrowCircle = Words({1076, 0, 1076, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    narrowCircle.AppendBytes(TBytes(1076 - narrowCircle.Size())).AppendBytes(Words({1, 0, 0, 0}).Bytes());
    const CByteWriter wideCircle = Words({24, 0, 0, 0, 0, 0, 0, 0, 1, u'x', 0, 0, 1, 0, 1, 0, 0, 0});
    const std::pair<const char*, TBytes> cases[] = {
        {"reserved bytes", Patch<uint8_t>(write(Header412), 19, 1)},
        {"a later 413", Patch<int>(write(Header413), 20, 1)},
        {"a later 421", Patch<int>(write(Header421), 4, 3)},
        {"conversion option", Patch<int>(write(Header422), 12, 3)},
        {"case mode", write(Header413, {u"cat", 1, 6})},
        {"confidence class", write(Header422, {u"cat", 5})},
        {"words of an unknown kind", write(Header422, {u"cat"}, OpaquePart)},
        {"a circle in 413", WrapUserPart(413, narrowCircle)},
        {"a circle in 421", WrapUserPart(421, wideCircle)},
        {"2^60 words", WrapUserPart(421, MakeDoublingTree(60))},
    };
    for (const auto& damage : cases) {
        // Recognition doesn't vouch for the content: a file can pass IsOldDictionary and still
        // raise when it is read.
        EXPECT_TRUE(IsOldDictionary(damage.second)) << damage.first;
        EXPECT_CHECK_ERROR(Read(damage.second), ERR_LC_INVALID_DICTIONARY_FILE) << damage.first;
    }
    // Three doublings give 2^3 = 8 words, so shared children are allowed as such; the tree of
    // depth 60 fails for its number of words.
    EXPECT_THAT(Read(WrapUserPart(421, MakeDoublingTree(3))), testing::SizeIs(8));
    // The field that makes a 413 file unreadable when it is 1 has no such effect in 412.
    EXPECT_THAT(Read(Patch<int>(write(Header412), 20, 1)), ElementsAre("cat 100"));
}

TEST(OldFormats, ACutFileRaisesAndAMutatedOneLoadsOrRaises)
{
    std::mt19937 random(2);
    for (const CHeaderLayout& format : Formats) {
        const TBytes file = WriteOldDictionary(format, French, {{UserPart, MakeRandomStems(25)}});
        // The cuts start with the empty file and advance by 1 to 40 bytes. Every proper beginning
        // must raise, since no shorter dictionary is acceptable.
        for (size_t size = 0; size < file.size(); size += 1 + random() % 40) {
            ASSERT_EQ(RaisedErrorId([&] { Read(TBytes(file.begin(), file.begin() + size)); }),
                      "ERR_LC_INVALID_DICTIONARY_FILE");
        }
        std::set<std::string> outcomes;
        // The last byte is no starting point because a patch covers two. A zero right after
        // another value is still patched, as it may be the upper half of a small number.
        for (int offset = 0; offset < std::ssize(file) - 1; offset++) {
            // Most of a file is zeros that nobody reads.
            if (file[offset] != std::byte{0} || (offset > 0 && file[offset - 1] != std::byte{0})) {
                // Zero, a number below 64 and an arbitrary one: small values are likelier to pass
                // as counts or offsets and get deeper into the reader.
                for (const uint16_t value :
                     {uint16_t{0}, static_cast<uint16_t>(random() % 64), static_cast<uint16_t>(random())}) {
                    outcomes.insert(RaisedErrorId([&] { Read(Patch<uint16_t>(file, offset, value)); }));
                }
            }
        }
        // Both outcomes must occur and no third one may, so an error with another identifier fails
        // the test as well.
        EXPECT_THAT(outcomes, ElementsAre("ERR_LC_INVALID_DICTIONARY_FILE", "no error"));
    }
}

} // namespace
