#pragma once

#include "userdict/WordsToStems.h"

namespace Morphology {

class CExtDictionaryManager;

/// Changes the user dictionary of a language. Each change locks the file, reads what it holds by now, and
/// replaces it as a whole; an empty input does none of that. Any number of threads and processes may each
/// use their own processor at once.
///
/// A change of data that has no user dictionary, or a read-only one, is an internal error.
class CExtDictionaryProcessor {
public:
    explicit CExtDictionaryProcessor(const CLanguageData& data) : data(data) {}

    /// Changes nothing when the callback, which may be null, stops the run.
    void AddWords(IEnumWordForms& words, TConversionOption option, IRejectedWordCallback* callback) const;
    void AddStems(CSortedStream& stems) const;
    /// Tells whether the dictionary held any of them.
    bool RemoveStems(CSortedStream& stems) const;
    /// Creates no file where there is no dictionary.
    void Clear() const;

private:
    const CLanguageData& data;

    CExtDictionaryManager& GetManager() const;
};

} // namespace Morphology
