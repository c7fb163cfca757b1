/*
 * Turns the host's two pointers into references and runs a word lookup or a template match to its
 * end before it returns. Both paths work in the processor's one mask table.
 */
#include "recognition/RecognitionRequestProcessor.h"

#include "recognition/TemplateRequest.h"
#include "recognition/WordRequest.h"

namespace Morphology {

void CRecognitionRequestProcessor::ProcessWordRequest(const CRecognitionRequest* request,
                                                      IRecognitionResultCollector* collector)
{
    // The next statement dereferences both pointers, so this check has to stand before it.
    Vexo::Assert(request != nullptr && collector != nullptr);
    CWordRequest(*request, masks, *collector).Run();
}

void CRecognitionRequestProcessor::ProcessTemplateRequest(const CRecognitionRequest* request,
                                                          IRecognitionResultCollector* collector)
{
    Vexo::Assert(request != nullptr && collector != nullptr);
    AnswerTemplateRequest(*request, masks, *collector);
}

Vexo::CPtr<ICacheDictionary> CRecognitionRequestProcessor::CreateCacheDictionary()
{
    return Vexo::MakePtr<CCacheDictionary>();
}

Vexo::CPtr<Vexo::IObject> CreateRecognitionRequestProcessor()
{
    return Vexo::MakePtr<CRecognitionRequestProcessor>();
}

} // namespace Morphology
