/*
 * Fixes the byte layout of the two user dictionary forms, the compressed archive and the compiled
 * file, and what happens when those bytes are damaged. Many tests write a sound file with Build,
 * change its bytes or length, and open or reload it. A damaged file that is detected must raise an
 * error naming its path, and an update must not overwrite it. A build likewise leaves its target
 * alone until it has a result. The offsets used by the later tests repeat the layouts that the
 * first two tests spell out, so they have to change together.
 */
#include "base/Identifiers.h"
#include "engine/MorphoSession.h"
#include "tests/userdict/Store.h"
#include "tests/userdict/WordLists.h"
#include "userdict/ExtDictionaryArchive.h"
#include "userdict/KyxFormat.h"

namespace Morphology {
namespace {

using namespace std::string_literals;

class CDictionaryFileTest : public CStoreTest {
protected:
    const Vexo::CPtr<IEngine> engine = Vexo::MakePtr<CMorphoSession>();
    // The identifier as it lies in memory, which is also how the files store it.
    const std::string languageBytes{reinterpret_cast<const char*>(&languageId), sizeof(languageId)};

    /// The digest of a dictionary that holds "ab" with the confidence 100.
    std::string DigestOfAb() const
    {
        // An entry is the word in two-byte units followed by its confidence in four bytes. The
        // language comes first, so equal words in two languages have different digests. The s
        // suffix keeps the zero bytes in the literal.
        const std::string entries = languageBytes + "a\0b\0\x64\0\0\0"s;
        VexaTools::CSHA1 sha;
        sha.Update(entries.data(), entries.size());
        const TDigest digest = sha.GetDigest();
        return {digest.begin(), digest.end()};
    }
};

// Asks the build to stop at the first word that is rejected.
struct CStopper final : IRejectedWordCallback {
    bool OnRejectedWord(const CUserWord& /*word*/, TRejectionReason /*reason*/) override { return false; }
};

// A source that fails in the middle of a build, after the target has been chosen.
struct CFailingWords final : IEnumWordForms {
    void Reset() override {}
    bool GetNext(CUserWord& /*word*/) override { throw std::runtime_error("no words"); }
};

TEST_F(CDictionaryFileTest, AnArchiveHasTheseBytes)
{
    Build({"ab"});
    // The header takes 32 bytes: four for the signature, one for the version, two for the
    // language, one more byte, 20 for the digest and four for the word count.
    const std::string header = "QXYK\2" + languageBytes + "\1" + DigestOfAb() + "\1\0\0\0"s;
    EXPECT_EQ(ReadFile().substr(0, header.size()), header);

    // The first version has no count. This zlib stream holds one block, stored as it is.
    WriteFile("QXYK\1" + languageBytes + "\1" + std::string(20, '\0') + "\x78\x01\x01\x09\x00\xF6\xFF"s +
              "\2A\0b\0\x64\0\0\0"s + "\x05\xFF\x01\x0A"s);
    EXPECT_EQ(ListWords(*Open()), TWordSet{"Ab"});

    // Only the version byte differs from the sound header, so nothing else can cause the error.
    WriteFile("QXYK\3" + header.substr(5));
    EXPECT_CHECK_ERROR(Open(), ERR_LC_INVALID_DICTIONARY_FILE);
    try {
        GetDictionaryFileKind(path);
        ADD_FAILURE() << "A later version is read.";
    } catch (const Vexo::CCheckException& error) {
        EXPECT_EQ(error.GetParameter(0), path);
    }
    EXPECT_CHECK_ERROR(engine->CompileUserDictionaryArchive(path, folder.Path(u"compiled.kyx"), nullptr),
                       ERR_LC_INVALID_DICTIONARY_FILE);
}

TEST_F(CDictionaryFileTest, ACompiledFileHasThisHeader)
{
    // The repeated and the empty word leave no trace: the count below is 1 and the digest is that
    // of "ab" alone.
    Build({"ab", "ab", ""}, TUserDictionaryForm::Compiled);
    const std::string bytes = ReadFile();
    // Copies the bytes because `data() + offset` need not be aligned for a uint32_t.
    const auto field = [&](int offset) {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof(value));
        return value;
    };
    EXPECT_EQ(bytes.substr(0, 16), "0XYK\1\0\0\0"s + languageBytes + "\1\0\0\1\0\0"s);
    // The first section follows the header of 256 bytes and has its length at 16. The second
    // starts where the first ends, on a multiple of four, and its length at 24 reaches exactly to
    // the end of the file.
    EXPECT_EQ(field(20), 256 + field(16));
    EXPECT_EQ(field(20) % 4, 0U);
    EXPECT_EQ(field(20) + field(24), bytes.size());
    EXPECT_EQ(bytes.substr(28, 44), "\1\0\0\0"s + DigestOfAb() + std::string(20, '\0'));
    // The file digest covers the fields before it and the sections.
    const std::string covered = bytes.substr(0, 72) + bytes.substr(256);
    VexaTools::CSHA1 sha;
    sha.Update(covered.data(), covered.size());
    const TDigest fileDigest = sha.GetDigest();
    EXPECT_EQ(bytes.substr(72, 184),
              std::string(fileDigest.begin(), fileDigest.end()) + std::string(164, '\0'));
}

TEST_F(CDictionaryFileTest, ACompiledFileOfAnotherVersionIsDamage)
{
    Build({"ab"}, TUserDictionaryForm::Compiled);
    EXPECT_EQ(ListWords(*Open()), TWordSet{"ab"});
    // As a file of an older build, which has no file digest, so that only the version tells.
    std::string bytes = ReadFile();
    // A file digest of zeros counts as absent, as the successful load below shows. Without this
    // step the changed version byte would already fail the digest.
    bytes.replace(offsetof(CKyxHeaderRecord, fileDigest), sizeof(TDigest), sizeof(TDigest), '\0');
    WriteFile(bytes);
    EXPECT_EQ(ListWords(*Open()), TWordSet{"ab"});
    bytes[4] = 0;
    WriteFile(bytes);
    EXPECT_CHECK_ERROR(ListWords(*Open()), ERR_LC_INVALID_DICTIONARY_FILE);
}

TEST_F(CDictionaryFileTest, AnArchiveStartsAgainAtItsFirstWord)
{
    Build({"ab", "cd", "ef"});
    Vexo::CFile file(path, Vexo::TFileMode::Read);
    CExtDictionaryArchive archive(file);
    const auto next = [&] {
        CUserWord word;
        return archive.GetNext(word) ? Vexo::ToUtf8(word.word) : "end";
    };
    EXPECT_EQ(next(), "ab");
    EXPECT_EQ(next(), "cd");
    // Resetting after two of three words must restart the decompression too, not just a counter.
    archive.Reset();
    std::string words;
    // The fourth read shows that the end is reported after the last word.
    for (int i = 0; i < 4; i++) {
        words += next() + " ";
    }
    EXPECT_EQ(words, "ab cd ef end ");
}

TEST_F(CDictionaryFileTest, FilesAreToldApartByTheirFirstBytes)
{
    using enum TDictionaryFileKind;
    // Fills up with zero bytes. `length` must not be smaller than the start, or the subtraction
    // would wrap around.
    const auto padded = [](std::string start, size_t length) {
        return start.append(length - start.size(), 0);
    };
    // The size counts as well as the signature: a compiled file needs its full header of 256
    // bytes, so 255 are invalid. A zero byte from the padding serves as the version in the first
    // QZYK case, and a 1 there is refused.
    const std::pair<std::string, TDictionaryFileKind> cases[] = {
        {padded("QXYK\2", 32), Archive},
        {padded("0XYK\1", 256), Compiled},
        {padded("0XYK\1", 255), Invalid},
        {padded("0XYK\2", 256), Invalid},
        {padded("QZYK", 512), LanguageData},
        {padded("QZYK\1", 512), Invalid},
        {padded("\xA6\1", 8544), OldFormat},
        {padded("\x9D\1", 600), UnsupportedOldFormat},
        {padded("\xA9\1", 8544), Invalid},
        {padded("QX", 2), Invalid},
        {padded("", 0), Invalid},
    };
    for (const auto& [bytes, kind] : cases) {
        WriteFile(bytes);
        EXPECT_EQ(GetDictionaryFileKind(path), kind) << bytes.substr(0, 5);
        // An unrecognised file raises an error and does not merely answer false, so that a caller
        // cannot mistake it for a current dictionary.
        if (kind == Invalid) {
            EXPECT_CHECK_ERROR(engine->IsLegacyUserDictionaryFile(path), ERR_LC_INVALID_DICTIONARY_FILE);
        } else {
            EXPECT_EQ(engine->IsLegacyUserDictionaryFile(path),
                      kind == OldFormat || kind == UnsupportedOldFormat);
        }
    }
}

TEST_F(CDictionaryFileTest, ABuildReplacesItsTargetOnlyWhenItHasAResult)
{
    const TBuildFlags archive = TBuildFlag::UserDictionary;
    const TBuildFlags compiled{TBuildFlag::UserDictionary, TBuildFlag::Compiled};
    // The word of 41 letters is too long for a compiled dictionary and stands in the middle, so
    // the results show whether a build stopped there or went on to "c".
    const auto words = WordsOf({"a", std::string(41, 'b'), "c"});
    const auto build = [&](IEnumWordForms& source, TBuildFlags flags, IRejectedWordCallback* callback) {
        return engine->BuildUserDictionary(languageId, source, flags, path, callback,
                                           TConversionOption::AsWritten);
    };
    CStopper stopper;
    WriteFile("old");
    for (const TBuildFlags flags : {TBuildFlags{}, archive, compiled}) {
        EXPECT_THROW(build(*Vexo::MakePtr<CFailingWords>(), flags, nullptr), std::runtime_error);
    }
    EXPECT_EQ(build(*words, {}, &stopper), TBuildResult::Stopped);
    EXPECT_CHECK_ERROR(engine->CompileUserDictionaryArchive(path, path, nullptr),
                       ERR_LC_INVALID_DICTIONARY_FILE);
    EXPECT_EQ(ReadFile(), "old");
    // The target is the only file in the folder, so failed builds leave no temporary files behind.
    EXPECT_EQ(folder.CountEntries(), 1);

    // Here stopping still gives a result: "a", taken before the rejected word, is saved, while "c"
    // is not reached.
    EXPECT_EQ(build(*words, compiled, &stopper), TBuildResult::SomeWordsRejected);
    EXPECT_EQ(ListWords(*Open()), TWordSet{"a"});
    // An archive takes words without judging their length, so the callback is not asked. The long
    // word is rejected only when the archive is compiled, and without a callback the build goes on
    // to "c".
    EXPECT_EQ(build(*words, archive, &stopper), TBuildResult::AllWordsTaken);
    EXPECT_EQ(engine->CompileUserDictionaryArchive(path, path, nullptr), TBuildResult::SomeWordsRejected);
    EXPECT_EQ(ListWords(*Open()), (TWordSet{"a", "c"}));

    EXPECT_EQ(build(*words, {}, nullptr), TBuildResult::SomeWordsRejected);
    dataPath = u"";
    EXPECT_EQ(Open()->CheckWord(u"c", {}).status, TWordStatus::Known);
}

/// The file that the error raised by `action` names, if it raises one.
template<class TAction>
std::optional<Vexo::CUnicodeString> NameTheDamagedFile(TAction&& action)
{
    try {
        action();
    } catch (const Vexo::CCheckException& error) {
        return error.GetParameter(0);
    } catch (const Vexo::CFileException& error) {
        return error.GetPath();
    }
    return std::nullopt;
}

TEST_F(CDictionaryFileTest, ACutFileRaisesAndAMutatedOneLoadsItsWordsOrRaisesAndIsKept)
{
    const TWordSet words{"blorf", "blorfing", "iPod", "NATO", "zorb"};
    // The data path is cleared between the two calls to Open, so the first dictionary has a
    // language model and the second has none.
    const auto language = Open(TExtDictionaryAccessMode::Exclusive);
    dataPath = u"";
    const auto withoutModel = Open();
    for (const auto form : {TUserDictionaryForm::Archive, TUserDictionaryForm::Compiled}) {
        Build(words, form);
        // The word is already there, so the list stays the same, but the bytes tested below are
        // those that an update has written.
        AddTo(*language, {"zorb"});
        const std::string sound = ReadFile();
        for (size_t i = 0; i < sound.size(); i++) {
            // Tries every length from 0 to one byte short. A cut file never loads, whereas a
            // changed byte may.
            WriteFile(sound.substr(0, i));
            EXPECT_EQ(NameTheDamagedFile([&] { language->ReloadUserDictionary(); }), path) << i;
            // For each byte, two single bits and then all eight are flipped.
            for (const int flipped : {0x01, 0x04, 0xFF}) {
                std::string mutated = sound;
                mutated[i] = static_cast<char>(mutated[i] ^ flipped);
                WriteFile(mutated);
                const std::optional<Vexo::CUnicodeString> named =
                    NameTheDamagedFile([&] { language->ReloadUserDictionary(); });
                if (named.has_value()) {
                    EXPECT_EQ(named, path) << i;
                    // Were the damaged words read, an update would save them.
                    EXPECT_EQ(NameTheDamagedFile([&] { AddTo(*language, {"blorfy"}); }), path) << i;
                    EXPECT_EQ(ReadFile(), mutated) << i;
                    // The file cannot be loaded, so there are no words to compare.
                    continue;
                }
                // A stem with a damaged id is kept, but listed only where no model judges it.
                withoutModel->ReloadUserDictionary();
                EXPECT_EQ(ListWords(*withoutModel), words) << i;
                // The model may refuse a stem but must not add any.
                EXPECT_LE(ListWords(*language).size(), words.size()) << i;
                // The answer is not tested, because a damaged id may change it; the call only has
                // to return normally.
                language->CheckWord(u"blorfing", {});
            }
        }
    }
}

TEST_F(CDictionaryFileTest, AnArchiveHoldsAsManyWordsAsItsHeaderSays)
{
    constexpr size_t CountOffset = 28;
    const auto withCount = [](std::string bytes, uint32_t count) {
        return bytes.replace(CountOffset, sizeof(count), reinterpret_cast<const char*>(&count),
                             sizeof(count));
    };
    const TWordSet words{"ab", "cd", "ef", "gh"};
    Build(words);
    const std::string sound = ReadFile();
    // The file already says 4 at this offset, which proves that CountOffset still fits the header.
    ASSERT_EQ(withCount(sound, 4), sound);
    // Too few is damage as much as too many: with 3 the fourth word would be lost silently. The
    // largest value must end in the same error.
    for (const uint32_t count : {0U, 3U, 5U, 0xFFFFFFFFU}) {
        WriteFile(withCount(sound, count));
        EXPECT_EQ(NameTheDamagedFile([&] { Open(); }), path) << count;
    }

    // Empty words cost little room, so a small file can hold very many; none of them is read.
    constexpr int EmptyWords = 100'000;
    TWordSet padded = words;
    for (int i = 0; i < EmptyWords; i++) {
        padded.insert("");
    }
    Build(padded);
    // The header now promises four words while the stream goes on far beyond them.
    WriteFile(withCount(ReadFile(), 4));
    Vexo::CFile file(path, Vexo::TFileMode::Read);
    CExtDictionaryArchive archive(file);
    CUserWord word;
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(archive.GetNext(word));
    }
    // After the promised words, leftover data must raise an error and not look like a normal end.
    EXPECT_EQ(NameTheDamagedFile([&] { archive.GetNext(word); }), path);
    EXPECT_EQ(NameTheDamagedFile([&] { Open(); }), path);
}

