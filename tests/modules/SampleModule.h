#pragma once

#include "vexo/Object.h"

/// The object that the sample module creates under the name "Sample.1".
struct [[gnu::visibility("default")]] ISample : virtual Vexo::IObject {
    virtual bool IsModuleRunning() const = 0;
};
