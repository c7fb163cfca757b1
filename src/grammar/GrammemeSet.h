#pragma once

#include "base/StripedObject.h"
#include "grammar/GrammarModel.h"
#include "morphology/GrammarValue.h"
#include "vexo/containers/DynamicBitSet.h"

namespace Morphology {

/// A set of the grammemes of one language, a bit for each. A plain value that does not own the model.
///
/// Value 0 stands for all the values of a category. An index out of range is an internal error.
class CGrammemeSet {
public:
    /// The set of all grammemes.
    explicit CGrammemeSet(const CGrammarModel& model);

    const CGrammarModel& GetModel() const { return *model; }

    void SetAll();
    void Clear() { bits.DeleteAll(); }
    bool IsEmpty() const { return bits.IsEmpty(); }
    int GetHashCode() const;
    bool IsEqual(const CGrammemeSet& other) const { return bits == other.bits; }

    /// For value 0, whether the set has any value of the category.
    bool Has(int category, int value) const;
    void Add(int category, int value);
    void Remove(int category, int value);
    /// How many values of the category the set has.
    int CountValues(int category) const;

    bool ContainsGrammarValue(CPackedGrammarValue value) const;
    void AddGrammarValue(CPackedGrammarValue value);

    Vexo::CUnicodeString GetText() const;

private:
    static constexpr int InlineWords = 8;

    struct CBitRange {
        int first;
        int count;
    };

    const CGrammarModel* model;
    Vexo::CDynamicBitSet<InlineWords> bits;

    CBitRange GetBits(int category, int value) const;
    int CountSetBits(CBitRange range) const;
};

/// A set of grammemes as a host sees it. It keeps its model alive. Used by one thread at a time.
class CGrammemeSetImpl final : public IGrammemeSet {
public:
    /// The set of all grammemes.
    explicit CGrammemeSetImpl(const CGrammarModel& model) : owner(model.GetOwner()), set(model) {}

    /// The set behind an object that a host passed in. A foreign object is an internal error.
    static const CGrammemeSet& Unwrap(const IGrammemeSet& object);

    void SetAll() override { set.SetAll(); }
    void Clear() override { set.Clear(); }
    bool IsEmpty() const override { return set.IsEmpty(); }
    int GetHashCode() const override { return set.GetHashCode(); }
    bool IsEqual(const IGrammemeSet& other) const override { return set.IsEqual(Unwrap(other)); }
    bool Has(int category, int value) const override { return set.Has(category, value); }
    void Add(int category, int value) override { set.Add(category, value); }
    bool HasOnly(int category, int value) const override;
    bool HasOtherValues(int category, int value) const override;
    bool LeaveOnly(int category, int value) override;
    bool Remove(int category, int value) override;
    bool HasAllValues(int category) const override;
    bool IsCategoryEmpty(int category) const override { return !set.Has(category, 0); }
    void AddAllValues(int category) override { set.Add(category, 0); }
    void RemoveAllValues(int category) override { set.Remove(category, 0); }
    bool ContainsGrammarValue(const IGrammarValue& value) const override;
    bool SelectGrammarValue(const IGrammarValue& value) override;
    void AddGrammarValue(const IGrammarValue& value) override;
    Vexo::CUnicodeString GetText() const override { return set.GetText(); }

private:
    CStripedRef<CStripedObject> owner;
    CGrammemeSet set;
};

} // namespace Morphology
