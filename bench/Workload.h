#pragma once

#include "Host.h"
#include "vexo/io/TempFile.h"

#include <hunspell.hxx>

/// A word in the encodings of both engines, so that neither is timed converting it.
struct CWord {
    explicit CWord(std::string_view bytes) : utf8(bytes), text(Vexo::FromUtf8(bytes)) {}

    std::string utf8;
    Vexo::CUnicodeString text;
};

struct CMisspelling {
    CWord wrong;
    CWord right;
};

/// Both engines open on one language, and the words to ask them about.
struct CWorkload {
    /// `folder` holds what `make languages` wrote; `peerDictionary` is a path without its extension.
    CWorkload(std::string language, std::string folder, std::string peerDictionary);

    Morphology::ILanguageProcessor& Ours() const { return host.Processor(); }
    /// Whether each of the engines takes the word as correct.
    bool IsKnownToBoth(const CWord& word);

    const std::string language;
    const std::string folder;
    const std::string peerDictionary;
    const CHost host;
    Hunspell peer;

    /// Running text, unknown words included.
    std::vector<CWord> tokens;
    /// Neither engine knows the wrong words, and both know the right ones.
    std::vector<CMisspelling> misspellings;
};

/// A processor of the workload's language with a user dictionary of its own, which starts empty.
class CScratchProcessor {
public:
    explicit CScratchProcessor(const CWorkload& workload);

    Morphology::ILanguageProcessor* operator->() const { return processor.Get(); }
    const Morphology::ILanguageProcessor& operator*() const { return *processor; }

private:
    const Vexo::CTemporaryDir folder;
    Vexo::CPtr<Morphology::ILanguageProcessor> processor;
};

/// The tokens that our lexicon lacks, as a user would add them.
Vexo::CPtr<Morphology::IEnumWordForms> ListUnknownWords(const CWorkload& workload);
/// Distinct words that look like those of the language: the first half of one token, the second of another.
Vexo::CPtr<Morphology::IEnumWordForms> InventWords(const CWorkload& workload, size_t count);
