// Writes small dictionaries in the formats 412, 413, 421 and 422, which the engine only reads.
#pragma once

#include "morphology/UserDictionary.h"
#include "testkit/ByteWriter.h"
#include "ulmar/LanguageId.h"
#include "userdict/legacy/OldFormats.h"

#include <map>
#include <string>

namespace TestKit {

struct COldStem {
    /// In lower case; for formats 412 and 413, within the code page of the language.
    std::u16string text;
    uint32_t confidenceClass = 1;
    /// In the numbering of the format.
    uint32_t caseMode = 0;
    uint64_t caseMask = 0;
    /// Format 421 has no such mark.
    bool hasPeriod = false;
};

/// The stems of each part, by its number.
using TOldParts = std::map<int, std::vector<COldStem>>;

TBytes WriteOldDictionary(const Morphology::OldFormat::CHeaderLayout& format, TLanguageId language,
                          const TOldParts& parts,
                          Morphology::TConversionOption option = Morphology::TConversionOption::AsWritten);

} // namespace TestKit
