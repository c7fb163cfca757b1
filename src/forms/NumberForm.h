#pragma once

#include "forms/InternalForm.h"

namespace Morphology {

/// A number, in digits or in Roman numerals. It has no language data, no grammar and no lexeme.
class CNumberForm final : public CInternalForm {
public:
    /// `letterCase` is the class of the number's letters, and is not `AfterDash`. The language may be `None`.
    CNumberForm(std::u16string_view written, TLetterCaseClass letterCase, TLanguageId ownLanguage);

    Vexo::CPtr<ILexeme> GetLexeme() const override;
    int GetConfidence() const override { return Confidence; }

private:
    static constexpr int Confidence = 50;
};

} // namespace Morphology
