// Enumerators of the words that stems stand for. They keep their language data alive; one thread uses each.
#pragma once

#include "dictionary/building/SortedStream.h"
#include "language/LanguageData.h"
#include "morphology/UserDictionary.h"

namespace Morphology {

/// Lists a word for each stem of a stream.
class CWordStreamIterator final : public IEnumWordForms {
public:
    /// A null stream has no words.
    CWordStreamIterator(const CLanguageData& data, Vexo::CPtr<CSortedStream> stream);

    void Reset() override;
    bool GetNext(CUserWord& word) override;

private:
    const CLanguageDataRef data;
    const Vexo::CPtr<CSortedStream> stream;
};

enum class TListedDictionary : uint32_t {
    /// The main and the second dictionary of the language-data file.
    Installed = 0x1,
    User = 0x2,
};

using TListedDictionaries = Vexo::CFlags<TListedDictionary>;

/// Lists the words of dictionaries in the order of their stems, from a snapshot that edits don't disturb.
class CDictionaryIterator final : public IEnumWordForms {
public:
    CDictionaryIterator(const CLanguageData& data, TListedDictionaries listed) : data(data), listed(listed) {}

    /// Takes a new snapshot if another user dictionary has been loaded since the last.
    void Reset() override;
    bool GetNext(CUserWord& word) override;

private:
    const CLanguageDataRef data;
    const TListedDictionaries listed;
    Vexo::CPtr<CWordStreamIterator> snapshot;
    /// What the snapshot was taken from. It is held, so that no later dictionary can get its address; the
    /// digest would not do, as it misses a change of letter case or paradigm.
    CUserDictionaryRef snapshotSource;

    void BuildSnapshot(const CUserDictionaryRef& userDictionary);
};

} // namespace Morphology
