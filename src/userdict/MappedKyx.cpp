#include "userdict/MappedKyx.h"

#include "base/Identifiers.h"
#include "dictionary/ForEachStem.h"
#include "dictionary/PackedAlphabet.h"
#include "dictionary/RecursiveDictionaryIterator.h"
#include "language/PreparedWord.h"

namespace Morphology {

namespace {

/// What a sound tree can still hold. Nodes that are linked twice would make a small file a huge walk.
struct CWalkBudget {
    int64_t letters = 0;
    int64_t entries = 0;
};

struct CCheckingVisitor {
    const CStemDictionary* dictionary;
    const CByteView* bytes;
    CWalkBudget* budget;

    bool Step(char16_t letter, int /*position*/) const
    {
        bytes->Check(letter != u'\0' && --budget->letters >= 0);
        return true;
    }

    void VisitLeaf(std::u16string_view /*key*/, CLeafList entries) const
    {
        bytes->Check(--budget->letters >= 0);
        for (const uint32_t entry : entries) {
            bytes->Check(--budget->entries >= 0);
            dictionary->GetAttributes(entry);
        }
    }
};

} // namespace

CMappedKyx::CMappedKyx() : source(ERR_LC_INVALID_DICTIONARY_FILE) {}

void CMappedKyx::Attach(std::span<const std::byte> content)
{
    bytes = CByteView(content, source);
    const auto record = bytes.Slice(0, KyxFormat::HeaderSize).Read<CKyxHeaderRecord>(0);
    bytes.Check(record.tag == KyxFormat::Tag && record.version == KyxFormat::Version);
    header = {record.language, record.conversionOption, record.entryCount, record.contentDigest,
              record.baseDigest};
    fileDigest = record.fileDigest;
    dictionary.emplace(bytes.Slice(record.dictionary.offset, record.dictionary.length), this);
    bytes.Check(dictionary->GetKind() == TDictionaryKind::User);
    alphabet = CPackedAlphabet::Load(bytes.Slice(record.alphabet.offset, record.alphabet.length));
}

void CMappedKyx::Verify() const
{
    // Each stem has a record of its own.
    bytes.Check(header.entryCount <= bytes.Size() / StemDictionaryFormat::OptionalFieldsStart);
    CWalkBudget budget{.letters = bytes.Size() * MaxWordLength, .entries = header.entryCount};
    WalkIndexTree(dictionary->GetTree(), CCheckingVisitor{&*dictionary, &bytes, &budget});
    bytes.Check(budget.entries == 0);
    // A sound tree may still hold other words than were written: a flipped letter or confidence.
    CContentDigest digest(header.language);
    ForEachStem(*dictionary, [&](const CStem& stem) { digest.Add(stem.text, stem.attributes.confidence); });
    bytes.Check(digest.Finish() == header.contentDigest);
    // Or another letter case. Files written before there was this digest lack it.
    if (fileDigest != TDigest{}) {
        const auto record = bytes.Bytes();
        CKyxFileDigest whole(bytes.Slice(0, KyxFormat::HeaderSize).Read<CKyxHeaderRecord>(0));
        whole.Add(record.subspan(KyxFormat::HeaderSize));
        bytes.Check(whole.Finish() == fileDigest);
    }
}

} // namespace Morphology
