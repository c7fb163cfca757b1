#pragma once

#include "forms/InternalForm.h"

namespace Morphology {

/// A text kept as written, without grammar or lexeme: it stands in where a form is needed and no word is
/// known.
class CFakeForm final : public CInternalForm {
public:
    /// The text is not empty; Korean may be in syllables or in jamo.
    CFakeForm(const CLanguageData& data, std::u16string_view written);

    Vexo::CPtr<ILexeme> GetLexeme() const override;
    int GetConfidence() const override { return 0; }

private:
    void SetSpelling(std::u16string_view spelling);
};

} // namespace Morphology
