/*
 * Packs stem attributes into records of 16-bit units and unpacks them again. A record has five
 * fixed units and up to four more, whose presence follows from its flag word. Grammar values and
 * case masks are kept once each in side tables, and records name them by index. `Add` collects
 * records and values in memory, `Write` then lays out the whole block, and `Decode` reads single
 * records from such a block. `EncodeFlags`, `Add` and `Decode` must agree on the bits and on the
 * order of the optional units.
 */
#include "dictionary/StemAttributesStorage.h"

#include "dictionary/building/WriteValues.h"

#include <cstdlib>

namespace Morphology {

using namespace StemDictionaryFormat;

namespace {

// The flag word of a record.
constexpr unsigned NotLeftPartBit = 1 << 15;
constexpr unsigned NotRightPartBit = 1 << 14;
constexpr unsigned NeedsLinkingLetterBit = 1 << 13;
constexpr unsigned SuggestibleBit = 1 << 12;
// This bit and the next two, with `TCaseMode::Explicit`, tell which optional units follow the
// fixed ones.
constexpr unsigned HasGrammarValueBit = 1 << 11;
constexpr unsigned HasRuleBit = 1 << 10;
constexpr unsigned HasFrequencyBit = 1 << 9;
constexpr int ConfidenceShift = 4;
constexpr unsigned ConfidenceMask = 0x7;
constexpr int CaseModeShift = 2;
constexpr unsigned CaseModeMask = 0x3;

constexpr unsigned ParadigmMask = 0x7FFF;
constexpr int SubIndexShift = 8;
// The low byte of the rule unit is the rule index, the high byte the sub-index: rule 3 with
// sub-index 5 gives 5 * 256 + 3 = 1283.
constexpr int MaxRuleIndex = (1 << SubIndexShift) - 1;
constexpr int MaxSubIndex = 63;
constexpr int UnitBits = 16;

// Records store the index into this list, so changing its order or values changes what existing
// dictionaries mean.
constexpr std::array ConfidenceClasses{200, 100, 70, 50, 30, 10, 0};

/// The nearest class; of two that are equally near, the more confident.
unsigned ClassOfConfidence(int confidence)
{
    // In 64 bits, as 200 minus the lowest `int` would overflow.
    const auto distance = [confidence](int value) { return std::abs(int64_t{value} - confidence); };
    // `min_element` returns the first of equals: 60 is 10 away from both 70 and 50 and gets class
    // 2, which is 70.
    const auto nearest =
        std::min_element(ConfidenceClasses.begin(), ConfidenceClasses.end(),
                         [&](int left, int right) { return distance(left) < distance(right); });
    return static_cast<unsigned>(nearest - ConfidenceClasses.begin());
}

/// Entry `index` of a table of values that are stored as they lie in memory.
template<class T>
T ReadValue(const CByteView& table, uint16_t index)
{
    return table.Read<T>(index * int64_t{sizeof(T)});
}

} // namespace

template<class T>
size_t CStemAttributesStorage::CValueTable<T>::CHash::operator()(const T& value) const
{
    // Padding bytes could differ between equal values and give them different hashes.
    static_assert(std::has_unique_object_representations_v<T>);
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof(T)});
}

template<class T>
uint16_t CStemAttributesStorage::CValueTable<T>::Intern(const T& value)
{
    if (const auto known = indexes.find(value); known != indexes.end()) {
        return known->second;
    }
    // Checked before adding: with 65535 values the next gets index 65535, the highest that fits.
    Vexo::Assert(values.Size() <= UINT16_MAX);
    const auto index = static_cast<uint16_t>(values.Size());
    values.Add(value);
    indexes.emplace(value, index);
    return index;
}

uint32_t CStemAttributesStorage::Add(const CStemAttributes& attributes)
{
    Vexo::Assert(attributes.ruleIndex >= 0 && attributes.ruleIndex <= MaxRuleIndex);
    Vexo::Assert(attributes.subIndex >= 0 && attributes.subIndex <= MaxSubIndex);
    const uint16_t flags = EncodeFlags(attributes);
    const int position = units.Size();
    // Low half first, so that `Decode` can read both units as one little-endian 32-bit value:
    // 0x00012345 becomes 0x2345, 0x0001.
    units.Add(static_cast<uint16_t>(attributes.stemValue));
    units.Add(static_cast<uint16_t>(attributes.stemValue >> UnitBits));
    units.Add(attributes.inflexionSetId);
    units.Add(attributes.paradigmId);
    units.Add(flags);
    if ((flags & HasGrammarValueBit) != 0) {
        units.Add(grammarValues.Intern(attributes.grammarValue));
    }
    if ((flags & HasRuleBit) != 0) {
        units.Add(static_cast<uint16_t>(attributes.subIndex << SubIndexShift | attributes.ruleIndex));
    }
    if ((flags & HasFrequencyBit) != 0) {
        units.Add(static_cast<uint16_t>(attributes.frequency));
    }
    if (attributes.caseMode == TCaseMode::Explicit) {
        units.Add(caseMasks.Intern(attributes.caseMask));
    }
    return position;
}

