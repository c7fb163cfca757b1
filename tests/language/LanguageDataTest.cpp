/*
 * Tests how language data is put together from a data file or a model file and a user dictionary,
 * and how it is shared between threads. A fake source stands in for the user dictionary: it
 * records the language and model handed to it and loads a one-word dictionary on Reload, so a test
 * can swap the dictionary at a chosen moment. The first tests look at the joined letters, flags
 * and parts, the next at refused files. The last ones follow reference counts through reloads,
 * threads, pins and the shared universal data.
 */
#include "language/LanguageData.h"

#include "base/Identifiers.h"
#include "dictionary/StemDictionary.h"
#include "language/UniversalLanguageData.h"
#include "model/LanguageModel.h"
#include "tests/language/SmallLanguage.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Morphology;
using namespace Ulmar::Languages;
using enum TLanguageDataPart;
using Vexo::MakePtr;

namespace {

// A user dictionary with one word, whose alphabet is the letters of that word.
class CFakeDictionary final : public ILoadedStemDictionary {
public:
    explicit CFakeDictionary(std::u16string_view word)
        : bytes(TestKit::WriteStemDictionary(TDictionaryKind::User, std::array{CStem{word, {}}})),
          alphabet(word)
    {}

    const CKyxFileHeader& GetHeader() const override { return header; }
    const Vexo::CUnicodeSet& GetAlphabet() const override { return alphabet; }
    const CStemDictionary& GetDictionary() const override { return dictionary; }

private:
    // Deliberately unlike the French test file: German, one conversion option and five entries, so
    // a test can tell whether a value came from this header.
    const CKyxFileHeader header{.language = German, .conversionOption = 1, .entryCount = 5};
    const TestKit::TBytes bytes;
    const Vexo::CUnicodeSet alphabet;
    const CByteSource source{ERR_LC_INVALID_DICTIONARY_FILE};
    // Refers to the bytes and the source above, so it must be declared after them; members are
    // initialised in the order of declaration and destroyed in reverse.
    const CStemDictionary dictionary{{bytes, source}, this};
};

/// Loads `word` on every reload, unless it has no file; an invalid file fails as a damaged one would.
struct CFakeSource final : CUserDictionarySource {
    TDictionaryFileKind kind;
    Vexo::CUnicodeString path;
    // The letters q and z do not occur in the alphabet of the small language, so they show up in
    // joined sets as the user dictionary's share.
    std::u16string word = u"qz";
    TLanguageId language = None;
    const CMorphologicalLanguageModel* model = nullptr;

    CFakeSource(TDictionaryFileKind kind, std::u16string_view path) : kind(kind), path(path) {}

    const Vexo::CUnicodeString& GetPath() const override { return path; }
    TDictionaryFileKind GetFileKind() const override { return kind; }
    void SetLanguage(TLanguageId newLanguage, const CMorphologicalLanguageModel* newModel) override
    {
        // Kept for the tests, which compare both with what the language data reports.
        language = newLanguage;
        model = newModel;
    }
    void Reload() override
    {
        // The check fails for an invalid file before a dictionary is set, so the earlier one stays
        // in place.
        Vexo::Check(kind != TDictionaryFileKind::Invalid, Vexo::ERR_BAD_ARCHIVE);
        if (kind != TDictionaryFileKind::NoFile) {
            SetLoadedDictionary(MakePtr<CFakeDictionary>(word));
        }
    }
};

auto Source(TDictionaryFileKind kind = TDictionaryFileKind::Archive, std::u16string_view path = u"user.kyx")
{
    return std::make_unique<CFakeSource>(kind, path);
}

// Gives back the fake that the data now owns, so a test can change its word or reload it after
// handing it over.
CFakeSource& SourceOf(const CLanguageData& data)
{
    return *Vexo::CheckedCast<CFakeSource>(data.GetUserDictionarySource());
}

std::string Letters(const Vexo::CUnicodeSet& set)
{
    std::u16string letters;
    for (const char16_t letter : set) {
        letters += letter;
    }
    return Vexo::ToUtf8(letters);
}

class LanguageData : public testing::Test {
protected:
    const CTestFolder folder;
    // Uses the folder, which must therefore be declared first. Some tests write another file over
    // this path.
    const Vexo::CUnicodeString path = folder.Write(u"French.kyz", SmallLanguage().Build());
};

} // namespace