TEST_F(CDictionaryFileTest, AnArchiveWhoseHeaderNoLongerFitsItsWordsIsDamageAndIsNotSavedAgain)
{
    // The header's fields lie outside the compressed stream and its checksum.
    constexpr size_t LanguageOffset = 5;
    constexpr size_t DigestOffset = 8;
    const auto language = Open();
    Build({"blorf", "zorb"});
    const std::string sound = ReadFile();
    const TLanguageId german = Ulmar::Languages::German;
    const std::string germanBytes{reinterpret_cast<const char*>(&german), sizeof(german)};
    // Makes sure that the offset really points at the language before it is overwritten.
    ASSERT_EQ(sound.substr(LanguageOffset, sizeof(languageId)), languageBytes);
    std::string otherDigest = sound;
    otherDigest[DigestOffset] = static_cast<char>(otherDigest[DigestOffset] ^ 0x01);
    // Either change leaves the compressed words intact, so only comparing the header with the
    // words can reveal it.
    for (const std::string& damaged :
         {std::string(sound).replace(LanguageOffset, sizeof(german), germanBytes), otherDigest}) {
        WriteFile(damaged);
        EXPECT_EQ(NameTheDamagedFile([&] { language->ReloadUserDictionary(); }), path);
        // An update first has to read the old words. Had it accepted them, it would have saved
        // them under a fresh digest, and the damage could no longer be noticed.
        EXPECT_EQ(NameTheDamagedFile([&] { AddTo(*language, {"klomp"}); }), path);
        EXPECT_EQ(ReadFile(), damaged);
    }
}

