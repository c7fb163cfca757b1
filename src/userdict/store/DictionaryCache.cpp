/*
 * Picks the source of a compiled dictionary. Small ones are built in memory; larger ones come from
 * the slots of the cache folder, with a build in memory whenever the folder yields none or raises
 * a file error.
 */
#include "userdict/store/DictionaryCache.h"

#include "userdict/store/DictionaryCacheOnDisk.h"
#include "userdict/store/LoadedDictionaries.h"

namespace Morphology {

namespace {

Vexo::CPtr<const CMappedKyx> BuildInMemory(const ICacheDataProvider& provider)
{
    Vexo::CMemoryFile file;
    provider.WriteData(file);
    return Vexo::MakePtr<CMemoryLoadedStemDictionaryImpl>(file);
}

} // namespace

CDictionaryCache::CDictionaryCache(std::u16string_view folder, std::u16string_view dictionaryPath)
    : folder(folder)
{
    VexaTools::CSHA1 sha;
    // Hashes the UTF-16 bytes, so two spellings of one path count as two dictionaries.
    sha.Update(dictionaryPath.data(), dictionaryPath.size() * sizeof(char16_t));
    pathDigest = sha.GetDigest();
}

Vexo::CPtr<const CMappedKyx> CDictionaryCache::GetDictionary(const TDigest& key, int64_t entryCount,
                                                             const ICacheDataProvider& provider) const
{
    // 1000 entries still go to memory, 1001 to the folder.
    if (folder.IsEmpty() || entryCount <= MaxEntriesInMemory) {
        return BuildInMemory(provider);
    }
    try {
        const auto cached = CDictionaryCacheOnDisk(folder, pathDigest, key).GetDictionary(provider);
        return cached ? cached : BuildInMemory(provider);
    } catch (const Vexo::CFileException&) {
        // If the fault lies with the dictionary and not with the folder, this raises it again.
        return BuildInMemory(provider);
    }
}

} // namespace Morphology
