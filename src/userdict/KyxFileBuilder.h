#pragma once

#include "userdict/WordsToStems.h"

namespace Morphology {

/// Compiles user dictionaries. One thread uses it.
class CKyxFileBuilder {
public:
    explicit CKyxFileBuilder(const CWordConversion& conversion, IRejectedWordCallback* callback = nullptr)
        : conversion(conversion), callback(callback)
    {}

    /// The stems of all the words, or of those read until the callback stopped the run. Empty words are
    /// passed over.
    Vexo::CPtr<CSortedStream> BuildStems(IEnumWordForms& words);
    /// How `BuildStems` went.
    TBuildResult GetResult() const { return result; }

    /// Writes into an empty file.
    void Write(Vexo::CBaseFile& target, CSortedStream& stems) const;

private:
    const CWordConversion conversion;
    IRejectedWordCallback* const callback;
    TBuildResult result = TBuildResult::AllWordsTaken;
};

} // namespace Morphology