TEST_F(LanguageData, JoinsTheFileAndTheUserDictionary)
{
    // No language is asked for, so French has to come from the file, and the source must be told
    // of it together with the model.
    const auto data = MakePtr<CLanguageData>(None, u"", path, Source());
    EXPECT_EQ(data->GetLanguageSupport(), (CLanguageSupport{TSupportLevel::FullySupported, French}));
    EXPECT_EQ(SourceOf(*data).language, French);
    EXPECT_EQ(SourceOf(*data).model, data->GetLanguageModel());
    EXPECT_TRUE(data->HasPart(UserDictionary) && !data->IsUserDictionaryOnly());
    // Of "qz", the first letter is here in both cases, but z is missing: a word can begin with q,
    // not with z. The alphabet below has both letters.
    EXPECT_EQ(Letters(data->GetWordLetters()), "$&34LOQloqÉéŒœ");
    EXPECT_EQ(Letters(data->GetTemplateLetters()), "!$%&+1234?");

    const CDictionaryInfo info = data->GetDictionaryInfo();
    EXPECT_EQ(Letters(info.alphabet), "agilmoqtuvxzéœ");
    EXPECT_EQ(info.linkingLetters, u"-");
    EXPECT_EQ(info.flags, TKyzFileFlag::HasFormWeights);
    EXPECT_EQ(info.wordCount1, 3U);
    EXPECT_EQ(info.userDictionaryFlags, 0U);
}

TEST_F(LanguageData, WholeWordsBeginWordsAndAnEmptyModelCountsAsNone)
{
    TestKit::CLanguageFileWriter file(French);
    file.SetModel(TestKit::CModelWriter::BuildEmpty());
    // The one word form makes M and m the letters that can begin a word.
    file.AddWordForm(u"mot", 0);
    file.AddFlags(TKyzFileFlag::HasWholeWordIndex);
    file.Write(path);
    const auto data = MakePtr<CLanguageData>(French, u"", path);
    EXPECT_EQ(Letters(data->GetWordLetters()), "Mm");
    // An empty model is present as a part but is returned as null, so HasPart alone does not allow
    // a caller to use the pointer. The support level drops from FullySupported to Supported.
    EXPECT_TRUE(data->HasPart(LanguageModel) && data->GetLanguageModel() == nullptr);
    EXPECT_EQ(data->GetLanguageSupport().level, TSupportLevel::Supported);
    EXPECT_TRUE(data->GetTemplateLetters().IsEmpty());
}

TEST_F(LanguageData, ADamagedModelNamesItsFile)
{
    const auto namesFile = testing::Throws<Vexo::CCheckException>(testing::Truly([&](const auto& exception) {
        return exception.Is(ERR_LC_INVALID_MODEL_FILE) && exception.MessageText().find(path) != path.npos;
    }));
    const auto data = MakePtr<CLanguageData>(French, u"", path);
    // The file opens without complaint, and the bad ending number is noticed on use. The error
    // must still name the file.
    EXPECT_THAT([&] { data->GetLanguageModel()->GetParadigmModel().GetEnding(1000); }, namesFile);

    for (const TLanguageDataPart part : {LanguageModel, PseudoLemmatizationModel}) {
        TestKit::CLanguageFileWriter file = SmallLanguage();
        // Four zero bytes are no model, and this must be noticed on opening already.
        file.SetPart(part, TestKit::TBytes(4));
        file.Write(path);
        EXPECT_THAT([&] { MakePtr<CLanguageData>(French, u"", path); }, namesFile);
    }
}

