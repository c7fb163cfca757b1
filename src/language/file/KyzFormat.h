// The container of a language-data file, as docs/formats/language-data.md describes it.
#pragma once

#include "base/ByteView.h"
#include "morphology/LanguageInfo.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Morphology {

enum class TLanguageDataPart {
    /// The endings, each keyed by its letters from the last to the first.
    ReversedEndings = 0,
    Endings = 1,
    ThirdDictionary = 2,
    MainDictionary = 3,
    SetAutomaton = 4,
    StateMachineTrie = 5,
    SecondDictionary = 6,
    /// Never in a file.
    UserDictionary = 7,
    MisprintModel = 8,
    WordFormIndex = 9,
    Trigrams = 10,
    LanguageModel = 11,
    PseudoLemmatizationModel = 12,
    Alphabet = 13,
    SuggestProfile = 14,
};

constexpr int LanguageDataPartCount = 15;

/// Whether the part lies after the data area and is read into memory, where the others are used in place.
constexpr bool IsArchivedPart(TLanguageDataPart part)
{
    return part == TLanguageDataPart::SetAutomaton || part == TLanguageDataPart::SuggestProfile;
}

namespace KyzFormat {

inline constexpr std::u16string_view Extension = u"kyz";
/// The bytes "QZYK".
constexpr uint32_t Tag = 0x4B595A51;
constexpr uint32_t SubVersion = 0;
constexpr int HeaderSize = 512;
constexpr int PartAlignment = 4;

} // namespace KyzFormat

struct CKyzFileRange {
    uint32_t offset = 0;
    uint32_t length = 0;
};

/// The header of a language-data file. A plain value.
struct CKyzFileHeader {
    TLanguageId language = Ulmar::Languages::Neutral;
    TKyzFileFlags flags;
    CKyzFileRange dataArea;
    /// Relative to the data area, but to the file for archived parts. An absent part has the length 0.
    std::array<CKyzFileRange, LanguageDataPartCount> parts;
    uint64_t value = 0;
    uint64_t wordCount1 = 0;
    uint64_t wordCount2 = 0;

    const CKyzFileRange& GetPart(TLanguageDataPart part) const { return parts[static_cast<int>(part)]; }

    /// Raises the view's error unless the file starts with a header of this format.
    static CKyzFileHeader Read(const CByteView& file);
    std::array<std::byte, KyzFormat::HeaderSize> ToBytes() const;
};

} // namespace Morphology
