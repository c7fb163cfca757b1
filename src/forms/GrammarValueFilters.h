// Filters that choose among the forms of a paradigm by their grammar values. Each lives on the stack of one
// enumeration and owns nothing that it points to.
#pragma once

#include "grammar/GrammarValue.h"
#include "vexo/containers/FastArray.h"

#include <optional>
#include <span>

namespace Morphology {

class CGrammemeSet;

inline constexpr int InlineGrammarValues = 4;
using CGrammarValueArray = Vexo::CFastArray<CGrammarValue, InlineGrammarValues>;

struct IGrammarValueFilter {
    /// Tests the value of a form.
    virtual bool Accepts(const CGrammarValue& value) const = 0;
    /// Tests what several forms have in common, before their endings add to it. False rules them all out.
    virtual bool AcceptsPartial(const CGrammarValue& value) const = 0;

protected:
    ~IGrammarValueFilter() = default;
};

/// No filter accepts everything.
inline bool Passes(const IGrammarValueFilter* filter, const CGrammarValue& value)
{
    return filter == nullptr || filter->Accepts(value);
}

inline bool PassesPartial(const IGrammarValueFilter* filter, const CGrammarValue& value)
{
    return filter == nullptr || filter->AcceptsPartial(value);
}

/// What `CCompositeGrammarValueFilter` asks of a value. A member left as it is asks nothing.
struct CGrammarValueConditions {
    /// Made before any test.
    CGrammarChangeList changes{};
    /// The value must not contradict this one, which is then merged into it for the next filter.
    CPackedGrammarValue compatibleValue{};
    /// A bit for each category in which the value must equal `agreementValue`.
    uint64_t agreementCategories = 0;
    CPackedGrammarValue agreementValue{};
    /// The value must say all that one of these says.
    std::optional<CGrammarValueList> allowedValues{};
    /// Whether the next filter sees defaults in place of marked values.
    bool replacesMarkedValues = false;
    const IGrammarValueFilter* next = nullptr;
};

/// Tests a value as a composite rule tests a part.
class CCompositeGrammarValueFilter final : public IGrammarValueFilter {
public:
    explicit CCompositeGrammarValueFilter(const CGrammarValueConditions& conditions) : conditions(conditions)
    {}

    bool Accepts(const CGrammarValue& value) const override;
    bool AcceptsPartial(const CGrammarValue& value) const override;

private:
    enum class TOpenCategory { MustAgree, Passes };

    CGrammarValueConditions conditions;

    bool Agrees(const CGrammarValue& value, TOpenCategory openCategory) const;
    bool MayBeAllowed(const CGrammarValue& value) const;
    CGrammarValue PrepareForNext(CGrammarValue value) const;
};

/// Accepts the values that say all that the required value says.
class CRequiredGrammarValueFilter final : public IGrammarValueFilter {
public:
    explicit CRequiredGrammarValueFilter(CPackedGrammarValue required,
                                         const IGrammarValueFilter* next = nullptr)
        : required(required), next(next)
    {}

    bool Accepts(const CGrammarValue& value) const override;
    bool AcceptsPartial(const CGrammarValue& value) const override;

private:
    CPackedGrammarValue required;
    const IGrammarValueFilter* next;
};

/// Accepts one value.
class CExactGrammarValueFilter final : public IGrammarValueFilter {
public:
    explicit CExactGrammarValueFilter(const CGrammarValue& wanted) : wanted(wanted) {}

    bool Accepts(const CGrammarValue& value) const override { return value == wanted; }
    bool AcceptsPartial(const CGrammarValue& value) const override;

private:
    CGrammarValue wanted;
};

/// Accepts the values that have no grammeme outside a set.
class CGrammemeSetFilter final : public IGrammarValueFilter {
public:
    explicit CGrammemeSetFilter(const CGrammemeSet& grammemes) : grammemes(grammemes) {}

    bool Accepts(const CGrammarValue& value) const override;
    bool AcceptsPartial(const CGrammarValue& value) const override { return Accepts(value); }

private:
    const CGrammemeSet& grammemes;
};

/// Accepts the values that say all that one of several patterns says; with no patterns, nothing.
class CPrimaryValueAugmentFilter final : public IGrammarValueFilter {
public:
    explicit CPrimaryValueAugmentFilter(std::span<const CGrammarValue> patterns) : patterns(patterns) {}

    bool Accepts(const CGrammarValue& value) const override;
    bool AcceptsPartial(const CGrammarValue& value) const override;

private:
    std::span<const CGrammarValue> patterns;
};

} // namespace Morphology
