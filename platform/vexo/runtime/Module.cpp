#include "vexo/runtime/Module.h"

#include "vexo/CriticalSection.h"

#include <dlfcn.h>
#include <link.h>
#include <map>
#include <string>
#include <unistd.h>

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

/// The folder of the shared library that holds this code, with a slash at its end; empty when the system
/// cannot tell, when the code is part of the program itself, or when the library was found through a relative
/// path. For the program the system reports the name that it was started by, which its caller chooses, and a
/// relative path would be read from whatever the current folder is by now: neither tells where this library
/// is.
std::string GetOwnFolder()
{
    Dl_info info{};
    link_map* library = nullptr;
    if (::dladdr1(reinterpret_cast<const void*>(&GetOwnFolder), &info, reinterpret_cast<void**>(&library),
                  RTLD_DL_LINKMAP) == 0 ||
        library == nullptr || library->l_name == nullptr) {
        return {};
    }
    const std::string_view path = library->l_name;
    if (!path.starts_with('/')) {
        return {};
    }
    return std::string(path.substr(0, path.rfind('/') + 1));
}

void* OpenLibrary(const std::string& path)
{
    constexpr int Mode = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;
    if (path.find('/') == std::string::npos) {
        // The system searches from this library, not from the host, so a host's run path does not lead it to
        // a module installed beside this library.
        const std::string folder = GetOwnFolder();
        const std::string beside = folder + path;
        if (!folder.empty() && ::access(beside.c_str(), F_OK) == 0) {
            return ::dlopen(beside.c_str(), Mode);
        }
    }
    return ::dlopen(path.c_str(), Mode);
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
    library.reset(OpenLibrary(ToUtf8(path)));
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
