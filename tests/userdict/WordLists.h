#pragma once

#include "morphology/UserDictionary.h"

#include <string>
#include <vector>

using TLines = std::vector<std::string>;

/// "word confidence" for each word, from the first, in UTF-8.
inline TLines ListEntries(Morphology::IEnumWordForms& words)
{
    TLines lines;
    words.Reset();
    for (Morphology::CUserWord entry; words.GetNext(entry);) {
        lines.push_back(Vexo::ToUtf8(entry.word) + " " + std::to_string(entry.confidence));
    }
    return lines;
}
