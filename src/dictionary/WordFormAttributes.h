#pragma once

#include "base/CompactQuality.h"
#include "morphology/CaseType.h"
#include "vexo/Errors.h"

#include <array>

namespace Morphology {

/// What the word-form index stores with a form, packed into the form's only leaf entry. A plain value.
struct CWordFormAttributes {
    static constexpr std::array Confidences{200, 100, 75, 50, 30, 10, 0};

    /// A compact quality.
    int16_t frequency = MinCompactQuality;
    /// An index into `Confidences`.
    uint32_t confidenceClass = 1;
    /// `Lower`, `FirstUpper`, `AllUpper` or `Explicit`.
    TCaseMode caseMode = TCaseMode::Lower;

    /// Whether `entry` is one that `Pack` can make: a damaged file may hold any other.
    static bool IsPacked(uint32_t entry) { return GetConfidenceClass(entry) < Confidences.size(); }
    static CWordFormAttributes Unpack(uint32_t entry)
    {
        const uint32_t confidenceClass = GetConfidenceClass(entry);
        Vexo::Assert(confidenceClass < Confidences.size());
        return {static_cast<int16_t>(entry), confidenceClass,
                static_cast<TCaseMode>(entry >> CaseModeShift & CaseModeMask)};
    }
    uint32_t Pack() const
    {
        return static_cast<uint16_t>(frequency) | confidenceClass << ConfidenceClassShift |
               static_cast<uint32_t>(caseMode) << CaseModeShift;
    }

    double GetWeight() const { return CompactToQuality(frequency); }
    int GetConfidence() const { return Confidences[confidenceClass]; }

private:
    static constexpr int ConfidenceClassShift = 16;
    static constexpr uint32_t ConfidenceClassMask = 0xF;
    static constexpr int CaseModeShift = 20;
    static constexpr uint32_t CaseModeMask = 0x3;

    static uint32_t GetConfidenceClass(uint32_t entry)
    {
        return entry >> ConfidenceClassShift & ConfidenceClassMask;
    }
};

} // namespace Morphology
