#pragma once

#include "vexo/Errors.h"
#include "vexo/Object.h"

#include <string_view>

// Creation of objects by name. Any thread may call these functions.

namespace Vexo {

/// Raised with the name when no loaded module creates objects of that name.
extern const CError ERR_UNKNOWN_OBJECT_NAME;
/// Raised with the name when it is registered a second time.
extern const CError ERR_DUPLICATE_OBJECT_NAME;

using TCreateObjectFunction = CPtr<IObject> (*)();

void RegisterCreateObjectFunction(TCreateObjectFunction function, std::u16string_view name);
void UnregisterCreateObjectFunction(std::u16string_view name);
bool IsRegisteredObjectName(std::u16string_view name);

CPtr<IObject> DoCreateObject(std::u16string_view name);

/// Creates the object of that name; it is an internal error when that is not a `T`.
template<class T>
CPtr<T> CreateObject(std::u16string_view name)
{
    const CPtr<IObject> object = DoCreateObject(name);
    T* const result = dynamic_cast<T*>(&*object);
    Assert(result != nullptr);
    return CPtr<T>(result);
}

} // namespace Vexo
