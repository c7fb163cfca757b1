#pragma once

#include "base/StripedObject.h"
#include "language/EndingTries.h"
#include "language/UserDictionarySource.h"
#include "language/file/MappedKyzFile.h"
#include "search/EndingTrie.h"
#include "text/SpecialLetters.h"

#include <memory>
#include <mutex>

namespace Morphology {

/// All that the engine knows about one language: its language-data file, its user dictionary and its letters.
/// Only the user dictionary changes after construction; any number of threads may use one object.
///
/// Make it with `Vexo::MakePtr`. Whatever is made for every word holds it through `CLanguageDataRef`.
class CLanguageData final : public CStripedObject {
public:
    /// Opens `dataPath` in full, or only the model and the endings of `modelOnlyPath`; one of them at most is
    /// given. With neither, the data is the user dictionary alone, whose path may also name a language-data
    /// file. The language `None` is replaced by that of the files; another must be that of the language-data
    /// file. A null `userDictionary` means that there never is one.
    CLanguageData(TLanguageId language, std::u16string_view modelOnlyPath, std::u16string_view dataPath,
                  std::unique_ptr<CUserDictionarySource> userDictionary = nullptr);

    TLanguageId GetLanguage() const { return language; }
    CLanguageSupport GetLanguageSupport() const;
    CDictionaryInfo GetDictionaryInfo() const;
    /// Whether neither of the two data paths was given.
    bool IsUserDictionaryOnly() const { return isUserDictionaryOnly; }

    // The parts. Unlike those of the file itself, these are simply null when no file is mapped.

    const CMappedKyzFile& GetFile() const { return file; }
    bool HasFileFlag(TKyzFileFlag flag) const { return file.GetHeader().flags.Has(flag); }
    /// As `CMappedKyzFile::HasPart`, and for the user dictionary whether one is loaded.
    bool HasPart(TLanguageDataPart part) const;
    /// Null also when the model of the file is empty.
    const CMorphologicalLanguageModel* GetLanguageModel() const { return model; }
    /// Takes one of the three stem dictionaries of the file.
    const CStemDictionary* GetStemDictionary(TLanguageDataPart part) const
    {
        Vexo::Assert(part != TLanguageDataPart::UserDictionary);
        return file.IsMapped() ? file.GetStemDictionary(part) : nullptr;
    }
    /// Takes one of the two ending trees.
    const CIndexTree* GetIndexTree(TLanguageDataPart part) const
    {
        return file.IsMapped() ? file.GetIndexTree(part) : nullptr;
    }
    const CIndexTree* GetWordFormIndex() const { return file.IsMapped() ? file.GetWordFormIndex() : nullptr; }
    /// For the model of this data.
    const CEndingTries& GetEndingTries() const { return endingTries; }
    /// The keys of the reversed endings, held in memory; empty when there are none, too many, or a damaged
    /// tree of them.
    const CEndingTrie& GetReversedEndingTrie() const { return reversedEndingTrie; }

    /// The current version of the user dictionary, or null. Hold it for as long as one operation lasts.
    CUserDictionaryRef GetUserDictionary() const
    {
        return userDictionary != nullptr ? userDictionary->GetLoadedDictionary() : CUserDictionaryRef();
    }
    /// The object given to the constructor, which guards itself against threads; may be null.
    CUserDictionarySource* GetUserDictionarySource() const { return userDictionary.get(); }

    // The letters, as they were at construction: edits of the user dictionary don't change them.

    /// The letters of the dictionaries.
    const Vexo::CUnicodeSet& GetAlphabet() const { return alphabet; }
    /// The letters that a word can begin with, in every case and with or without accents.
    const Vexo::CUnicodeSet& GetWordLetters() const { return wordLetters; }
    /// Whether the alphabet shares a letter, other than punctuation, with the universal language.
    bool HasUniversalLetters() const { return hasUniversalLetters; }
    /// Whether the reversed endings are known to have no accent that a word could leave out.
    bool HasPlainEndings() const { return hasPlainEndings; }
    const CSpecialLetters& GetSpecialLetters() const { return *specialLetters; }
    /// Every letter of the word templates. Collected on first use.
    const Vexo::CUnicodeSet& GetTemplateLetters() const;

private:
    TLanguageId language;
    const bool isUserDictionaryOnly;
    CMappedKyzFile file;
    const CMorphologicalLanguageModel* model = nullptr;
    CEndingTries endingTries;
    /// Declared after the file, whose model it uses to the end.
    const std::unique_ptr<CUserDictionarySource> userDictionary;

    Vexo::CUnicodeSet alphabet;
    Vexo::CUnicodeSet wordLetters;
    bool hasUniversalLetters = false;
    bool hasPlainEndings = false;
    CEndingTrie reversedEndingTrie;
    Vexo::CPtr<const CSpecialLetters> specialLetters;
    mutable std::mutex templateLettersMutex;
    mutable std::atomic<bool> hasTemplateLetters = false;
    mutable Vexo::CUnicodeSet templateLetters;

    void OpenUserDictionaryAlone();
    void OpenLanguageDataFile(std::u16string_view path, TKyzOpenMode mode);
    void OpenUserDictionary();
    void CollectWordLetters();
};

/// For the forms and lexemes that many threads make at once.
using CLanguageDataRef = CStripedRef<CLanguageData>;
/// For a holder that lives long, such as a language processor.
using CLanguageDataPin = CStripedPin<CLanguageData>;

} // namespace Morphology
