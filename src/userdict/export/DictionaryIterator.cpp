/*
 * Lists the words of dictionaries from a snapshot of their stems. The first GetNext or Reset
 * gathers the stems into a sorted stream, and CWordStreamIterator turns them into words one at a
 * time. A later change of user dictionary shows after a Reset.
 */
#include "userdict/export/DictionaryIterator.h"

#include "dictionary/building/SourceBuffer.h"
#include "userdict/export/StemWords.h"

namespace Morphology {

CWordStreamIterator::CWordStreamIterator(const CLanguageData& data, Vexo::CPtr<CSortedStream> stream)
    : data(data), stream(std::move(stream))
{}

void CWordStreamIterator::Reset()
{
    if (stream) {
        stream->Rewind();
    }
}

bool CWordStreamIterator::GetNext(CUserWord& word)
{
    // Stems whose word comes out empty are passed over; a null stream has no words.
    for (CStem stem; stream && stream->ReadNext(stem);) {
        word = {BuildWordText(stem, *data, GetLemmaEndingId(stem, *data)), stem.attributes.confidence};
        if (!word.word.IsEmpty()) {
            return true;
        }
    }
    return false;
}

void CDictionaryIterator::Reset()
{
    const CUserDictionaryRef current = data->GetUserDictionary();
    // The snapshot is rebuilt when there is none or when another user dictionary has replaced the
    // old. If the user dictionary is gone, the old words are listed again.
    if (!snapshot || (current && current.Get() != snapshotSource.Get())) {
        BuildSnapshot(current);
    } else {
        snapshot->Reset();
    }
}

bool CDictionaryIterator::GetNext(CUserWord& word)
{
    if (!snapshot) {
        Reset();
    }
    return snapshot->GetNext(word);
}

void CDictionaryIterator::BuildSnapshot(const CUserDictionaryRef& userDictionary)
{
    // A stem that is in both an installed and the user dictionary goes in once.
    CSourceBuffer buffer(TDuplicates::Drop);
    const auto collect = [&buffer](const CStem& stem) { buffer.Add(stem); };
    if (listed.Has(TListedDictionary::Installed)) {
        for (const CStemDictionary* const dictionary : GetInstalledDictionaries(*data)) {
            ForEachStem(*dictionary, collect);
        }
    }
    if (listed.Has(TListedDictionary::User) && userDictionary) {
        ForEachStem(userDictionary->GetDictionary(), collect);
    }
    snapshot = Vexo::MakePtr<CWordStreamIterator>(*data, buffer.Finish());
    snapshotSource = userDictionary;
}

} // namespace Morphology
