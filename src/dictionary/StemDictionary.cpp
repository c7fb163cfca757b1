/*
 * Reads a dictionary in place: the tree maps a text to leaf entries, and each entry is the
 * position of an attribute record that is decoded when asked for. Enumerating walks the tree and
 * decodes each entry as it goes.
 */
#include "dictionary/StemDictionary.h"

#include "dictionary/RecursiveDictionaryIterator.h"
#include "dictionary/StemAttributesStorage.h"

namespace Morphology {

using namespace StemDictionaryFormat;

// The table offsets count from the start of the block, as `CStemAttributesStorage::Write` sets
// them.
CStemAttributeTables::CStemAttributeTables(const CByteView& block)
    : records(block.From(RecordsStart)),
      grammarValues(block.From(block.Read<uint32_t>(GrammarValueTableField))),
      caseMasks(block.From(block.Read<uint32_t>(CaseMaskTableField)))
{}

CStemDictionary::CStemDictionary(const CByteView& bytes, const Vexo::IObject* owner)
    : tree(bytes.From(bytes.Read<uint32_t>(TreeField))),
      tables(bytes.From(bytes.Read<uint32_t>(AttributeBlockField))),
      kind(bytes.Read<TDictionaryKind>(KindField)),
      owner(owner)
{}

CStemAttributes CStemDictionary::GetAttributes(uint32_t entry) const
{
    return CStemAttributesStorage::Decode(tables, entry);
}

bool EnumerateDictionaryStems(const CStemDictionary& dictionary, IStemProcessor& processor)
{
    // One stem serves for the whole walk and is overwritten, so what a processor wants to keep it
    // must copy.
    CStem stem;
    stem.dictionary = &dictionary;
    return ForEachKey(dictionary.GetTree(), [&](std::u16string_view text, CLeafList entries) {
        stem.text = text;
        for (const uint32_t entry : entries) {
            stem.attributes = dictionary.GetAttributes(entry);
            if (!processor.ProcessStem(stem)) {
                return false;
            }
        }
        return true;
    });
}

} // namespace Morphology