void CStemAttributesStorage::Write(Vexo::CArchive& archive) const
{
    Vexo::Assert(archive.GetPosition() % IndexTreeFormat::Alignment == 0);
    // With two units to an alignment step the remainder is also the number missing: 7 units leave
    // 1 and need 1.
    const int paddingUnits = units.Size() % (IndexTreeFormat::Alignment / UnitSize);
    const int64_t grammarValuesOffset = RecordsStart + (int64_t{units.Size()} + paddingUnits) * UnitSize;
    const int64_t caseMasksOffset =
        grammarValuesOffset + std::ssize(std::as_bytes(grammarValues.Values().Span()));
    archive << static_cast<uint32_t>(grammarValuesOffset) << static_cast<uint32_t>(caseMasksOffset);
    WriteValues(archive, units);
    if (paddingUnits != 0) {
        archive << uint16_t{0};
    }
    WriteValues(archive, grammarValues.Values());
    WriteValues(archive, caseMasks.Values());
}

int CStemAttributesStorage::RoundConfidence(int confidence)
{
    return ConfidenceClasses[ClassOfConfidence(confidence)];
}

uint16_t CStemAttributesStorage::EncodeFlags(const CStemAttributes& attributes)
{
    const auto caseMode = static_cast<unsigned>(attributes.caseMode);
    Vexo::Assert(caseMode <= CaseModeMask);
    const auto bitIf = [](bool condition, unsigned bit) { return condition ? bit : 0; };
    // A value at its default sets no bit and takes no unit; `Decode` starts from default
    // attributes and leaves it so. Confidence 70 adds 2 << 4 = 32.
    return static_cast<uint16_t>(
        bitIf(!attributes.canBeLeftPart, NotLeftPartBit) |
        bitIf(!attributes.canBeRightPart, NotRightPartBit) |
        bitIf(attributes.needsLinkingLetter, NeedsLinkingLetterBit) |
        bitIf(attributes.isSuggestible, SuggestibleBit) |
        bitIf(!attributes.grammarValue.IsEmpty(), HasGrammarValueBit) |
        bitIf(attributes.ruleIndex != 0 || attributes.subIndex != 0, HasRuleBit) |
        bitIf(attributes.frequency != CStemAttributes::NoFrequency, HasFrequencyBit) |
        ClassOfConfidence(attributes.confidence) << ConfidenceShift | caseMode << CaseModeShift);
}

CStemAttributes CStemAttributesStorage::Decode(const CStemAttributeTables& tables, uint32_t position)
{
    const int64_t start = int64_t{position} * UnitSize;
    const CByteView record = tables.records.Slice(start, OptionalFieldsStart);
    const unsigned flags = record.Read<uint16_t>(FlagsField);
    const unsigned confidenceClass = flags >> ConfidenceShift & ConfidenceMask;
    // Three bits can hold 7, for which there is no class.
    record.Check(confidenceClass < ConfidenceClasses.size());

    CStemAttributes attributes;
    attributes.stemValue = record.Read<uint32_t>(StemValueField);
    attributes.inflexionSetId = record.Read<uint16_t>(InflexionSetField);
    // The top bit of the unit is no part of the number; `NoParadigm`, 0x7FFF, comes through
    // unchanged.
    attributes.paradigmId = record.Read<uint16_t>(ParadigmField) & ParadigmMask;
    attributes.canBeLeftPart = (flags & NotLeftPartBit) == 0;
    attributes.canBeRightPart = (flags & NotRightPartBit) == 0;
    attributes.needsLinkingLetter = (flags & NeedsLinkingLetterBit) != 0;
    attributes.isSuggestible = (flags & SuggestibleBit) != 0;
    attributes.confidence = ConfidenceClasses[confidenceClass];
    attributes.caseMode = static_cast<TCaseMode>(flags >> CaseModeShift & CaseModeMask);

    // Each call yields the unit at the offset and moves on, so the tests below must stay in the
    // order in which `Add` writes. It reads from the whole record area, since `record` ends with
    // the fixed fields.
    auto nextUnit = [&tables, offset = start + OptionalFieldsStart]() mutable {
        return tables.records.Read<uint16_t>(std::exchange(offset, offset + UnitSize));
    };
    if ((flags & HasGrammarValueBit) != 0) {
        attributes.grammarValue = ReadValue<CPackedGrammarValue>(tables.grammarValues, nextUnit());
    }
    if ((flags & HasRuleBit) != 0) {
        const uint16_t rule = nextUnit();
        attributes.ruleIndex = rule & MaxRuleIndex;
        attributes.subIndex = rule >> SubIndexShift;
        // The writer keeps two bits of the unit free, so that a damaged file cannot pass on more.
        tables.records.Check(attributes.subIndex <= MaxSubIndex);
    }
    if ((flags & HasFrequencyBit) != 0) {
        attributes.frequency = static_cast<int16_t>(nextUnit());
    }
    if (attributes.caseMode == TCaseMode::Explicit) {
        attributes.caseMask = ReadValue<CUpperCaseMask>(tables.caseMasks, nextUnit());
    }
    return attributes;
}

} // namespace Morphology