TEST_F(LanguageData, AModelOnlyOpeningBindsTheModelAndTheEndingsAndSpoilsNoLaterOne)
{
    const auto data = MakePtr<CLanguageData>(French, path, u"", Source());
    for (int part = 0; part < LanguageDataPartCount - 1; part++) {
        // The user dictionary comes from the source; the main dictionary of the same file stays
        // unbound, since the path was given as a model path.
        const bool isBound = part <= 1 || part == 4 || part == 7 || part == 11 || part == 13;
        EXPECT_EQ(data->HasPart(TLanguageDataPart{part}), isBound) << part;
    }
    // The alphabet has the letters of the user word alone, not those of the file.
    EXPECT_EQ(Letters(data->GetAlphabet()), "qz");
    // A later opening with the full data must still know the variants of é, although the language
    // was first opened without its dictionaries.
    EXPECT_TRUE(MakePtr<CLanguageData>(French, u"", path)->GetSpecialLetters().HasVariants(u'é'));
}

TEST_F(LanguageData, WithoutADataPathTheKindOfTheUserFileDecides)
{
    using enum TDictionaryFileKind;
    // With a compiled user file, the language, the word count 5 and the flag 1 come from the
    // header of the fake dictionary.
    const auto words = MakePtr<CLanguageData>(None, u"", u"", Source(Compiled));
    EXPECT_TRUE(words->IsUserDictionaryOnly() && words->GetLanguage() == German);
    EXPECT_EQ(words->GetDictionaryInfo().wordCount2, 5U);
    EXPECT_EQ(words->GetDictionaryInfo().userDictionaryFlags, 1U);
    EXPECT_FALSE(words->HasPart(MainDictionary));
    EXPECT_INTERNAL_ERROR(words->HasPart(StateMachineTrie));

    const auto nothing = MakePtr<CLanguageData>(French, u"", u"", Source(NoFile));
    EXPECT_TRUE(!nothing->GetUserDictionary() && nothing->GetWordLetters().IsEmpty());

    // Here the user file is itself a language data file. It is opened in place of the data path,
    // so it supplies a main dictionary and no user dictionary.
    const auto file = MakePtr<CLanguageData>(None, u"", u"", Source(TDictionaryFileKind::LanguageData, path));
    EXPECT_TRUE(file->IsUserDictionaryOnly() && file->HasPart(MainDictionary) &&
                !file->HasPart(UserDictionary));
}

TEST_F(LanguageData, RefusesFilesThatDoNotFit)
{
    using enum TDictionaryFileKind;
    // The file is French, so asking for German is refused.
    EXPECT_CHECK_ERROR(MakePtr<CLanguageData>(German, u"", path), ERR_LC_INVALID_DICTIONARY_FILE);
    // The fake raises ERR_BAD_ARCHIVE when it is reloaded, but the caller must see the dictionary
    // error.
    EXPECT_CHECK_ERROR(MakePtr<CLanguageData>(French, u"", path, Source(Invalid)),
                       ERR_LC_INVALID_DICTIONARY_FILE);
    EXPECT_CHECK_ERROR(MakePtr<CLanguageData>(French, u"", u"", Source(Invalid)),
                       ERR_LC_INVALID_DICTIONARY_FILE);
    EXPECT_CHECK_ERROR(MakePtr<CLanguageData>(French, u"", u"", Source(UnsupportedOldFormat)),
                       ERR_LC_NOT_SUPPORTED_LEGACY_DICTIONARY_FILE);
    // A model path and a data path exclude each other.
    EXPECT_INTERNAL_ERROR(MakePtr<CLanguageData>(French, path, path));
}

