#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The stored records of the grammar model, shared by their reader and by whoever writes a model.
// docs/formats/model.md describes them.

namespace Morphology {

/// The name of value 0 of every category.
inline constexpr std::u16string_view UndefinedValueName = u"Undefined";
inline constexpr std::u16string_view PartOfSpeechName = u"PartOfSpeech";
inline constexpr std::u16string_view GrammaticalTypeName = u"GrammaticalType";
/// The part of speech of words about whose grammar nothing is known.
inline constexpr std::u16string_view InvariableName = u"Invariable";

/// Opens the record of a category; a `CGrammemeRecord` per value follows.
struct CCategoryRecord {
    int32_t valueCount = 0;
    uint32_t id = 0;
    uint16_t nameIndex = 0;
    uint16_t reserved = 0;
};
static_assert(sizeof(CCategoryRecord) == 12);

struct CGrammemeRecord {
    uint32_t id = 0;
    uint16_t nameIndex = 0;
    uint16_t displayNameIndex = 0;
};
static_assert(sizeof(CGrammemeRecord) == 8);

/// A set of the values of one category.
struct CValueSetRecord {
    static constexpr unsigned WordBits = 32;
    static constexpr unsigned Capacity = 256;

    std::array<uint32_t, Capacity / WordBits> words{};

    constexpr bool Has(unsigned value) const
    {
        return value < Capacity && (words[value / WordBits] >> value % WordBits & 1) != 0;
    }
};

/// The values of a category that the language marks as unusual, in two degrees.
struct CMarkedValuesRecord {
    int32_t category = 0;
    CValueSetRecord first;
    CValueSetRecord second;
};
static_assert(sizeof(CMarkedValuesRecord) == 68);

/// One entry of a change list: gives a category a value.
struct CGrammarChange {
    uint8_t category = 0;
    uint8_t value = 0;
};
static_assert(sizeof(CGrammarChange) == 2);

/// A list of grammar values is a 32-bit count, four unused bytes and the values.
inline constexpr int ValueListHeaderSize = 8;

} // namespace Morphology
