/*
 * Pins the byte format of archives and their behavior on damaged input, misuse and a full disk.
 * One sample is written and read by a matching pair of functions, whose order of calls must agree
 * with each other and with the expected bytes. A longer random test compares seeking, overwriting
 * and copying with a plain string that goes through the same steps.
 */
#include "vexo/io/archive/Archive.h"

#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"
#include "vexo/io/File.h"
#include "vexo/io/MemoryFile.h"

#include <random>

using namespace Vexo;
using namespace std::literals;
using enum TArchiveDirection;

namespace {

// Numbers are little-endian. A small value takes one byte up to 254; 255 and -1 take the marker FF
// and then four bytes. The text is a count of 2 and two 16-bit units. The sv suffix keeps the zero
// bytes, at which a plain C string would end.
constexpr auto SampleBytes = "\x02"
                             "\x19\x04"
                             "\xFE\xFF\xFF\xFF"
                             "\x01"
                             "\xFE"
                             "\xFF\xFF\x00\x00\x00"
                             "\xFF\xFF\xFF\xFF\xFF"
                             "\x02\x61\x00\x4F\x04"sv;

void WriteSample(CArchive& archive)
{
    archive.SerializeVersion(2);
    archive << uint16_t{0x0419} << -2 << true;
    for (const int value : {254, 255, -1}) {
        archive.WriteSmallValue(value);
    }
    archive << u"aя";
}

void ReadSample(CArchive& archive)
{
    // Loading returns the stored version, 2, and not the argument.
    EXPECT_EQ(archive.SerializeVersion(7), 2);
    EXPECT_EQ(archive.Read<uint16_t>(), 0x0419);
    EXPECT_EQ(archive.Read<int>(), -2);
    EXPECT_TRUE(archive.Read<bool>());
    for (const int value : {254, 255, -1}) {
        EXPECT_EQ(archive.ReadSmallValue(), value);
    }
    EXPECT_EQ(archive.Read<CUnicodeString>(), u"aя");
}

CMemoryFile MakeFile(std::string_view content)
{
    const auto bytes = std::as_bytes(std::span(content));
    return CMemoryFile({bytes.begin(), bytes.end()});
}

// The view borrows the file's bytes, so the file must outlive it and stay unchanged meanwhile.
std::string_view Content(const CMemoryFile& file)
{
    return {reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size()};
}

} // namespace

TEST(Archive, HasFixedEncodingsWithAnyBuffer)
{
    const CTestFolder folder;
    // Buffers of 1 and 3 bytes can't hold a whole int, so values have to be split across flushes
    // and refills.
    for (const int bufferSize : {1, 3, CArchive::DefaultBufferSize}) {
        CFile file(folder.Path(u"a"), TFileMode::Create);
        CArchive archive(file, Storing, bufferSize);
        WriteSample(archive);
        archive.Close();
        EXPECT_EQ(folder.Read(u"a"), SampleBytes);

        // Closing the archive leaves the file open at the end of what was written, so it has to be
        // rewound before loading.
        file.SeekToBegin();
        archive.Open(file, Loading, bufferSize);
        ReadSample(archive);
        EXPECT_TRUE(archive.IsEndOfArchive());
    }
}

TEST(Archive, EveryTruncationRaises)
{
    for (size_t length = 0; length < SampleBytes.size(); ++length) {
        CMemoryFile file = MakeFile(SampleBytes.substr(0, length));
        CArchive archive(file, Loading);
        EXPECT_THROW(ReadSample(archive), CException) << length;
    }
}

TEST(Archive, RefusesMalformedValuesAndMisuse)
{
    // Holds 02, which is no bool, then the text lengths 0x7FFFFFFF and -1, each as FF and four
    // bytes. Every refused read still uses up its bytes, so the next one starts at the next value.
    CMemoryFile file = MakeFile("\x02\xFF\xFF\xFF\xFF\x7F\xFF\xFF\xFF\xFF\xFF");
    CArchive archive(file, Loading);
    EXPECT_CHECK_ERROR(archive.Read<bool>(), ERR_BAD_ARCHIVE);
    EXPECT_CHECK_ERROR(archive.Read<CUnicodeString>(), ERR_BAD_ARCHIVE); // too long
    EXPECT_CHECK_ERROR(archive.Read<CUnicodeString>(), ERR_BAD_ARCHIVE); // negative
    EXPECT_FILE_ERROR(archive.Skip(1), TFileCause::EndOfFile);
    EXPECT_FILE_ERROR(archive.Seek(-1), TFileCause::BadSeek);
    archive.Seek(1);
    EXPECT_INTERNAL_ERROR(archive << 1);
    archive.Close();
    // The archive had read ahead, but closing puts the file back to where the archive's reader
    // stood.
    EXPECT_EQ(file.GetPosition(), 1);

    archive.Open(file, Storing);
    EXPECT_INTERNAL_ERROR(archive.Read<int>());
}

TEST(Archive, SkipsSeeksAndPatchesLikeAnArrayOfBytes)
{
    std::mt19937 random(1);
    std::string expected;
    CMemoryFile file;
    CArchive archive(file, Storing, 16);
    for (int step = 0; step < 2000; ++step) {
        // Half of the steps go on from the current position, and the others jump to as far as 39
        // bytes past the end. The gap must then read as zeros, which is what resize puts into the
        // string.
        const size_t position = random() % 2 == 0 ? archive.GetPosition() : random() % (expected.size() + 40);
        const std::string piece(random() % 40, static_cast<char>(step));
        expected.resize(std::max(expected.size(), position + piece.size()));
        expected.replace(position, piece.size(), piece);
        archive.Seek(position);
        archive.Write(piece.data(), piece.size());
        ASSERT_EQ(archive.GetLength(), std::ssize(expected));
    }
    archive.Close();
    ASSERT_EQ(Content(file), expected);

    archive.Open(file, Loading, 16);
    for (int step = 0; step < 2000; ++step) {
        // Stays more than 60 bytes short of the end, so a piece of at most 39 bytes is always
        // there in full. The step back of 20 below also makes for short backward seeks, near the
        // 16-byte buffer.
        const size_t position = (archive.GetPosition() + random() % 60) % (expected.size() - 60);
        const int size = random() % 40;
        CMemoryFile piece;
        archive.Seek(position > 20 ? position - 20 : position);
        const std::string wanted = expected.substr(archive.GetPosition(), size);
        {
            // The inner block ends the target archive, so that its buffered bytes are in the piece
            // before they are compared.
            CArchive target(piece, Storing);
            archive.CopyTo(target, size);
        }
        ASSERT_EQ(Content(piece), wanted);
    }
}

TEST(Archive, AFailedWriteRaisesAtTheLatestOnClosing)
{
    // On Linux each write to this device fails as if the disk were full. The four bytes fit in the
    // buffer, so the failure comes up on closing, which must leave the archive closed all the
    // same.
    CFile full(u"/dev/full", TFileMode::ReadWrite);
    CArchive archive(full, Storing);
    archive << 1;
    EXPECT_FILE_ERROR(archive.Close(), TFileCause::DiskFull);
    EXPECT_FALSE(archive.IsOpen());
}
