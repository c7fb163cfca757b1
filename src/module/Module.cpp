// What the shared library shows to the loader and to a host. Exports.map lists the same names.
#include "vexo/runtime/Module.h"

#include "engine/EngineState.h"
#include "engine/MorphoSession.h"
#include "language/file/KyzFormat.h"
#include "model/ModelHeader.h"
#include "morphology/Version.h"
#include "recognition/RecognitionRequestProcessor.h"

namespace Morphology {

namespace {

bool isStateDestroyed = false;

/// A host may unload the module from the destructor of a global, after the module's own have run.
struct CStateWatch {
    ~CStateWatch() { isStateDestroyed = true; }
};

void ModuleInitialize()
{
    CEngineState::Get().Initialize();
    // Made after all that the termination touches, and so destroyed before any of it.
    static const CStateWatch watch;
}

void ModuleTerminate()
{
    if (!isStateDestroyed) {
        CEngineState::Get().ReleaseEngineCaches();
    }
}

constexpr Vexo::CCreatableClass Classes[] = {
    {EngineObjectName, CreateMorphoSession},
    {RecognitionObjectName, CreateRecognitionRequestProcessor},
};

constexpr Vexo::CModuleDescription Description{
    .classes = Classes, .startUp = ModuleInitialize, .terminate = ModuleTerminate};

} // namespace

int GetCurrentModelVersion()
{
    return CurrentModelVersion;
}

void GetCurrentDictionaryVersion(int& tag, int& subVersion)
{
    tag = KyzFormat::Tag;
    subVersion = KyzFormat::SubVersion;
}

} // namespace Morphology

const Vexo::CModuleDescription* VexoDescribeModule()
{
    return &Morphology::Description;
}

extern "C" {
/// Marks a library as a user of the object library; nothing reads its value.
MORPHOLOGY_API int __VexaObjUsed = 0; // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
}
