/*
 * Tests the Kyz container from both ends: what the composer writes byte by byte, and what a mapped
 * file gives back or refuses. Bytes are built in memory, written to a temporary folder and opened
 * by path. Small hand-made headers cover the empty file and single damaged fields, while a
 * complete small language and random stems cover the contents. The last test cuts and changes a
 * complete file and reads through its parts, to show that damage ends in a library exception or in
 * a normal read.
 */
#include "language/file/KyzFileComposer.h"
#include "language/file/MappedKyzFile.h"

#include "base/Identifiers.h"
#include "dictionary/RecursiveDictionaryIterator.h"
#include "dictionary/StateMachineTrie.h"
#include "dictionary/StemDictionary.h"
#include "dictionary/building/SourceBuffer.h"
#include "language/LanguageData.h"
#include "model/LanguageModel.h"
#include "tests/language/SmallLanguage.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"
#include "vexo/io/MemoryFile.h"

#include <random>

using namespace Morphology;
using enum TLanguageDataPart;
using TestKit::CByteWriter;
using TestKit::TBytes;

namespace {

// The result points into the text, so the text must outlive it.
std::span<const std::byte> BytesOf(std::string_view text)
{
    return std::as_bytes(std::span(text));
}

/// A French file without parts, whose data area has four bytes.
CByteWriter BareFile()
{
    // A header of 512 bytes and a data area of four make 516. The fields give the tag, the
    // language, the start of the data area and its length.
    CByteWriter file(516);
    file.Set<uint32_t>(0, 0x4B595A51).Set<uint16_t>(8, 0x040C).Set<uint32_t>(16, 512).Set<uint32_t>(20, 4);
    return file;
}

// Returns the stems in the order of the tree's keys. One text can have several entries, and each
// becomes a stem of its own.
std::vector<CStem> AllStems(const CStemDictionary& dictionary)
{
    std::vector<CStem> stems;
    ForEachKey(dictionary.GetTree(), [&](std::u16string_view text, CLeafList entries) {
        for (const uint32_t entry : entries) {
            stems.push_back(dictionary.GetStem(text, entry));
        }
    });
    return stems;
}

// Walks through the data and throws the results away; what counts is that reading may raise. Parts
// that can be missing are tested for null or with HasPart first, so that a missing part is not
// taken for damage.
void ReadEveryPart(const CLanguageData& data)
{
    for (const CIndexTree* tree :
         {data.GetIndexTree(Endings), data.GetIndexTree(ReversedEndings), data.GetWordFormIndex()}) {
        if (tree != nullptr) {
            ForEachKey(*tree, [](std::u16string_view, CLeafList) {});
        }
    }
    for (const auto part : {MainDictionary, SecondDictionary, ThirdDictionary}) {
        if (data.HasPart(part)) {
            AllStems(*data.GetStemDictionary(part));
        }
    }
    if (const CMisprintModel* misprints = data.GetFile().GetMisprintModel()) {
        ForEachKey(misprints->GetTree(),
                   [&](std::u16string_view, CLeafList entries) { misprints->GetLeaf(entries.First()); });
    }
    if (const CStateMachineTrie* trie = data.GetFile().GetStateMachineTrie()) {
        Vexo::CArray<int> lengths;
        trie->FindWordPrefixes(u"abcd", lengths);
    }
    data.GetTemplateLetters();
    data.GetDictionaryInfo();
}

} // namespace

TEST(KyzFile, TheComposerWritesTheDocumentedBytes)
{
    // Parts are set in a different order from the one in the file: the main dictionary is written
    // first, although it is set last.
    CKyzFileComposer composer(Ulmar::Languages::French);
    composer.SetFlags(TKyzFileFlag::OmitsOptionalVowels);
    composer.SetValue(7);
    composer.SetWordCounts(8, 9);
    composer.SetPart(Alphabet, BytesOf("abc"));
    composer.SetPart(SetAutomaton, BytesOf("z"));
    composer.SetPart(MainDictionary, BytesOf("12345"));
    Vexo::CMemoryFile file;
    composer.Write(file);

    CByteWriter expected(512);
    // The data area holds "12345" padded to 8 bytes and "abc" padded to 4, so its length is 12 and
    // the alphabet starts at 8 within it. The set automaton lies behind the area, and its place
    // counts from the start of the file: 512 + 12 = 524. Lengths are stored without padding: 5, 3
    // and 1.
    const std::pair<int, uint32_t> fields[] = {{0, 0x4B595A51}, {8, 0x040C}, {12, 0x10}, {16, 512}, {20, 12},
                                               {52, 5},         {56, 524},   {60, 1},    {128, 8},  {132, 3},
                                               {144, 7},        {152, 8},    {160, 9}};
    for (const auto& [offset, value] : fields) {
        expected.Set<uint32_t>(offset, value);
    }
    // The length is given because the text contains zeros, at which a plain literal would end.
    expected.AppendBytes(BytesOf({"12345\0\0\0abc\0z\0\0\0", 16}));
    EXPECT_EQ(file.TakeBytes(), expected.Bytes());
}

