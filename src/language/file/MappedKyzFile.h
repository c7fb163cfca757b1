#pragma once

#include "language/file/KyzFormat.h"
#include "language/file/SuggestProfile.h"
#include "vexo/UnicodeSet.h"
#include "vexo/io/FileMapping.h"

#include <memory>
#include <optional>

namespace Morphology {

class CIndexTree;
class CMisprintModel;
class CMorphologicalLanguageModel;
class CPseudoLemmatizationModel;
class CSetAutomaton;
class CStateMachineTrie;
class CStemDictionary;
class CStripedObject;
class CTrigramArchiveSet;

enum class TKyzOpenMode {
    Full,
    /// Binds the language model and the two ending trees, and nothing else.
    HeaderOnly,
};

/// A language-data file, mapped into memory, with a typed view of each of its parts. Opening scans no part,
/// so damage inside one raises its error when that place is read. Once open it never changes, and any number
/// of threads may read it.
///
/// A part that the file lacks, or that the open mode skips, is null. Only the model may be asked of a file
/// that is not mapped; asking for another part is an internal error.
class CMappedKyzFile {
public:
    CMappedKyzFile();
    CMappedKyzFile(const CMappedKyzFile&) = delete;
    CMappedKyzFile& operator=(const CMappedKyzFile&) = delete;
    ~CMappedKyzFile();

    /// Called at most once; an empty path opens nothing. A file that is no sound container raises
    /// `ERR_LC_INVALID_DICTIONARY_FILE`, after which the object is only good for destruction.
    void Open(std::u16string_view path, TKyzOpenMode mode = TKyzOpenMode::Full);

    /// Names what the grammar objects of a host must hold to keep the file. Called before threads share it.
    void SetOwner(const CStripedObject& owner);

    bool IsMapped() const { return mapping.IsOpen(); }
    /// Empty when the file is not mapped.
    const Vexo::CUnicodeString& GetFileName() const { return fileName; }
    /// Has no flags and no parts when the file is not mapped.
    const CKyzFileHeader& GetHeader() const { return header; }
    const Vexo::CUnicodeSet& GetAlphabet() const { return alphabet; }
    /// The default profile unless the file has its own.
    const CSuggestProfile& GetSuggestProfile() const { return suggestProfile; }

    /// Whether the view of a part is there. The alphabet always is, and the set automaton of a mapped file.
    /// The user dictionary and the suggestion profile are not parts to ask about.
    bool HasPart(TLanguageDataPart part) const;

    /// The model may be empty.
    const CMorphologicalLanguageModel* GetLanguageModel() const { return model.get(); }
    /// Takes one of the three stem dictionaries.
    const CStemDictionary* GetStemDictionary(TLanguageDataPart part) const;
    /// Takes one of the two ending trees.
    const CIndexTree* GetIndexTree(TLanguageDataPart part) const;
    const CIndexTree* GetWordFormIndex() const { return Mapped(wordFormIndex); }
    const CMisprintModel* GetMisprintModel() const { return Mapped(misprintModel); }
    const CPseudoLemmatizationModel* GetPseudoLemmatizationModel() const { return Mapped(guessModel); }
    const CTrigramArchiveSet* GetTrigrams() const { return Mapped(trigrams); }
    const CStateMachineTrie* GetStateMachineTrie() const { return Mapped(stateMachineTrie); }
    /// Empty when the file has none.
    const CSetAutomaton& GetSetAutomaton() const { return *Mapped(setAutomaton); }

private:
    Vexo::CUnicodeString fileName;
    Vexo::CFileMapping mapping;
    std::optional<CByteSource> source;
    CKyzFileHeader header;
    CByteView dataArea;

    Vexo::CUnicodeSet alphabet;
    CSuggestProfile suggestProfile;
    std::unique_ptr<CMorphologicalLanguageModel> model;
    std::unique_ptr<CIndexTree> reversedEndings;
    std::unique_ptr<CIndexTree> endings;
    std::unique_ptr<CStemDictionary> mainDictionary;
    std::unique_ptr<CStemDictionary> secondDictionary;
    std::unique_ptr<CStemDictionary> thirdDictionary;
    std::unique_ptr<CIndexTree> wordFormIndex;
    std::unique_ptr<CMisprintModel> misprintModel;
    std::unique_ptr<CPseudoLemmatizationModel> guessModel;
    std::unique_ptr<CTrigramArchiveSet> trigrams;
    std::unique_ptr<CStateMachineTrie> stateMachineTrie;
    std::unique_ptr<CSetAutomaton> setAutomaton;

    template<class T>
    const T* Mapped(const std::unique_ptr<T>& view) const
    {
        Vexo::Assert(IsMapped());
        return view.get();
    }

    CByteView GetFileBytes() const;
    CByteView GetPartBytes(TLanguageDataPart part) const;
    template<class T>
    void Bind(std::unique_ptr<T>& view, TLanguageDataPart part);
    void MapSections();
    void LoadArchivedParts(Vexo::CFile& file);
};

inline const CStemDictionary* CMappedKyzFile::GetStemDictionary(TLanguageDataPart part) const
{
    if (part == TLanguageDataPart::MainDictionary) {
        return Mapped(mainDictionary);
    }
    Vexo::Assert(part == TLanguageDataPart::SecondDictionary || part == TLanguageDataPart::ThirdDictionary);
    return Mapped(part == TLanguageDataPart::SecondDictionary ? secondDictionary : thirdDictionary);
}

inline const CIndexTree* CMappedKyzFile::GetIndexTree(TLanguageDataPart part) const
{
    Vexo::Assert(part == TLanguageDataPart::ReversedEndings || part == TLanguageDataPart::Endings);
    return Mapped(part == TLanguageDataPart::Endings ? endings : reversedEndings);
}

} // namespace Morphology
