// The records, options and callbacks of the operations on user dictionaries.
#pragma once

#include "morphology/Api.h"
#include "vexo/Flags.h"
#include "vexo/Object.h"
#include "vexo/UnicodeString.h"

#include <cstdint>

namespace Morphology {

/// An entry of a user dictionary.
struct CUserWord {
    static constexpr int DefaultConfidence = 100;

    Vexo::CUnicodeString word;
    /// How common the word is. A dictionary stores it as one of 200, 100, 70, 50, 30, 10 and 0.
    int confidence = DefaultConfidence;

    friend bool operator==(const CUserWord&, const CUserWord&) = default;
};

/// A sequence of words. The engine hands these out, and a host implements one to hand words in; the engine
/// calls it on the calling thread, and lets its exceptions pass. One thread uses an enumerator at a time.
struct MORPHOLOGY_API IEnumWordForms : virtual Vexo::IObject {
    /// Goes back to the first word.
    virtual void Reset() = 0;
    /// Fills `word` with the next one; false at the end.
    virtual bool GetNext(CUserWord& word) = 0;
};

enum class TRejectionReason : int32_t {
    /// The word was accepted; never passed to a callback.
    None = 0,
    /// It has more than 80 letters.
    TooLong = 1,
    /// It is empty, or the language cannot store it.
    Unusable = 2,
};

/// Implemented by a host that wants to know which words a dictionary did not take. Called on the thread of
/// the operation that was given it.
struct MORPHOLOGY_API IRejectedWordCallback {
    /// True skips the word and goes on; false stops the operation, which then changes nothing. Only the
    /// build of a compiled user dictionary still writes the words read until then, as `SomeWordsRejected`.
    virtual bool OnRejectedWord(const CUserWord& word, TRejectionReason reason) = 0;

protected:
    ~IRejectedWordCallback() = default;
};

/// How a dictionary stores the letter case of the words put into it.
enum class TConversionOption : uint32_t {
    /// As `AsWritten`, but a word in lower case is stored letter by letter, as `TCaseMode::Explicit`.
    ExplicitLowerCase = 0,
    AsWritten = 1,
    /// As `AsWritten`, and a word in capitals or in mixed case is also stored in lower case.
    AlsoLowerCase = 2,
};

/// The file that `IEngine::BuildUserDictionary` writes. With no flags it is a language-data file that holds
/// just the words.
enum class TBuildFlag : uint32_t {
    /// A user dictionary, as a compressed list of words.
    UserDictionary = 0x1,
    /// With `UserDictionary`: compiled, so that it can be searched as it lies.
    Compiled = 0x2,
};

using TBuildFlags = Vexo::CFlags<TBuildFlag>;

enum class TBuildResult : int32_t {
    /// The callback stopped the build; the target is as it was.
    Stopped = 0,
    SomeWordsRejected = 1,
    AllWordsTaken = 2,
};

/// Who else may use the file of a user dictionary.
enum class TExtDictionaryAccessMode : uint32_t {
    /// Other processors and processes may read and change it; a lock file beside it keeps them in order.
    Shared = 0,
    /// Nobody else does, so no lock is taken.
    Exclusive = 1,
    /// Nobody changes it; an attempt through this processor is an internal error.
    ReadOnly = 2,
};

enum class TImportFormat : uint32_t {
    /// Free text, or what either text export writes.
    Text = 0,
    /// A portable dictionary. Only its header is checked: no word is added.
    Portable = 1,
};

enum class TExportFormat : uint32_t {
    /// A header line, then a word and its confidence on each line, in the code page of the language.
    CodePageText = 0,
    /// The same in UTF-16.
    UnicodeText = 1,
    /// A portable dictionary, which names the paradigm of each word.
    Portable = 2,
    /// "lemma;paradigm;confidence;;;" on each line, in UTF-16.
    SourceLines = 3,
};

/// What `ILanguageProcessor::ExportAllForms` writes for a lexeme.
enum class TAllFormsMode : uint32_t {
    /// A line with its lemma.
    Lemmas = 0,
    /// A line with its lemma and its other forms, between tabs.
    Forms = 1,
    /// A line for each form, with its grammar after a tab, then an empty line.
    FormsWithGrammar = 2,
};

} // namespace Morphology
