/*
 * Changes a user dictionary by reading its stems under a write lock, merging or subtracting sorted
 * streams, and rebuilding the whole from the result. Words are first converted to stems, and then
 * take the same path as stems.
 */
#include "userdict/ExtDictionaryProcessor.h"

#include "userdict/store/ExtDictionaryManager.h"

namespace Morphology {

void CExtDictionaryProcessor::AddWords(IEnumWordForms& words, TConversionOption option,
                                       IRejectedWordCallback* callback) const
{
    // Conversion, with its calls to the callback, is over before `AddStems` takes the lock.
    if (const auto stems = CWordsToStemsConverter(data, callback).ConvertWords(words, option)) {
        AddStems(*stems);
    }
}

void CExtDictionaryProcessor::AddStems(CSortedStream& stems) const
{
    if (stems.IsEmpty()) {
        return;
    }
    // Held from the read to the rebuild; otherwise a change made in between by another process
    // would be overwritten.
    CExtDictionaryManager::CWriteLock lock(GetManager());
    CSortedStream merged;
    merged.Merge(*lock.ReadStems(), stems);
    lock.RebuildDictionary(merged);
}

bool CExtDictionaryProcessor::RemoveStems(CSortedStream& stems) const
{
    if (stems.IsEmpty()) {
        return false;
    }
    CExtDictionaryManager::CWriteLock lock(GetManager());
    CSortedStream remaining;
    remaining.OpenForWriting();
    stems.Rewind();
    // When nothing was taken away, the dictionary is left as it is and not rebuilt.
    if (!remaining.Subtract(*lock.ReadStems(), stems)) {
        return false;
    }
    remaining.OpenForReading();
    lock.RebuildDictionary(remaining);
    return true;
}

void CExtDictionaryProcessor::Clear() const
{
    CExtDictionaryManager::CWriteLock lock(GetManager());
    if (data.GetUserDictionary()) {
        CSortedStream none;
        none.WriteSorted({}, TDuplicates::Drop);
        lock.RebuildDictionary(none);
    }
}

CExtDictionaryManager& CExtDictionaryProcessor::GetManager() const
{
    auto* const manager = dynamic_cast<CExtDictionaryManager*>(data.GetUserDictionarySource());
    Vexo::Assert(manager != nullptr);
    return *manager;
}

} // namespace Morphology
