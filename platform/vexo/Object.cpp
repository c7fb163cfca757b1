/*
 * Makes serializing fail loudly for classes that do not override it.
 */
#include "vexo/Object.h"

namespace Vexo {

void IObject::Serialize(CArchive&)
{
    GenerateInternalError(u"the object has no archive form");
}

} // namespace Vexo
