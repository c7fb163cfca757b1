#include "zlib/ZlibFile.h"

#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "vexo/io/MemoryFile.h"
#include "vexo/io/archive/Archive.h"

#include <random>

using namespace Vexo;
using namespace Zlib;

namespace {

using TBytes = std::vector<std::byte>;
using TWords = std::vector<CUnicodeString>;

TBytes Pack(const TWords& words)
{
    CMemoryFile file;
    CZlibFile zlib;
    zlib.SetCompressionLevel(CZlibFile::BestCompressionLevel);
    zlib.Open(file, TZlibMode::Write);
    CArchive archive(zlib, TArchiveDirection::Storing);
    for (const CUnicodeString& word : words) {
        archive << word;
    }
    archive.Close();
    zlib.Close();
    return file.TakeBytes();
}

TWords Unpack(TBytes bytes)
{
    CMemoryFile file(std::move(bytes));
    CZlibFile zlib;
    zlib.Open(file, TZlibMode::Read);
    CArchive archive(zlib, TArchiveDirection::Loading);
    TWords words;
    while (!archive.IsEndOfArchive()) {
        archive >> words.emplace_back();
    }
    return words;
}

TBytes ToBytes(std::initializer_list<uint8_t> values)
{
    const auto bytes = std::as_bytes(std::span(values));
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(ZlibFile, RoundTripsAnArchive)
{
    std::mt19937 random(1);
    TWords words{u"", CUnicodeString(100000, u'я')};
    for (int i = 0; i < 5000; ++i) {
        words.push_back(UnicodeStr(random(), 36));
    }
    EXPECT_EQ(Unpack(Pack(words)), words);
    EXPECT_EQ(Unpack(Pack({})), TWords{});
}

TEST(ZlibFile, ReadsAStandardStreamForwardOnly)
{
    CMemoryFile file(
        ToBytes({0x78, 0x01, 0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c', 0x02, 0x4D, 0x01, 0x27}));
    CZlibFile zlib;
    zlib.Open(file, TZlibMode::Read);
    EXPECT_EQ(zlib.Seek(2, TSeekOrigin::Current), 2);
    EXPECT_FILE_ERROR(zlib.SeekToBegin(), TFileCause::BadSeek);
    EXPECT_FALSE(zlib.IsEndOfFile());
    char rest[2] = {};
    EXPECT_EQ(zlib.Read(rest, sizeof(rest)), 1);
    EXPECT_EQ(rest[0], 'c');
    EXPECT_TRUE(zlib.IsEndOfFile());
}

TEST(ZlibFile, ACutOrDamagedStreamNeverReadsAsAShorterOne)
{
    TBytes whole = Pack({u"cat", u"dog", u"mouse"});
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        EXPECT_FILE_ERROR(Unpack({whole.begin(), end}), TFileCause::EndOfFile) << end - whole.begin();
    }
    whole.back() ^= std::byte{1};
    EXPECT_CHECK_ERROR(Unpack(whole), ERR_BAD_ARCHIVE);
}

TEST(ZlibFile, AHugeStringLengthEndsWithTheData)
{
    CMemoryFile file;
    CZlibFile zlib;
    zlib.Open(file, TZlibMode::Write);
    zlib.Write("\xFF\xFF\xFF\xFF\x7F", 5);
    zlib.Flush();
    zlib.Close();
    EXPECT_FILE_ERROR(Unpack(file.TakeBytes()), TFileCause::EndOfFile);
}
