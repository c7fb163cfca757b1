#pragma once

#include "language/LanguageData.h"
#include "userdict/text/DictionaryTextFile.h"

namespace Morphology {

/// A user dictionary as text that keeps its morphology: each lemma with its grammar and its primary forms. A
/// language without a model has plain words instead. Reading lists the lemmas, and raises
/// `ERR_LC_PMD_NOT_VALID` for a file of another kind or language and for a malformed line.
///
/// One thread uses it, and the language data outlives it. See docs/formats/user-dictionary-text.md.
class CPortableMorphologicalDictionary final : public CDictionaryTextFile {
public:
    CPortableMorphologicalDictionary(const CLanguageData& data, std::u16string_view path,
                                     Vexo::TTextFileMode mode);

    /// Checks the header.
    void Reset() override;
    bool GetNext(CUserWord& word) override;

    /// Writes the whole file and closes it.
    void ExportDictionary();

private:
    const CLanguageData& data;
    const Vexo::CUnicodeString languageLine;

    enum class THeaderMatch { WholeLine, Prefix };

    void WriteHeader(Vexo::CTextFile& output) const override;
    /// Whether the line is among the next few lines that are not blank.
    bool MatchHeaderLine(std::u16string_view expected, THeaderMatch match);
    void WriteStemEntries(const CStemDictionary& dictionary, Vexo::CTextFile& output) const;
};

} // namespace Morphology