TEST_F(CDictionaryFileTest, AnOlderCompiledFileWithoutAFileDigestStillHasItsWordsChecked)
{
    constexpr size_t FileDigestOffset = 72;
    constexpr size_t DigestSize = 20;
    dataPath = u"";
    Build({"blorf", "zorb"}, TUserDictionaryForm::Compiled);
    std::string older = ReadFile();
    older.replace(FileDigestOffset, DigestSize, DigestSize, '\0');
    WriteFile(older);
    const auto language = Open();
    // Without that digest the letter case of a stem goes unchecked, but not its letters or confidence.
    const auto listLowerCase = [&] {
        TLines entries = ListEntries(*language->CreateUserDictionaryEnumerator());
        for (std::string& entry : entries) {
            // The parameter is an unsigned char because tolower is undefined for negative values.
            std::ranges::transform(entry, entry.begin(), [](unsigned char c) { return std::tolower(c); });
        }
        return entries;
    };
    const TLines sound = listLowerCase();
    ASSERT_EQ(sound, (TLines{"blorf 100", "zorb 100"}));
    // The header is skipped, and one bit is flipped in each byte of the sections in turn.
    for (size_t i = KyxFormat::HeaderSize; i < older.size(); i++) {
        std::string mutated = older;
        mutated[i] = static_cast<char>(mutated[i] ^ 0x01);
        WriteFile(mutated);
        // Both outcomes are allowed, an error or a load, but after a load the list must be the
        // same as before.
        if (!NameTheDamagedFile([&] { language->ReloadUserDictionary(); }).has_value()) {
            EXPECT_EQ(listLowerCase(), sound) << i;
        }
    }
}

} // namespace
} // namespace Morphology
