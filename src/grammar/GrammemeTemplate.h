#pragma once

#include "base/StripedObject.h"
#include "grammar/GrammarModel.h"
#include "morphology/GrammarValue.h"
#include "vexo/containers/FastArray.h"

namespace Morphology {

/// The values that each category may have, as one mask per category. Used by one thread at a time.
class CGrammemeTemplate final : public IGrammemeTemplate {
public:
    /// A template that allows everything. It keeps the model alive.
    explicit CGrammemeTemplate(const CGrammarModel& model);

    void Reset() override;
    void AddGrammeme(std::u16string_view name) override;
    void Add(int category, int value) override;
    void RemoveGrammeme(std::u16string_view name) override;
    void Remove(int category, int value) override;
    bool Matches(const IGrammarValue& value) const override;
    bool HasGrammeme(std::u16string_view name) const override;
    bool Has(int category, int value) const override;

private:
    static constexpr int InlineCategories = 10;

    CStripedRef<CStripedObject> owner;
    const CGrammarModel& model;
    Vexo::CFastArray<uint32_t, InlineCategories> masks;

    void CheckGrammeme(int category, int value) const;
};

} // namespace Morphology
