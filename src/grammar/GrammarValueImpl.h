#pragma once

#include "base/StripedObject.h"
#include "grammar/GrammarValue.h"
#include "morphology/GrammarValue.h"

namespace Morphology {

/// A grammar value as a host sees it. It keeps its model alive. Used by one thread at a time.
class CGrammarValueImpl final : public IGrammarValue {
public:
    explicit CGrammarValueImpl(const CGrammarValue& value)
        : owner(value.HasModel() ? value.GetModel().GetOwner() : nullptr), value(value)
    {}
    CGrammarValueImpl(const CGrammarModel& model, CPackedGrammarValue packed)
        : owner(model.GetOwner()), value(model, packed)
    {}

    const CGrammarValue& GetGrammarValue() const { return value; }
    /// The value behind an object that a host passed in. A foreign object is an internal error.
    static const CGrammarValue& Unwrap(const IGrammarValue& object);

    Vexo::CUnicodeString GetText() const override;
    int GetCategoriesCount() const override;
    Vexo::CUnicodeString GetValueName(int category) const override;
    Vexo::CUnicodeString GetValueDisplayName(int category) const override;
    Vexo::CUnicodeString GetCategoryName(int category) const override;
    bool IsCategoryApplicable(int category) const override;
    void GetValues(Vexo::CArray<int>& values) const override;
    int GetValue(int category) const override;
    void SetValue(int category, int index) override;
    int Compare(const IGrammarValue& other) const override;
    bool IsCompatible(const IGrammarValue& other) const override;
    int GetHashCode() const override;

private:
    CStripedRef<CStripedObject> owner;
    CGrammarValue value;

    void CheckCategory(int category) const;
    int GetNamedValue(int category) const;
};

} // namespace Morphology
