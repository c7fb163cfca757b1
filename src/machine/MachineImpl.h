#pragma once

#include "language/LanguageData.h"
#include "machine/MachineLetterSet.h"
#include "morphology/Machine.h"
#include "morphology/MachineOptions.h"
#include "ulmar/LetterTable.h"

namespace Morphology {

/// What all the states of one machine have in common. Immutable, so threads may share it.
class CMachineImpl final : public IMachine {
public:
    CMachineImpl(const CLanguageData& data, uint32_t tag, TMachineOptions options);

    Vexo::CPtr<IMachineState> CreateInitialState(IMachineState* followOn) const override;
    bool IsWordFormDictionary() const override { return data->GetWordFormIndex() != nullptr; }
    void GetAlphabet(CMachineAlphabet& alphabet) const override;

    const CLanguageData& GetData() const { return *data; }
    uint32_t GetTag() const { return tag; }
    /// Either may be null.
    const CStemDictionary* GetMainDictionary() const { return mainDictionary; }
    const CIndexTree* GetEndings() const { return endings; }
    /// Only with a model and endings.
    bool ChecksParadigms() const { return checksParadigms; }

    bool CanStartWord(std::u16string_view alternatives) const { return letters.ContainsAny(alternatives); }
    bool HasSeparator(std::u16string_view alternatives) const { return separators.ContainsAny(alternatives); }
    static bool HasCarry(std::u16string_view alternatives);
    static bool IsLineBreak(std::u16string_view alternatives);
    /// The dictionary letters that the alternatives stand for: `buffer`, which must be empty, once filled, or
    /// a set of the machine's own.
    const CMachineLetterSet& GetStepLetters(std::u16string_view alternatives,
                                            CMachineLetterSet& buffer) const;

private:
    const Vexo::CPtr<const CLanguageData> data;
    const CStemDictionary* const mainDictionary;
    const CIndexTree* const endings;
    const Ulmar::CLetterTable& letterTable;
    const uint32_t tag;
    const bool matchesUnknownLetters;
    const bool checksParadigms;
    const Vexo::CUnicodeSet letters;
    const Vexo::CUnicodeSet separators;
    /// What a letter that was not recognised may be.
    const CMachineLetterSet unknownLetters;
};

} // namespace Morphology
