/*
 * Fixes the stored bytes of sets and arrays and checks that a false count can't make them grow.
 * One helper stores a value, compares the bytes, loads them over another value and tries each
 * shorter run of them. The last tests feed counts larger than the data behind them, first from
 * memory and then from a compressed stream.
 */
#include "vexo/io/archive/ContainerArchive.h"
#include "vexo/io/MemoryFile.h"
#include "zlib/ZlibFile.h"

#include "tests/support/Errors.h"

#include <gmock/gmock.h>

namespace Vexo {
namespace {

using TBytes = std::vector<uint8_t>;

std::vector<std::byte> AsBytes(const TBytes& bytes)
{
    const auto view = std::as_bytes(std::span(bytes));
    return {view.begin(), view.end()};
}

template<class T>
void Load(const TBytes& bytes, T& value)
{
    CMemoryFile file(AsBytes(bytes));
    CArchive archive(file, TArchiveDirection::Loading);
    archive >> value;
    EXPECT_TRUE(archive.IsEndOfArchive());
}

/// `value` is stored as `bytes`, which load over `oldValue`; no shorter run of them loads.
template<class T>
void ExpectForm(const T& value, const TBytes& bytes, T oldValue)
{
    CMemoryFile file;
    CArchive archive(file, TArchiveDirection::Storing);
    archive << value;
    archive.Close();
    EXPECT_EQ(file.TakeBytes(), AsBytes(bytes));

    // The old value has contents of its own, so loading must replace them and not add to them.
    Load(bytes, oldValue);
    EXPECT_TRUE(oldValue == value);
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        EXPECT_THROW(Load(TBytes(bytes.begin(), end), oldValue), CException);
    }
}

TEST(ContainerArchive, ALetterSetIsAPageMaskAndItsPagesThatHaveLetters)
{
    // Each of the 64 mask bits stands for a page of 1024 letters in 128 bytes. A is bit 65 of page
    // 0, so byte 8 of that page is 02, and U+FFFF is the last bit of page 63. Page 1 has lost its
    // only letter and must not be stored.
    CUnicodeSet letters(u"яA\xFFFF");
    letters.Delete(u'я');
    TBytes bytes(8 + 2 * 128);
    bytes[0] = 0x01;
    bytes[7] = 0x80;
    bytes[8 + 8] = 0x02;
    bytes.back() = 0x80;
    ExpectForm(letters, bytes, CUnicodeSet(u"b日"));
    ExpectForm(CUnicodeSet(), TBytes(8), letters);
}

TEST(ContainerArchive, ABitSetDropsItsTrailingEmptyWords)
{
    // Words have 32 bits, so 41 is bit 9 of the second word, stored as 0, 2, 0, 0. Clearing 100
    // empties the fourth word, and the count must be 2.
    CDynamicBitSet<1> set{0, 2, 41, 100};
    set.Reset(100);
    ExpectForm(set, {2, 0, 0, 0, 5, 0, 0, 0, 0, 2, 0, 0}, {1, 500});
    ExpectForm({}, TBytes(4), set);
}

TEST(ContainerArchive, AnArrayIsACountAndItsElements)
{
    ExpectForm(CArray<CArray<uint16_t>>{{0x102, 3}, {}}, {2, 0, 0, 0, 2, 0, 0, 0, 2, 1, 3, 0, 0, 0, 0, 0},
               {{9}});
}

TEST(ContainerArchive, ACountThatCannotBeTrueIsRefusedBeforeAnythingGrows)
{
    // The counts are 0xFFFFFFFF and 0x01000000, the latter with just four bytes after it.
    for (const TBytes& bytes : {TBytes{0xFF, 0xFF, 0xFF, 0xFF}, TBytes{0, 0, 0, 1, 5, 0, 0, 0}}) {
        CDynamicBitSet<1> set;
        CArray<int> array;
        EXPECT_CHECK_ERROR(Load(bytes, set), ERR_BAD_ARCHIVE);
        EXPECT_CHECK_ERROR(Load(bytes, array), ERR_BAD_ARCHIVE);
        EXPECT_EQ(set.WordCount() + array.BufferSize(), 0);
    }
}

TEST(ContainerArchive, InAStreamOfUnknownLengthASetGrowsOnlyAsItsWordsArrive)
{
    const CUnicodeSet letters(u"aя日");
    const CDynamicBitSet<1> numbers{3, 100000};
    const int falseWordCount = 1 << 24;
    CMemoryFile file;
    Zlib::CZlibFile stream;
    stream.Open(file, Zlib::TZlibMode::Write);
    CArchive archive(stream, TArchiveDirection::Storing);
    // The last set claims 1 &lt;&lt; 24 words and brings one.
    archive << letters << numbers << falseWordCount << 5;
    // The archive closes first, as its buffer still has to pass through the compressor before the
    // stream ends.
    archive.Close();
    stream.Close();

    file.Seek(0, TSeekOrigin::Begin);
    stream.Open(file, Zlib::TZlibMode::Read);
    archive.Open(stream, TArchiveDirection::Loading);
    EXPECT_TRUE(archive.Read<CUnicodeSet>() == letters);
    EXPECT_TRUE(archive.Read<CDynamicBitSet<1>>() == numbers);
    CDynamicBitSet<1> cut;
    // The length of the unpacked data isn't known beforehand, so the count can't be refused at
    // once. Loading fails when the words run out, by which time the set may have grown to two
    // words at most.
    EXPECT_FILE_ERROR(archive >> cut, TFileCause::EndOfFile);
    EXPECT_LE(cut.WordCount(), 2);
}

} // namespace
} // namespace Vexo
