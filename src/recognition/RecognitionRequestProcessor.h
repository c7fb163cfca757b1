#pragma once

#include "recognition/matchers/PatternLetterMasks.h"

namespace Morphology {

/// Checks the arguments of a request and hands the work over. All that it keeps between requests is the
/// memory of its mask table, which is why it serves one thread at a time.
class CRecognitionRequestProcessor final : public IRecognitionRequestProcessor {
public:
    void ProcessWordRequest(const CRecognitionRequest* request,
                            IRecognitionResultCollector* collector) override;
    void ProcessTemplateRequest(const CRecognitionRequest* request,
                                IRecognitionResultCollector* collector) override;
    void Reset() override {}
    Vexo::CPtr<ICacheDictionary> CreateCacheDictionary() override;

private:
    CPatternMaskTable masks;
};

Vexo::CPtr<Vexo::IObject> CreateRecognitionRequestProcessor();

} // namespace Morphology
