#pragma once

#include "vexo/UnicodeString.h"

namespace Morphology {

/// The folder for compiled copies of user dictionaries: the installation's if it can be written, else the
/// user's own, else empty. Creates what is missing. Any thread may call it.
Vexo::CUnicodeString FindCacheFolder();

} // namespace Morphology
