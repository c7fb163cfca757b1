#include "vexo/runtime/Setup.h"

#include <map>
#include <mutex>
#include <utility>

namespace Vexo {

namespace {

struct CSetupStore {
    CCriticalSection cacheSection;
    std::mutex lock;
    std::map<std::pair<CUnicodeString, CUnicodeString>, CUnicodeString> texts;
};

CSetupStore& GetStore()
{
    // Never destroyed, so that the destructors of globals may still read settings.
    static CSetupStore& store = *new CSetupStore;
    return store;
}

} // namespace

CUnicodeString CSetupBase::GetString() const
{
    CSetupStore& store = GetStore();
    {
        const std::lock_guard guard(store.lock);
        if (const auto found = store.texts.find({section, key}); found != store.texts.end()) {
            return found->second;
        }
    }
    return GetDefaultString();
}

void CSetupBase::SetString(std::u16string_view text)
{
    CSetupStore& store = GetStore();
    const std::lock_guard guard(store.lock);
    store.texts.insert_or_assign({section, key}, CUnicodeString(text));
}

CCriticalSection& GetCacheSetupSection()
{
    return GetStore().cacheSection;
}

} // namespace Vexo
