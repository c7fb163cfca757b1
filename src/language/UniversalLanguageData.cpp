#include "language/UniversalLanguageData.h"

#include "base/Identifiers.h"
#include "base/LanguageTable.h"
#include "vexo/io/FileSystem.h"

#include <algorithm>
#include <vector>

namespace Morphology {

namespace {

struct CUniversalState {
    /// Guards the folders and the data, and is taken before the lock of a stripe.
    std::mutex mutex;
    std::vector<Vexo::CUnicodeString> folders;
    Vexo::CPtr<const CLanguageData> data;
    /// Each stripe is filled when one of its threads first asks.
    CStripedValue<CLanguageDataRef> references;
};

CUniversalState& GetState()
{
    static CUniversalState state;
    return state;
}

Vexo::CUnicodeString GetPathInFolder(std::u16string_view folder)
{
    const CLanguageTableEntry* const entry = FindLanguageTableEntry(Ulmar::Languages::Universal);
    Vexo::Assert(entry != nullptr);
    return Vexo::FileSystem::MergePath(folder, entry->fileBase, KyzFormat::Extension);
}

Vexo::CPtr<const CLanguageData> OpenFromFirstFolder(std::span<const Vexo::CUnicodeString> folders)
{
    for (const Vexo::CUnicodeString& folder : folders) {
        const Vexo::CUnicodeString path = GetPathInFolder(folder);
        if (Vexo::FileSystem::AccessFile(path)) {
            return Vexo::MakePtr<CLanguageData>(Ulmar::Languages::Universal, u"", path);
        }
    }
    Vexo::GenerateCheck(ERR_LC_NO_STANDARD_DICTIONARY,
                        GetPathInFolder(folders.empty() ? Vexo::CUnicodeString() : folders.front()));
}

} // namespace

CLanguageDataRef GetUniversalLanguageData()
{
    CUniversalState& state = GetState();
    if (CLanguageDataRef known = state.references.Get()) {
        return known;
    }
    const std::lock_guard lock(state.mutex);
    if (!state.data) {
        state.data = OpenFromFirstFolder(state.folders);
    }
    state.references.Set(GetThreadStripe(), *state.data);
    return *state.data;
}

bool HasUniversalLanguageData()
{
    CUniversalState& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.data || std::ranges::any_of(state.folders, [](const Vexo::CUnicodeString& folder) {
               return Vexo::FileSystem::AccessFile(GetPathInFolder(folder));
           });
}

void ResetUniversalLanguageData(std::span<const Vexo::CUnicodeString> folders)
{
    CUniversalState& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.folders.assign(folders.begin(), folders.end());
    state.data.Reset();
    for (int stripe = 0; stripe < ThreadStripeCount; stripe++) {
        state.references.Set(stripe, nullptr);
    }
}

} // namespace Morphology
