#pragma once

#include "morphology/Lexeme.h"

namespace Morphology {

/// A dialogue in which a user tells how a new word inflects. Each answer rules out some of the lexemes that
/// the word might belong to, until one is left, which the host may add to the user dictionary:
///
///     const auto builder = language->CreateParadigmBuilderForWord(u"blorfs");
///     for (auto page = builder->Start(); !page.IsEmpty();) {
///         page = builder->Select(ShowAndWaitForClick(page));
///     }
///     const Vexo::CPtr<ILexeme> lexeme = builder->GetResult();
///
/// A page is a fragment of HTML in which each answer is a link such as `<a href="#2">`. The last page is
/// empty, and then there is a result. Any other end is a page that says why there is none: the language's own
/// dictionaries have the word, or no paradigm fits it; such a page offers to start again.
///
/// Two boolean settings (`Vexo::CSetup`) of the section "Options" shape the pages. Both are on by default,
/// and are read once in a process, so store them before making the first builder:
/// - "AddWordViewInTable": forms are chosen in a table of the paradigm, not one at a time;
/// - "AddWordShortView": tables are shown in their short view, where the language has one.
///
/// Errors: a call out of turn, or an answer that the page does not offer, raises `Vexo::CInternalError` and
/// changes nothing. Damaged language data raises `Vexo::CCheckException`.
///
/// Threads: one thread uses a builder, and the lexemes that it has handed out, at a time. It keeps its
/// language's data alive.
struct MORPHOLOGY_API IParadigmBuilder : virtual Vexo::IObject {
    /// Gives the first page, and forgets all earlier answers. Call it before anything else.
    virtual Vexo::CUnicodeString Start() = 0;
    /// Follows a link of the current page: `answer` is the number after its "#". Pages that lay ahead, after
    /// `GoBack`, are forgotten.
    virtual Vexo::CUnicodeString Select(std::u16string_view answer) = 0;
    /// Whether exactly one lexeme is left. That may be so before the user has confirmed it.
    virtual bool IsFinished() const = 0;

    /// These show a page again as it was. They need `CanGoBack` and `CanGoForward`.
    virtual Vexo::CUnicodeString GoBack() = 0;
    virtual Vexo::CUnicodeString GoForward() = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;

    /// The one lexeme that is left; needs `IsFinished`. It follows any later answer about the word's letter
    /// case, until the next `Start`.
    virtual Vexo::CPtr<ILexeme> GetResult() const = 0;
};

} // namespace Morphology
