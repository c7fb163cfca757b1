// Writes single parts of a language-data file from plain containers. Entries of one key keep their order.
#pragma once

#include "dictionary/Stem.h"
#include "search/MisprintModel.h"
#include "testkit/ByteWriter.h"

#include <map>
#include <string>

namespace TestKit {

using TTreeEntries = std::multimap<std::u16string, uint32_t>;

/// A correction that owns its replacement; that of the leaf is not read.
struct CMisprint {
    Morphology::CMisprintLeaf leaf;
    std::u16string replacement;
};
using TMisprints = std::multimap<std::u16string, CMisprint>;

/// Words, each with the index of a transition of the set automaton.
using TTrieWords = std::multimap<std::u16string, uint16_t>;

TBytes WriteIndexTree(const TTreeEntries& entries);
/// Takes the stems in any order. Of equal ones it keeps the first.
TBytes WriteStemDictionary(Morphology::TDictionaryKind kind, std::span<const Morphology::CStem> stems);
TBytes WriteMisprintModel(const TMisprints& misprints);
TBytes WriteStateMachineTrie(const TTrieWords& words);

} // namespace TestKit
