#pragma once

#include "dictionary/SetAutomaton.h"
#include "language/file/KyzFileComposer.h"
#include "language/file/SuggestProfile.h"
#include "testkit/PartWriters.h"
#include "testkit/TrigramWriter.h"
#include "vexo/UnicodeSet.h"

#include <memory>

namespace Morphology {
class CMorphologicalLanguageModel;
}

namespace TestKit {

/// The attributes of an ordinary stem. Those of the library have the confidence 0, which fails a word check.
Morphology::CStemAttributes OrdinaryStemAttributes();

/// Writes a whole language-data file. A part that gets nothing is left out; the ending trees follow from the
/// model, and the alphabet from the stems, word forms and endings.
///
///     CLanguageFileWriter file(Ulmar::Languages::English);
///     file.SetModel(model.Build());
///     file.AddLexeme(u"table", nounParadigmId);
///     file.Write(path);
class CLanguageFileWriter {
public:
    using TKind = Morphology::TDictionaryKind;

    explicit CLanguageFileWriter(TLanguageId language);
    CLanguageFileWriter(CLanguageFileWriter&&) noexcept;
    CLanguageFileWriter& operator=(CLanguageFileWriter&&) noexcept;
    ~CLanguageFileWriter();

    /// Called once.
    void SetModel(TBytes blob);
    /// The model that was set, for instance to parse grammar values.
    const Morphology::CMorphologicalLanguageModel& GetModel() const;

    /// Adds the stems that the paradigm makes of the lemma; it is an internal error if a rule fails. Capitals
    /// in the lemma decide the case mode.
    void AddLexeme(std::u16string_view lemma, int paradigmId,
                   Morphology::CStemAttributes attributes = OrdinaryStemAttributes(),
                   TKind kind = TKind::Main);
    /// Adds a stem as it is.
    void AddStem(const Morphology::CStem& stem, TKind kind = TKind::Main);

    /// Adds a key to the word-form index, with an entry from `CWordFormAttributes::Pack`.
    void AddWordForm(std::u16string_view text, uint32_t entry);
    /// The key of a leaf that is not forward is the reversed end of a word.
    void AddMisprint(std::u16string_view key, const Morphology::CMisprintLeaf& leaf);
    /// Adds a word to the state-machine trie, with the index of a transition of the set automaton.
    void AddTrieWord(std::u16string_view word, uint16_t transition);
    void SetSetAutomaton(const Morphology::CSetAutomaton& automaton);
    void SetSuggestProfile(Morphology::CSuggestProfile profile);
    /// These two also set the header flag that announces the part.
    void SetTrigrams(const CTrigramWriter& trigrams);
    void SetGuessScores(TBytes section);

    void AddLetters(std::u16string_view letters) { alphabet.Add(letters); }
    void AddFlags(Morphology::TKyzFileFlags more) { flags |= more; }
    /// Takes the place of what the writer would make of the part. No bytes leave it out.
    void SetPart(Morphology::TLanguageDataPart part, TBytes bytes) { fixedParts[part] = std::move(bytes); }

    TBytes Build() const;
    /// Creates or replaces the file. Data that has the old one open is not disturbed.
    void Write(std::u16string_view path) const;

private:
    TLanguageId language;
    Morphology::TKyzFileFlags flags;
    Vexo::CUnicodeSet alphabet;
    TBytes modelBlob;
    std::unique_ptr<Morphology::CMorphologicalLanguageModel> model;
    TTreeEntries endings;
    TTreeEntries reversedEndings;
    std::map<TKind, std::vector<Morphology::CStem>> stems;
    TTreeEntries wordForms;
    TMisprints misprints;
    TTrieWords trieWords;
    std::map<Morphology::TLanguageDataPart, TBytes> fixedParts;

    Morphology::CKyzFileComposer Compose() const;
};

} // namespace TestKit
