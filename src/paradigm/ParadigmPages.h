// Renders the paradigm of a lexeme into a template of its model. Runs on the thread that uses the lexeme.
#pragma once

#include "paradigm/PageTemplate.h"

namespace Morphology {

struct CParadigmRenderContext {
    const CMorphologicalLanguageModel& model;
    const CLexeme& lexeme;
    /// XML always takes the full template.
    TPageView view = TPageView::Full;
};

/// A fragment of HTML, headed by the lemma and the grammar value unless the template places them itself.
/// Empty when no V-paradigm fits.
Vexo::CUnicodeString BuildParadigmHtml(const CParadigmRenderContext& context);

/// An XML document without the groups that have no forms. Empty when no V-paradigm fits; a malformed template
/// raises the error of the parser.
Vexo::CUnicodeString BuildParadigmXml(const CParadigmRenderContext& context);

} // namespace Morphology
