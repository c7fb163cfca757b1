#pragma once

#include "morphology/TrigramTable.h"
#include "testkit/ByteWriter.h"

#include <array>
#include <set>
#include <string>

namespace TestKit {

/// Writes the trigram section of a language-data file. A letter that it is never given is in no trigram.
class CTrigramWriter {
public:
    /// Adds three letters to one archive: 0 for all words, else a part of speech.
    void AddTrigram(Morphology::TTrigramTable table, std::u16string_view trigram, int archiveIndex = 0);
    /// Adds what lets the word pass the check, for all words and for its part of speech.
    void AddWord(std::u16string_view word, int partOfSpeech = 0);
    /// Makes sure that the archives below `count` exist, if empty.
    void ReserveArchives(int count);

    TBytes Build() const;

private:
    using TArchive = std::array<std::set<std::u16string>, Morphology::TrigramTableCount>;

    std::vector<TArchive> archives{1};
    std::set<char16_t> letters;
};

} // namespace TestKit