TEST(KyzFile, AFileWithoutPartsOpensEmpty)
{
    const CTestFolder folder;
    CMappedKyzFile file;
    // Asking before Open is an error of the caller, not an empty answer.
    EXPECT_INTERNAL_ERROR(file.GetWordFormIndex());
    file.Open(folder.Write(u"bare.kyz", BareFile().Bytes()));
    for (int part = 0; part < LanguageDataPartCount - 1; part++) {
        // Parts 4 and 13 count as present even in a file without parts. Part 7 is not asked about
        // here.
        if (part != 7) {
            EXPECT_EQ(file.HasPart(TLanguageDataPart{part}), part == 4 || part == 13) << part;
        }
    }
    EXPECT_TRUE(file.GetAlphabet().IsEmpty());
    EXPECT_TRUE(file.GetSetAutomaton().GetStates().IsEmpty());
    // Without a stored profile the penalty is 25; the small language used further down stores 1.
    EXPECT_EQ(file.GetSuggestProfile().GetPenalty(TSuggestPenalty::Umlaut), 25);
    EXPECT_INTERNAL_ERROR(file.GetStemDictionary(SetAutomaton));
    EXPECT_INTERNAL_ERROR(file.GetIndexTree(ThirdDictionary));
    EXPECT_INTERNAL_ERROR(file.HasPart(SuggestProfile));
}

TEST(KyzFile, ABadContainerIsRefusedWithItsPath)
{
    std::vector<TBytes> files = {{}, BareFile().Bytes()};
    // One byte short of the header.
    files.back().resize(511);
    // The tag, the sub-version, the data area, a mapped part and an archived one.
    const std::pair<int, uint32_t> damages[] = {{0, 0},           {4, 1},  {20, 5},
                                                {16, 0xFFFFFFFE}, {68, 5}, {140, 517}};
    for (const auto& [offset, value] : damages) {
        files.push_back(BareFile().Set<uint32_t>(offset, value).Bytes());
    }
    const CTestFolder folder;
    for (const TBytes& bytes : files) {
        const auto path = folder.Write(u"bad.kyz", bytes);
        try {
            // The temporary file object is gone before the next round writes to the same path.
            CMappedKyzFile().Open(path);
            ADD_FAILURE() << "file " << &bytes - files.data();
        } catch (const Vexo::CCheckException& exception) {
            EXPECT_TRUE(exception.Is(ERR_LC_INVALID_DICTIONARY_FILE));
            EXPECT_EQ(exception.GetParameter(0), path);
        }
    }
    // A missing file is reported as a file error, unlike a damaged one.
    EXPECT_FILE_ERROR(CMappedKyzFile().Open(folder.Path(u"missing.kyz")), Vexo::TFileCause::FileNotFound);
}

TEST(KyzFile, EveryPartComesBackAsItWasWritten)
{
    const CTestFolder folder;
    CMappedKyzFile file;
    file.Open(folder.Write(u"French.kyz", SmallLanguage().Build()));

    const uint32_t endingId = file.GetIndexTree(Endings)->Find(u"aux").First();
    EXPECT_EQ(file.GetLanguageModel()->GetParadigmModel().GetEnding(endingId), u"aux");
    // The reversed tree stores the ending backwards under the same identifier, so "xua" must lead
    // to the ending "aux".
    EXPECT_EQ(file.GetIndexTree(ReversedEndings)->Find(u"xua").First(), endingId);

    const std::vector<CStem> stems = AllStems(*file.GetStemDictionary(MainDictionary));
    ASSERT_EQ(stems.size(), 2U);
    EXPECT_TRUE(stems[0].text == u"lav" && stems[0].attributes.caseMode == TCaseMode::FirstUpper);
    EXPECT_TRUE(file.GetLanguageModel()->HasInflexion(stems[1].attributes.inflexionSetId, endingId));
    EXPECT_EQ(file.GetStemDictionary(SecondDictionary)->GetKind(), TDictionaryKind::Second);
    EXPECT_EQ(file.GetWordFormIndex()->Find(u"mot").First(), 7U);
    EXPECT_TRUE(file.GetAlphabet() == Vexo::CUnicodeSet(u"églavœimotux"));

    const CMisprintModel& misprints = *file.GetMisprintModel();
    const CMisprintLeaf leaf = misprints.GetLeaf(misprints.GetTree().Find(u"teh").First());
    EXPECT_TRUE(leaf.replacement == u"he" && leaf.tailStart == 3 && leaf.isForward && leaf.caseMask.Has(1));

    Vexo::CArray<int> lengths;
    file.GetStateMachineTrie()->FindWordPrefixes(u"abcde", lengths);
    // Of "abcde", the beginnings "ab" and "abcd" are words of the trie.
    EXPECT_EQ(std::vector(lengths.begin(), lengths.end()), std::vector({2, 4}));
    EXPECT_TRUE(file.GetSetAutomaton().GetFinalSet().Has(1));
    EXPECT_EQ(file.GetSuggestProfile().GetPenalty(TSuggestPenalty::Umlaut), 1);
}

