/*
 * Raises an internal error whenever a lexeme is to be rendered as HTML or XML.
 */
#include "forms/FormServices.h"

namespace Morphology {

Vexo::CUnicodeString RenderParadigmHtml(const CLexeme&)
{
    Vexo::GenerateInternalError(u"not built yet");
}

Vexo::CUnicodeString RenderParadigmXml(const CLexeme&)
{
    Vexo::GenerateInternalError(u"not built yet");
}

} // namespace Morphology
