#pragma once

#include "model/LanguageModel.h"
#include "testkit/model/ModelWriter.h"

namespace TestKit {

/// A language model together with the bytes that it reads. Immutable.
class CBuiltModel {
public:
    explicit CBuiltModel(TBytes blob) : blob(std::move(blob)), model(this->blob) {}
    explicit CBuiltModel(const CModelWriter& writer) : CBuiltModel(writer.Build()) {}

    const Morphology::CMorphologicalLanguageModel& operator*() const { return model; }
    const Morphology::CMorphologicalLanguageModel* operator->() const { return &model; }

private:
    TBytes blob;
    Morphology::CMorphologicalLanguageModel model;
};

} // namespace TestKit
