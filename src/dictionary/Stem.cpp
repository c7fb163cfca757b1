/*
 * Gives stems their one order and their form in an archive. Comparison looks at the text first,
 * then at a tuple of attributes, and last at the case mask or the stem value. The stream operators
 * write and read the fields in the same sequence without names or tags, so a change on one side
 * needs the same change on the other.
 */
#include "dictionary/Stem.h"

#include "dictionary/StemDictionary.h"
#include "vexo/io/archive/Archive.h"

#include <tuple>

namespace Morphology {

static_assert(std::is_trivially_copyable_v<CStemAttributes>);

namespace {

auto OrderKey(const CStemAttributes& attributes)
{
    // The sequence is the sort order: an earlier field outweighs the later ones. The tuple holds
    // references, so it must not outlive the attributes.
    return std::tie(attributes.inflexionSetId, attributes.confidence, attributes.caseMode,
                    attributes.isSuggestible, attributes.needsLinkingLetter, attributes.paradigmId,
                    attributes.grammarValue, attributes.ruleIndex, attributes.subIndex);
}

int ToSign(std::strong_ordering order)
{
    return order < 0 ? -1 : static_cast<int>(order > 0);
}

} // namespace

int CStemAttributes::Compare(const CStemAttributes& left, const CStemAttributes& right)
{
    if (const int sign = ToSign(OrderKey(left) <=> OrderKey(right)); sign != 0) {
        return sign;
    }
    // The case mode is part of the key, so here both sides have the same one and testing the left
    // is enough. On a little-endian machine a word of 256 begins with a zero byte and so comes
    // before a word of 1.
    if (left.caseMode == TCaseMode::Explicit) {
        // Dictionaries are sorted by the stored bytes of the masks, which is not the order of their words.
        return std::memcmp(left.caseMask.words.data(), right.caseMask.words.data(),
                           sizeof(left.caseMask.words));
    }
    return ToSign(left.stemValue <=> right.stemValue);
}

TDictionaryKind CStem::GetDictionaryKind() const
{
    return dictionary != nullptr ? dictionary->GetKind() : TDictionaryKind::None;
}

int CStem::Compare(const CStem& left, const CStem& right)
{
    // Only the sign of the result has a meaning, as `memcmp` may be behind it.
    const int textOrder = Vexo::CompareCharArrays(left.text, right.text);
    return textOrder != 0 ? textOrder : CStemAttributes::Compare(left.attributes, right.attributes);
}

Vexo::CArchive& operator<<(Vexo::CArchive& archive, const CStemAttributes& attributes)
{
    archive << attributes.inflexionSetId << attributes.confidence << attributes.canBeLeftPart
            << attributes.canBeRightPart << attributes.needsLinkingLetter << attributes.isSuggestible;
    archive.WriteSmallValue(static_cast<int>(attributes.caseMode));
    archive << attributes.paradigmId << attributes.ruleIndex << attributes.subIndex << attributes.stemValue
            << attributes.frequency << attributes.grammarValue.word0 << attributes.grammarValue.word1;
    const bool hasMask = attributes.caseMode == TCaseMode::Explicit;
    archive << hasMask;
    if (hasMask) {
        archive.Write(attributes.caseMask.words.data(), sizeof(attributes.caseMask.words));
    }
    return archive;
}

Vexo::CArchive& operator>>(Vexo::CArchive& archive, CStemAttributes& attributes)
{
    archive >> attributes.inflexionSetId >> attributes.confidence >> attributes.canBeLeftPart >>
        attributes.canBeRightPart >> attributes.needsLinkingLetter >> attributes.isSuggestible;
    attributes.caseMode = static_cast<TCaseMode>(archive.ReadSmallValue());
    archive >> attributes.paradigmId >> attributes.ruleIndex >> attributes.subIndex >> attributes.stemValue >>
        attributes.frequency >> attributes.grammarValue.word0 >> attributes.grammarValue.word1;
    // The target may be a stem that is read into again and again, as in a merge. A mask left from
    // the record before would make `==` fail.
    attributes.caseMask = {};
    if (archive.Read<bool>()) {
        archive.Read(attributes.caseMask.words.data(), sizeof(attributes.caseMask.words));
    }
    return archive;
}

Vexo::CArchive& operator<<(Vexo::CArchive& archive, const CStem& stem)
{
    archive.WriteSmallValue(stem.text.Length());
    archive.Write(stem.text.GetPtr(), stem.text.Length() * IndexTreeFormat::LetterSize);
    return archive << stem.attributes;
}

Vexo::CArchive& operator>>(Vexo::CArchive& archive, CStem& stem)
{
    const int length = archive.ReadSmallValue();
    // Asking a file for its length costs a system call, which a text that needs no more memory can spare.
    if (length < 0 || length >= stem.text.BufferSize()) {
        archive.CheckCount(length, IndexTreeFormat::LetterSize);
    }
    stem.text.SetLength(length);
    archive.Read(stem.text.GetPtr(), length * IndexTreeFormat::LetterSize);
    // A reused stem may still point to the dictionary of its former text.
    stem.dictionary = nullptr;
    return archive >> stem.attributes;
}

} // namespace Morphology
