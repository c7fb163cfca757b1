/*
 * Describes a module with one creatable class, whose objects report a flag that start-up sets and
 * termination clears.
 */
#include "tests/modules/SampleModule.h"

#include "vexo/runtime/Module.h"

namespace {

bool isRunning = false;

class CSample final : public ISample {
public:
    bool IsModuleRunning() const override { return isRunning; }
};

constexpr Vexo::CCreatableClass Classes[] = {
    {u"Sample.1", []() -> Vexo::CPtr<Vexo::IObject> { return Vexo::MakePtr<CSample>(); }},
};

constexpr Vexo::CModuleDescription Description{
    .classes = Classes,
    .startUp = [] { isRunning = true; },
    .terminate = [] { isRunning = false; },
};

} // namespace

const Vexo::CModuleDescription* VexoDescribeModule()
{
    // The description has static storage, so the pointer outlasts this call.
    return &Description;
}
