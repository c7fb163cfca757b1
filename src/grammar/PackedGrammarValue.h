#pragma once

#include <compare>
#include <cstdint>

namespace Morphology {

/// Every language starts its categories with these two; together they are the type of a grammar value.
inline constexpr int PartOfSpeechCategory = 0;
inline constexpr int GrammaticalTypeCategory = 1;
inline constexpr int FirstOwnCategory = 2;

/// What a word form is, in two words. A plain value, laid out in memory as in the files.
///
/// The top ten bits of the first word are the type: the part of speech and the grammatical type. Where the
/// other categories lie depends on the type, and only the grammar model knows it (see `CGrammarValue`).
struct CPackedGrammarValue {
    static constexpr int PartOfSpeechShift = 27;
    static constexpr int TypeShift = 22;
    static constexpr int GrammaticalTypeBits = PartOfSpeechShift - TypeShift;
    /// Both halves of the type have this mask, and so at most 32 values.
    static constexpr int TypeFieldMask = 0x1F;
    /// Types are numbered from 0 to this, exclusive.
    static constexpr int TypeCount = 1 << (32 - TypeShift);

    uint32_t word0 = 0;
    uint32_t word1 = 0;

    static constexpr int MakeType(int partOfSpeech, int grammaticalType)
    {
        return (partOfSpeech << GrammaticalTypeBits) | grammaticalType;
    }

    /// The value that has a type and nothing else.
    static constexpr CPackedGrammarValue OfType(int partOfSpeech, int grammaticalType)
    {
        return {static_cast<uint32_t>(MakeType(partOfSpeech, grammaticalType)) << TypeShift, 0};
    }

    /// The empty value says nothing; as a filter it accepts everything.
    constexpr bool IsEmpty() const { return (word0 | word1) == 0; }
    constexpr int GetType() const { return static_cast<int>(word0 >> TypeShift); }
    constexpr int GetPartOfSpeech() const { return static_cast<int>(word0 >> PartOfSpeechShift); }
    constexpr int GetGrammaticalType() const { return GetType() & TypeFieldMask; }
    /// Both words as one number, the first in the low half: a key for tables.
    constexpr uint64_t Bits() const { return uint64_t{word1} << 32 | word0; }

    /// Ordered by the first word, then by the second.
    friend constexpr auto operator<=>(const CPackedGrammarValue&, const CPackedGrammarValue&) = default;
};

static_assert(sizeof(CPackedGrammarValue) == 8);

/// Where one category lies in the values of one type. A plain value, laid out in memory as in the files.
struct CGrammarCategoryField {
    static constexpr uint8_t SecondWordBit = 0x4;
    static constexpr int ShiftPosition = 3;

    /// The mask of the category's value after shifting; 0 when the type has no such category.
    uint8_t mask = 0;
    uint8_t position = 0;

    static constexpr CGrammarCategoryField Make(int mask, int word, int shift)
    {
        return {static_cast<uint8_t>(mask),
                static_cast<uint8_t>(shift << ShiftPosition | (word != 0 ? SecondWordBit : 0))};
    }

    constexpr bool Exists() const { return mask != 0; }

    /// 0 when the field does not exist.
    constexpr int Get(CPackedGrammarValue value) const
    {
        return static_cast<int>((IsInSecondWord() ? value.word1 : value.word0) >> Shift()) & mask;
    }

    /// Does nothing when the field does not exist. The index must fit the mask.
    constexpr void Set(CPackedGrammarValue& value, int index) const
    {
        if (Exists()) {
            uint32_t& word = IsInSecondWord() ? value.word1 : value.word0;
            word = (word & ~(uint32_t{mask} << Shift())) | static_cast<uint32_t>(index) << Shift();
        }
    }

private:
    constexpr bool IsInSecondWord() const { return (position & SecondWordBit) != 0; }
    constexpr int Shift() const { return position >> ShiftPosition; }
};

static_assert(sizeof(CGrammarCategoryField) == 2);

/// The two fields that lie in the same place whatever the type.
inline constexpr auto PartOfSpeechField = CGrammarCategoryField::Make(CPackedGrammarValue::TypeFieldMask, 0,
                                                                      CPackedGrammarValue::PartOfSpeechShift);
inline constexpr auto GrammaticalTypeField =
    CGrammarCategoryField::Make(CPackedGrammarValue::TypeFieldMask, 0, CPackedGrammarValue::TypeShift);

} // namespace Morphology
