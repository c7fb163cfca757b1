#pragma once

#include "morphology/UserDictionary.h"

#include <vector>

namespace Morphology {

/// The words of a list that it owns. One thread uses it at a time.
class CWordListIterator final : public IEnumWordForms {
public:
    explicit CWordListIterator(std::vector<CUserWord> words) : words(std::move(words)) {}

    void Reset() override { next = 0; }
    bool GetNext(CUserWord& word) override
    {
        if (next == words.size()) {
            return false;
        }
        word = words[next++];
        return true;
    }

private:
    const std::vector<CUserWord> words;
    size_t next = 0;
};

} // namespace Morphology
