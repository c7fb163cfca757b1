#include "vexo/runtime/Module.h"

#include "vexo/CriticalSection.h"

#include <dlfcn.h>
#include <map>

namespace Vexo {

namespace {

struct CModuleTable {
    CCriticalSection section; // a module may load another while it starts
    std::map<const CModuleDescription*, int> useCounts;
};

CModuleTable& GetModules()
{
    // Never destroyed: a host may unload its modules from the destructors of its own globals.
    static CModuleTable& modules = *new CModuleTable;
    return modules;
}

/// Undoes a start that got as far as registering these classes.
void Stop(const CModuleDescription& description, std::span<const CCreatableClass> registered) noexcept
{
    for (const CCreatableClass& creatable : registered) {
        UnregisterCreateObjectFunction(creatable.name);
    }
    try {
        if (description.terminate != nullptr) {
            description.terminate();
        }
    } catch (const CException& error) {
        Warning(error);
    }
}

void Start(const CModuleDescription& description)
{
    size_t registeredCount = 0;
    try {
        if (description.startUp != nullptr) {
            description.startUp();
        }
        for (const CCreatableClass& creatable : description.classes) {
            RegisterCreateObjectFunction(creatable.create, creatable.name);
            ++registeredCount;
        }
    } catch (...) {
        Stop(description, description.classes.first(registeredCount));
        throw;
    }
}

} // namespace

int GetVexaObjectsVersion()
{
    return VexaObjectsVersion;
}

void RegisterModule(const CModuleDescription& description)
{
    if (description.objectsVersion != GetVexaObjectsVersion()) {
        GenerateInternalError(u"the module was built for another version of the object library");
    }
    CModuleTable& modules = GetModules();
    const CCriticalSectionLock lock(modules.section);
    int& useCount = modules.useCounts[&description];
    if (useCount == 0) {
        Start(description);
    }
    ++useCount;
}

void UnregisterModule(const CModuleDescription& description) noexcept
{
    CModuleTable& modules = GetModules();
    const CCriticalSectionLock lock(modules.section);
    const auto found = modules.useCounts.find(&description);
    if (found != modules.useCounts.end() && found->second > 0 && --found->second == 0) {
        Stop(description, description.classes);
    }
}

CModule::CModule(std::u16string_view path)
{
    library.reset(::dlopen(ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (library == nullptr) {
        GenerateCheck(ERR_CANT_LOAD_MODULE, path, FromUtf8(::dlerror()));
    }
    const auto describe = reinterpret_cast<decltype(&VexoDescribeModule)>(FindSymbol("VexoDescribeModule"));
    Check(describe != nullptr, ERR_CANT_LOAD_MODULE, path, u"it has no entry point");
    description = describe();
    Assert(description != nullptr);
    RegisterModule(*description);
}

CModule::~CModule()
{
    UnregisterModule(*description);
}

void* CModule::FindSymbol(const char* name) const
{
    return ::dlsym(library.get(), name);
}

void CModule::CLibraryCloser::operator()(void* handle) const noexcept
{
    ::dlclose(handle);
}

} // namespace Vexo
