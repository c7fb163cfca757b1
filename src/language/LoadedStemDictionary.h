#pragma once

#include "ulmar/LanguageId.h"
#include "vexo/Object.h"
#include "vexo/UnicodeSet.h"

#include <array>
#include <cstdint>

namespace Morphology {

class CStemDictionary;

/// What the header of a compiled user dictionary says about its content.
struct CKyxFileHeader {
    using TDigest = std::array<uint8_t, 20>;

    TLanguageId language = Ulmar::Languages::None;
    /// How the words were turned into stems.
    uint16_t conversionOption = 0;
    uint32_t entryCount = 0;
    TDigest contentDigest{};
    /// The identity of the language model that the stems were made with; zeros when there was none.
    TDigest baseDigest{};
};

/// One version of a user dictionary, ready to search. An edit or a reload makes a new one and leaves this as
/// it is, so any number of threads may read it. What it returns lives as long as it does.
struct ILoadedStemDictionary : virtual Vexo::IObject {
    virtual const CKyxFileHeader& GetHeader() const = 0;
    virtual const Vexo::CUnicodeSet& GetAlphabet() const = 0;
    virtual const CStemDictionary& GetDictionary() const = 0;
};

} // namespace Morphology
