#pragma once

#include "userdict/store/CacheDataProviders.h"

namespace Morphology {

/// Gives the compiled form of one dictionary file: a large one from the cache folder that all processes
/// share, a small one from memory. Trouble with the folder costs time and is never an error. Immutable.
class CDictionaryCache {
public:
    static constexpr int MaxEntriesInMemory = 1000;

    /// An empty folder means that there is none.
    CDictionaryCache(std::u16string_view folder, std::u16string_view dictionaryPath);

    /// The key tells apart all that the provider could write.
    Vexo::CPtr<const CMappedKyx> GetDictionary(const TDigest& key, int64_t entryCount,
                                               const ICacheDataProvider& provider) const;

private:
    const Vexo::CUnicodeString folder;
    TDigest pathDigest{};
};

} // namespace Morphology
