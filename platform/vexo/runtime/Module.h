#pragma once

#include "vexo/UnicodeString.h"
#include "vexo/runtime/ObjectRegistry.h"

#include <memory>
#include <span>
#include <string_view>

// Modules are shared libraries whose objects a host creates by name:
//
//     const Vexo::CModule module(u"libshapes.so");
//     const auto circle = Vexo::CreateObject<IShape>(u"Shapes.Circle");
//
// Any thread may load and unload them.

namespace Vexo {

inline constexpr CError ERR_CANT_LOAD_MODULE{u"ERR_CANT_LOAD_MODULE",
                                             u"The module \"%0\" cannot be loaded: %1."};

/// The version of this library in the headers that a module is compiled with.
constexpr int VexaObjectsVersion = 12014;
/// The version of the library that is running.
int GetVexaObjectsVersion();

struct CCreatableClass {
    std::u16string_view name;
    TCreateObjectFunction create = nullptr;
};

/// What a module tells about itself. The address of this constant identifies the module.
struct CModuleDescription {
    int objectsVersion = VexaObjectsVersion;
    std::span<const CCreatableClass> classes;
    /// Optional; runs before the names are registered.
    void (*startUp)() = nullptr;
    /// Optional; runs after the names are removed, and also after a start-up that failed.
    void (*terminate)() = nullptr;
};

/// Starts the module and registers its names, or raises and leaves nothing behind. A module that is
/// registered already is only counted. `CModule` calls this; so may a program that links a module's code.
void RegisterModule(const CModuleDescription& description);
/// Undoes one registration; the last one removes the names and terminates the module.
void UnregisterModule(const CModuleDescription& description) noexcept;

/// Keeps a module loaded. The code of a module stays in memory for good, so its objects and exceptions may
/// outlive this object.
class CModule {
public:
    /// A path without a slash is looked for beside the platform library first, then wherever the system
    /// looks for shared libraries.
    explicit CModule(std::u16string_view path);
    CModule(const CModule&) = delete;
    CModule& operator=(const CModule&) = delete;
    ~CModule();

    /// The address of an exported symbol; null when there is none.
    void* FindSymbol(const char* name) const;

private:
    struct CLibraryCloser {
        void operator()(void* handle) const noexcept;
    };

    std::unique_ptr<void, CLibraryCloser> library;
    const CModuleDescription* description = nullptr;
};

} // namespace Vexo

/// The entry point that every module defines.
extern "C" [[gnu::visibility("default")]] const Vexo::CModuleDescription* VexoDescribeModule();
