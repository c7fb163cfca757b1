#include "vexo/runtime/ObjectRegistry.h"

#include <map>
#include <mutex>

namespace Vexo {

namespace {

struct CRegistry {
    std::mutex lock;
    std::map<CUnicodeString, TCreateObjectFunction> functions;
};

CRegistry& GetRegistry()
{
    // Never destroyed: a host may unload its modules from the destructors of its own globals.
    static CRegistry& registry = *new CRegistry;
    return registry;
}

TCreateObjectFunction FindFunction(std::u16string_view name)
{
    CRegistry& registry = GetRegistry();
    const std::lock_guard guard(registry.lock);
    const auto found = registry.functions.find(name);
    return found == registry.functions.end() ? nullptr : found->second;
}

} // namespace

void RegisterCreateObjectFunction(TCreateObjectFunction function, std::u16string_view name)
{
    Assert(function != nullptr && !name.empty());
    CRegistry& registry = GetRegistry();
    const std::lock_guard guard(registry.lock);
    Check(registry.functions.emplace(name, function).second, ERR_DUPLICATE_OBJECT_NAME, name);
}

void UnregisterCreateObjectFunction(std::u16string_view name)
{
    CRegistry& registry = GetRegistry();
    const std::lock_guard guard(registry.lock);
    registry.functions.erase(name);
}

bool IsRegisteredObjectName(std::u16string_view name)
{
    return FindFunction(name) != nullptr;
}

CPtr<IObject> DoCreateObject(std::u16string_view name)
{
    // Called outside the lock, as a constructor may create other objects by name.
    const TCreateObjectFunction create = FindFunction(name);
    Check(create != nullptr, ERR_UNKNOWN_OBJECT_NAME, name);
    return create();
}

} // namespace Vexo
