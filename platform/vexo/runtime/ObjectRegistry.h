#pragma once

#include "vexo/Errors.h"
#include "vexo/Object.h"

#include <string_view>

// Creation of objects by name. Any thread may call these functions.

namespace Vexo {

inline constexpr CError ERR_UNKNOWN_OBJECT_NAME{u"ERR_UNKNOWN_OBJECT_NAME",
                                                u"No loaded module creates objects named \"%0\"."};
inline constexpr CError ERR_DUPLICATE_OBJECT_NAME{u"ERR_DUPLICATE_OBJECT_NAME",
                                                  u"The object name \"%0\" is registered already."};

using TCreateObjectFunction = CPtr<IObject> (*)();

void RegisterCreateObjectFunction(TCreateObjectFunction function, std::u16string_view name);
void UnregisterCreateObjectFunction(std::u16string_view name);
bool IsRegisteredObjectName(std::u16string_view name);

CPtr<IObject> DoCreateObject(std::u16string_view name);

/// Creates the object of that name; it is an internal error when that is not a `T`.
template<class T>
CPtr<T> CreateObject(std::u16string_view name)
{
    return CheckedCast<T>(DoCreateObject(name).Get());
}

} // namespace Vexo
