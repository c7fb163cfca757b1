#pragma once

#include "userdict/WordsToStems.h"
#include "userdict/text/DictionaryTextFile.h"
#include "vexo/UnicodeSet.h"

namespace Morphology {

/// A user dictionary as text: a word and its confidence on each line or, for reading only, free text. No
/// content is an error. One thread uses it. See docs/formats/user-dictionary-text.md.
class CUserDictionaryTextFile final : public CDictionaryTextFile {
public:
    /// In free text, punctuation that is among `wordLetters` does not end a word.
    CUserDictionaryTextFile(std::u16string_view path, Vexo::TTextFileMode mode, int codePage,
                            const Vexo::CUnicodeSet& wordLetters);

    void Reset() override;
    bool GetNext(CUserWord& word) override;

    /// Letters that the code page lacks are escaped.
    void WriteWord(std::u16string_view word, int confidence);

private:
    const Vexo::CUnicodeSet separators;
    bool hasConfidences = false;
    Vexo::CUnicodeString line;
    /// The end of `line` that has not been cut into words yet.
    std::u16string_view pendingText;
    /// Of a line that comes in parts: the word at the end of the last part, which may go on in the next.
    Vexo::CUnicodeString heldBack;
    bool isLineGoingOn = false;
    /// Whether the next part begins with the rest of a word too long for any dictionary.
    bool isSkippingWord = false;

    void WriteHeader(Vexo::CTextFile& output) const override;
    bool ReadConfidenceLine(CUserWord& word);
    bool ReadFreeWord(CUserWord& word);
    void TakeFreeText(std::u16string_view part, bool isLineStart);
    void SkipRestOfLine();
};

/// What an import of the text at `path` adds to the user dictionary of `data`: its words, read in the
/// language's code page with the language's letters as word letters, as written.
Vexo::CPtr<CSortedStream> ConvertTextToImport(const CLanguageData& data, std::u16string_view path);

} // namespace Morphology
