#pragma once

#include "Host.h"
#include "Peers.h"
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
    /// Each of the spelling checkers takes the correction as a word.
    bool isKnownToAll = false;
};

/// Where each engine finds its data for a language.
struct CLanguageSetup {
    const char* language;
    /// A path without its extension.
    const char* hunspellDictionary;
    const char* aspellLanguage;
    /// An analyser compiled from the lexicon that our language was made from.
    const char* lttoolboxAnalyser;
};

/// The engines open on one language, and the words to ask them about.
struct CWorkload {
    /// `folder` holds what `make languages` wrote.
    CWorkload(const CLanguageSetup& setup, std::string folder);

    Morphology::ILanguageProcessor& Ours() const { return host.Processor(); }
    /// Whether each of the engines takes the word as correct, or analyses it.
    bool IsKnownToAll(const CWord& word);

    const CLanguageSetup setup;
    const std::string language;
    const std::string folder;
    const CHost host;
    Hunspell hunspell;
    const CAspell aspell;
    const CLttoolbox lttoolbox;

    /// Running text, unknown words included.
    std::vector<CWord> tokens;
    /// The tokens, one a line, for a peer that reads a stream.
    std::string text;
    /// The first of the list, whether the engines know their words or not.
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
