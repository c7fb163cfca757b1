// Grammar values, and the sets and templates that select among them.
//
// A language has categories, numbered from 0: the part of speech, the grammatical type, then its own, such
// as case and number. The values of a category, its grammemes, are numbered from 1; 0 stands for no value.
// The language processor lists both and creates the objects below.
//
// Like forms, these objects keep their language's data alive, so they may outlive its processor. They have
// no locks, so use each from one thread at a time. A category or value out of range, or an argument that is
// not an object of this library, raises `Vexo::CInternalError`. Objects of two languages don't mix: one that
// is given an object of another language reads it by its own categories, so that its answer means nothing,
// or raises an internal error. The same holds for the values and sets given to lexemes and processors.
#pragma once

#include "morphology/Api.h"
#include "vexo/Object.h"
#include "vexo/UnicodeString.h"
#include "vexo/containers/Array.h"

#include <string_view>

namespace Morphology {

/// What a word form is: a part of speech, a grammatical type, and a value for each category of that type.
class MORPHOLOGY_API IGrammarValue : public virtual Vexo::IObject {
public:
    /// The display names of the values, between commas.
    virtual Vexo::CUnicodeString GetText() const = 0;
    /// The number of categories of the language.
    virtual int GetCategoriesCount() const = 0;
    /// Both are empty when the category has no value.
    virtual Vexo::CUnicodeString GetValueName(int category) const = 0;
    virtual Vexo::CUnicodeString GetValueDisplayName(int category) const = 0;
    virtual Vexo::CUnicodeString GetCategoryName(int category) const = 0;
    /// Whether values of this part of speech and grammatical type have the category.
    virtual bool IsCategoryApplicable(int category) const = 0;
    /// Replaces the content of `values` by the value of every category.
    virtual void GetValues(Vexo::CArray<int>& values) const = 0;
    /// 0 when the category has no value or does not apply.
    virtual int GetValue(int category) const = 0;
    /// Does nothing when the category does not apply. Setting the part of speech or the grammatical type does
    /// not carry the other values over to the new type; create a value of that type instead.
    virtual void SetValue(int category, int value) = 0;
    /// -1, 0 or 1: a fixed order in which only equal values tie.
    virtual int Compare(const IGrammarValue& other) const = 0;
    /// Whether no category has different values in the two.
    virtual bool IsCompatible(const IGrammarValue& other) const = 0;
    virtual int GetHashCode() const = 0;
};

/// A set of grammemes of one language. A new set holds them all.
class MORPHOLOGY_API IGrammemeSet : public virtual Vexo::IObject {
public:
    virtual void SetAll() = 0;
    virtual void Clear() = 0;
    virtual bool IsEmpty() const = 0;
    virtual int GetHashCode() const = 0;
    virtual bool IsEqual(const IGrammemeSet& other) const = 0;

    /// Value 0 asks for any value of the category.
    virtual bool Has(int category, int value) const = 0;
    /// Value 0 adds every value of the category.
    virtual void Add(int category, int value) = 0;
    /// Whether the value, which must not be 0, is present and alone in its category.
    virtual bool HasOnly(int category, int value) const = 0;
    /// Whether the value, which must not be 0, is present together with another of its category.
    virtual bool HasOtherValues(int category, int value) const = 0;
    /// Removes the other values of the category; for value 0, adds them all. False, and no change, unless
    /// `Has(category, value)`.
    virtual bool LeaveOnly(int category, int value) = 0;
    /// Returns whether the category is now empty. Value 0 removes every value and returns false.
    virtual bool Remove(int category, int value) = 0;

    virtual bool HasAllValues(int category) const = 0;
    virtual bool IsCategoryEmpty(int category) const = 0;
    virtual void AddAllValues(int category) = 0;
    virtual void RemoveAllValues(int category) = 0;

    /// Whether every grammeme of the value is present.
    virtual bool ContainsGrammarValue(const IGrammarValue& value) const = 0;
    /// Leaves exactly the grammemes of the value. False, and no change, unless the set contains it.
    virtual bool SelectGrammarValue(const IGrammarValue& value) = 0;
    virtual void AddGrammarValue(const IGrammarValue& value) = 0;

    /// A line per category, such as "Number: { Singular Plural }", between brackets.
    virtual Vexo::CUnicodeString GetText() const = 0;
};

/// For each category, either "any value or none", as in a new template, or a choice among its first 32
/// values.
///
/// An unknown name raises the check error `ERR_LC_BAD_VALUE_OF_CATEGORY`.
class MORPHOLOGY_API IGrammemeTemplate : public virtual Vexo::IObject {
public:
    /// Allows everything again.
    virtual void Reset() = 0;
    virtual void AddGrammeme(std::u16string_view name) = 0;
    /// The first value added to a category that allows anything becomes its only one. Value 0 allows
    /// anything.
    virtual void Add(int category, int value) = 0;
    virtual void RemoveGrammeme(std::u16string_view name) = 0;
    /// Value 0 leaves the category allowing nothing at all.
    virtual void Remove(int category, int value) = 0;
    /// Whether the template allows what the value has in every category.
    virtual bool Matches(const IGrammarValue& value) const = 0;
    virtual bool HasGrammeme(std::u16string_view name) const = 0;
    /// Value 0 asks whether the category allows anything.
    virtual bool Has(int category, int value) const = 0;
};

} // namespace Morphology