TEST_F(LanguageData, AReaderKeepsItsUserDictionaryThroughAReload)
{
    const auto data = MakePtr<CLanguageData>(French, u"", path, Source());
    CUserDictionaryRef held = data->GetUserDictionary();
    // A second pointer, which keeps the old dictionary alive for the count at the end.
    const Vexo::CPtr<const ILoadedStemDictionary> old = held.Get();
    SourceOf(*data).word = u"new";
    SourceOf(*data).Reload();
    EXPECT_FALSE(held->GetDictionary().GetTree().Find(u"qz").IsEmpty());
    // Asked from another thread, which holds no reference to the old dictionary and so must see
    // the new word.
    std::jthread([&data] { EXPECT_EQ(Letters(data->GetUserDictionary()->GetAlphabet()), "enw"); }).join();
    // Letting go of the held reference must leave `old` as the sole owner.
    held = {};
    EXPECT_EQ(old->RefCount(), 1);
}

TEST_F(LanguageData, ThreadsShareItWhileTheUserDictionaryChanges)
{
    const auto data = MakePtr<CLanguageData>(French, u"", path, Source());
    // More threads than stripes, and each leaves a reference for this one to drop.
    std::vector<CLanguageDataRef> kept(ThreadStripeCount + 4);
    std::vector<std::jthread> threads;
    for (CLanguageDataRef& reference : kept) {
        threads.emplace_back([&data, &reference] {
            for (int i = 0; i < 200; i++) {
                // Dropping the reference before taking a new one makes the count go down and up in
                // each round.
                reference = nullptr;
                reference = *data;
                // Each reload loads "qz" again, so q must be there whichever dictionary the thread
                // gets.
                EXPECT_TRUE(reference->GetUserDictionary()->GetAlphabet().Has(u'q'));
                EXPECT_TRUE(reference->GetTemplateLetters().Has(u'+'));
            }
        });
    }
    for (int i = 0; i < 50; i++) {
        SourceOf(*data).Reload();
    }
    // Destroying a jthread joins it, so the counts are read when no other thread is running. The
    // references left in `kept` were taken on those threads and are dropped on this one.
    threads.clear();
    EXPECT_GT(data->RefCount(), 1);
    kept.clear();
    EXPECT_EQ(data->RefCount(), 1);
}

TEST_F(LanguageData, APinSparesTheSharedCountAndAReferenceOutlivesIt)
{
    // The pointer from MakePtr is a temporary, so afterwards the pin alone keeps the data alive.
    // The pin is on the heap so that it can be ended before the reference.
    auto pin = std::make_unique<CLanguageDataPin>(*MakePtr<CLanguageData>(French, u"", path));
    const int pinnedCount = (*pin)->RefCount();
    const CLanguageDataRef reference = **pin;
    // While the pin is held, a new reference must leave the shared count as it is.
    EXPECT_EQ(reference->RefCount(), pinnedCount);
    pin.reset();
    EXPECT_EQ(reference->RefCount(), 1);
}

TEST_F(LanguageData, TheUniversalDataComesFromTheFirstFolderThatHasIt)
{
    EXPECT_CHECK_ERROR(GetUniversalLanguageData(), ERR_LC_NO_STANDARD_DICTIONARY);
    const std::array folders = {folder.Path(u"missing"), folder.Path()};
    ResetUniversalLanguageData(folders);
    // The first folder is missing and the second has no universal file yet.
    EXPECT_CHECK_ERROR(GetUniversalLanguageData(), ERR_LC_NO_STANDARD_DICTIONARY);

    auto file = TestKit::CLanguageFileWriter(Universal);
    file.SetModel(TestKit::CModelWriter(Universal).Build());
    file.Write(folder.Path(u"Univers.kyz"));
    // Succeeds without another reset, so the failure just before must not be remembered.
    const CLanguageDataRef first = GetUniversalLanguageData();
    EXPECT_EQ(first->GetLanguageSupport().level, TSupportLevel::None);
    std::jthread([&first] { EXPECT_EQ(GetUniversalLanguageData().Get(), first.Get()); }).join();

    ResetUniversalLanguageData(folders);
    // The reset drops the shared reference, and `first` is the last owner. As it keeps the old
    // object alive, the new one cannot have the same address, which the next comparison relies on.
    EXPECT_EQ(first->RefCount(), 1);
    EXPECT_NE(GetUniversalLanguageData().Get(), first.Get());
}