TEST(KyzFile, RandomStemsComeBackSortedFromAComposedFile)
{
    std::mt19937 random(1);
    std::vector<CStem> stems(2000);
    CSourceBuffer buffer(TDuplicates::Drop, 16 * 1024);
    for (CStem& stem : stems) {
        // One to seven letters out of five: about 2000 / 7, or 286, stems have a single letter and
        // share five texts, which gives keys with many entries.
        for (int length = 1 + random() % 7; length > 0; length--) {
            stem.text += u"abcdя"[random() % 5];
        }
        // The random value tells stems with equal text apart. Dropping duplicates must therefore
        // lose none, and the file is expected to return the full 2000.
        stem.attributes.stemValue = random();
        stem.attributes.confidence = random() % 2 * 70;
        buffer.Add(stem);
    }
    Vexo::CMemoryFile target;
    ComposeStemDictionaryFile(Ulmar::Languages::Russian, target, *buffer.Finish());

    const CTestFolder folder;
    CMappedKyzFile file;
    file.Open(folder.Write(u"stems.kyz", target.Bytes()));
    // The expected order comes from CStem::Compare, so the file must keep to that order among
    // stems with equal text too.
    std::sort(stems.begin(), stems.end(),
              [](auto& left, auto& right) { return CStem::Compare(left, right) < 0; });
    const std::vector<CStem> read = AllStems(*file.GetStemDictionary(MainDictionary));
    EXPECT_TRUE(std::equal(stems.begin(), stems.end(), read.begin(), read.end(), [](auto& left, auto& right) {
        return left.text == right.text && left.attributes == right.attributes;
    }));
    EXPECT_TRUE(file.GetAlphabet() == Vexo::CUnicodeSet(u"abcdя"));
    EXPECT_EQ(file.GetHeader().wordCount2, stems.size());
    EXPECT_EQ(file.GetLanguageModel(), nullptr);
}

TEST(KyzFile, ACutOrChangedFileOpensAndReadsOrRaises)
{
    const CTestFolder folder;
    const auto isRefused = [&folder](std::span<const std::byte> bytes) {
        const auto path = folder.Write(u"damaged.kyz", bytes);
        bool hasRaised = false;
        try {
            // The data is a temporary, so the file is released before it is removed, also when
            // reading raises. An exception of another type is not caught and fails the test.
            ReadEveryPart(*Vexo::MakePtr<CLanguageData>(Ulmar::Languages::French, u"", path));
        } catch (const Vexo::CException&) {
            hasRaised = true;
        }
        std::filesystem::remove(Vexo::ToUtf8(path));
        return hasRaised;
    };
    TBytes bytes = SmallLanguage().Build();
    // The untouched file must be accepted, or the refusals below would say nothing.
    ASSERT_FALSE(isRefused(bytes));
    for (size_t i = 0; i < bytes.size(); i++) {
        if (i % 16 == 0) {
            // A cut is tried at multiples of 16 bytes, from the empty file on, and must be
            // refused.
            EXPECT_TRUE(isRefused(std::span(bytes).first(i))) << i;
        }
        // Inverts the whole byte at each third place and a single bit elsewhere: at 3 the mask is
        // 0xFF, at 4 it is 1 << 4 = 0x10, at 8 it is 1 << 1 = 2.
        const auto change = static_cast<std::byte>(i % 3 == 0 ? 0xFF : 1 << i % 7);
        bytes[i] ^= change;
        // The answer is ignored because some changes leave a readable file. The second XOR
        // restores the byte, so damages do not pile up.
        isRefused(bytes);
        bytes[i] ^= change;
    }
}
