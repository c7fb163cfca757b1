#pragma once

#include "grammar/GrammarFormat.h"
#include "grammar/GrammarModel.h"
#include "testkit/ByteWriter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TestKit {

using TNames = std::vector<std::u16string>;

/// Where a type puts the fields of its categories.
enum class TFieldPlacement {
    /// Where the values without a type have them, if all fit there; else packed.
    Common,
    /// One after the other, in the order given.
    Packed,
};

/// Collects the categories and types of a language. Used by one thread; a mistake is an internal error.
///
///     grammar.AddCategory(u"Number", {u"Singular", u"Plural"});
///     grammar.AddType(u"Noun", {u"Number"});
///     grammar.Value(u"Noun Plural");
///
/// Values without a type, such as "Plural", have every category for which there is room. Types that are laid
/// out alike share a row. Adding more never changes a value that has been handed out.
class CGrammarWriter {
public:
    CGrammarWriter();

    /// The values are numbered from 1. Answers the index of the category.
    int AddCategory(std::u16string_view name, const TNames& values);
    /// `type` is a part of speech, a grammatical type, both with a space between, or neither. A new name is
    /// added to its category; a lone new name is a part of speech. Defining a type again replaces it.
    void AddType(std::u16string_view type, const TNames& categoryNames = {},
                 TFieldPlacement placement = TFieldPlacement::Common);

    /// Unless set, it is the name itself.
    void SetDisplayName(std::u16string_view grammeme, std::u16string_view displayName);
    /// Makes the grammeme the default of its category, which otherwise has none.
    void SetDefault(std::u16string_view grammeme);
    /// Adds a record of marked values, all of one category.
    void MarkValues(const TNames& firstSet, const TNames& secondSet = {});

    /// The value with the grammemes that `text` names between spaces; the empty value for none.
    Morphology::CPackedGrammarValue Value(std::u16string_view text) const;
    std::vector<Morphology::CPackedGrammarValue> Values(const TNames& texts) const;
    int GetCategory(std::u16string_view name) const;
    const TNames& GetValueNames(int category) const { return categories[category].values; }
    Morphology::CGrammeme GetGrammeme(std::u16string_view name) const;
    std::optional<Morphology::CGrammeme> FindGrammeme(std::u16string_view name) const;

    /// The identifiers that the model gives its categories and grammemes.
    static constexpr uint32_t CategoryId(int category) { return (category + 1) * IdsPerCategory; }
    static constexpr uint32_t GrammemeId(int category, int value) { return CategoryId(category) + value; }

    TBytes Build() const;

private:
    static constexpr uint32_t IdsPerCategory = 1000;

    /// The fields of a type, by category.
    using TLayout = std::map<int, Morphology::CGrammarCategoryField>;

    struct CCategory {
        std::u16string name;
        TNames values;
        int defaultValue = 0;
    };

    std::vector<CCategory> categories;
    std::map<std::u16string, std::u16string> displayNames;
    std::vector<Morphology::CMarkedValuesRecord> markedValues;
    std::map<int, TLayout> layouts;

    int AddValue(int category, std::u16string_view name);
    TLayout Pack(const std::vector<int>& ownCategories) const;
    TLayout GetCommonLayout() const;
    std::optional<TLayout> FindLayout(int type) const;
    void WriteLayouts(CByteWriter& writer) const;
    void WriteCategories(CByteWriter& writer) const;
};

} // namespace TestKit
