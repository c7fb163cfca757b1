#pragma once

#include "forms/InternalForm.h"
#include "suggest/compounds/LinkingLetterMap.h"

namespace Morphology {

/// One reading of a run of parts.
struct CMergeVariant {
    CGrammarValue value;
    TCaseMode caseMode = TCaseMode::Lower;
    bool needsLink = false;

    friend bool operator==(const CMergeVariant&, const CMergeVariant&) = default;
};

/// One or more adjoining parts of a compound.
struct CMergeItem {
    /// In lower case.
    Vexo::CTextBuffer text;
    /// The readings that may be joined to a further part.
    Vexo::CFastArray<CMergeVariant, 4> variants;
    /// What stands before the first part, or 0.
    char16_t linkingLetter = 0;

    CMergeItem() = default;
    /// One part, from its dictionary forms, of which there is at least one.
    CMergeItem(std::span<const CInternalForm* const> forms, char16_t linkingLetter);
};

/// Longer compounds have too many bracketings to be tried.
constexpr int MaxMergedParts = 4;

/// Whether the composite rules join these parts, two or more, in some bracketing. Any thread may ask.
bool CanMerge(std::span<const CMergeItem> parts, const CLinkingLetterMap& links);

} // namespace Morphology
