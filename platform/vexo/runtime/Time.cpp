#include "vexo/runtime/Time.h"

#include <chrono>

namespace Vexo {

CTime CTime::GetTickCount()
{
    return CTime(std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

} // namespace Vexo
