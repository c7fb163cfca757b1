// What the composite rules make of two known words, modelled from what the rules say. It sees the words only
// through the public interface, and the rules as the test kit writes them.
#pragma once

#include "morphology/Form.h"
#include "morphology/GrammarValue.h"
#include "testkit/model/ModelSpecs.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Morphology::CompoundOracle {

/// A reading: the grammeme of each category that has one, by category name.
using TValue = std::map<std::string, std::string>;

/// The three ways of joining two words, which ask slightly different things of them.
enum class TPath {
    /// The analysis of a word by its stems.
    Stems,
    /// Two forms that a host gives.
    GivenForms,
    /// The analysis of a word by the forms of its beginnings.
    Beginnings,
};

/// What a dictionary says of a lemma beyond its paradigm.
struct CStemFlags {
    bool canBeLeftPart = true;
    bool canBeRightPart = true;
    bool needsLinkingLetter = false;
};

/// The names of the grammar, as the test builds it.
struct CGrammar {
    /// The category of each grammeme and part of speech.
    std::map<std::string, std::string> categoryOf;
    std::set<std::string> categories;
    /// A grammeme with the first mark does not end a word; one with the second does not begin it.
    std::set<std::string> firstMarked;
    std::set<std::string> secondMarked;
    /// The parts of speech, which a list without values names.
    std::vector<std::string> partsOfSpeech;
    std::string partOfSpeechCategory;

    TValue Parse(const std::u16string& names) const
    {
        TValue value;
        const std::string text = ToText(names);
        for (size_t begin = 0; begin < text.size();) {
            size_t end = text.find(' ', begin);
            end = end == std::string::npos ? text.size() : end;
            const std::string name = text.substr(begin, end - begin);
            value[categoryOf.at(name)] = name;
            begin = end + 1;
        }
        return value;
    }
    std::vector<TValue> ParseList(const TestKit::TNames& names) const
    {
        std::vector<TValue> values;
        if (names.empty()) {
            values.emplace_back();
            for (const std::string& partOfSpeech : partsOfSpeech) {
                values.push_back({{partOfSpeechCategory, partOfSpeech}});
            }
        }
        for (const std::u16string& name : names) {
            values.push_back(Parse(name));
        }
        return values;
    }
    /// The names of a test are ASCII.
    static std::string ToText(const std::u16string& text) { return {text.begin(), text.end()}; }
};

/// A part as the public interface shows it, with what the dictionary says of its lemma.
struct CPart {
    std::string text;
    TCaseMode caseMode = TCaseMode::Lower;
    std::vector<TValue> values;
    CStemFlags stem;
};

inline std::string ToText(const TValue& value)
{
    std::string text;
    for (const auto& [category, name] : value) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

inline std::string ToText(const std::vector<TValue>& values)
{
    std::set<std::string> texts;
    for (const TValue& value : values) {
        texts.insert(ToText(value));
    }
    std::string text;
    for (const std::string& one : texts) {
        text += "{" + one + "}";
    }
    return text;
}

/// "a{Singular Noun} /0 bs{Plural Noun} = {Plural Noun}": the readings in the order of their categories'
/// names.
inline std::string Reading(const CPart& left, int ruleIndex, const CPart& right,
                           const std::vector<TValue>& whole)
{
    return left.text + ToText(left.values) + " /" + std::to_string(ruleIndex) + " " + right.text +
           ToText(right.values) + " = " + ToText(whole);
}

/// One composite rule, and what it makes of two parts.
class CRule {
public:
    CRule(const CGrammar& grammar, const TestKit::CCompositeRuleSpec& written)
        : grammar(grammar),
          written(written),
          leftValues(grammar.ParseList(written.left.values)),
          rightValues(grammar.ParseList(written.right.values)),
          value(grammar.Parse(written.value))
    {}

    /// The parts as the compound shows them, joined across the letter (0 for none), or nothing. In a word a
    /// linking letter may stand after the left part and before the right one, whether it joins them or not.
    std::optional<std::pair<CPart, CPart>> Join(TPath path, CPart left, CPart right, char16_t letter,
                                                std::pair<bool, bool> linksAround,
                                                std::vector<TValue>& whole) const
    {
        if (letter != written.linkingLetter ||
            !FitsPlace(path, left, TCompoundSide::Left, letter != 0 || linksAround.first) ||
            !FitsPlace(path, right, TCompoundSide::Right, letter != 0 || linksAround.second)) {
            return std::nullopt;
        }
        if (path == TPath::Beginnings) {
            // The part stands for the readings that fit its side and its edge of the word.
            left.values = FittingValues(left, TCompoundSide::Left);
            right.values = FittingValues(right, TCompoundSide::Right);
        } else if (!HasFittingValue(path, left, TCompoundSide::Left) ||
                   !HasFittingValue(path, right, TCompoundSide::Right)) {
            return std::nullopt;
        }
        if (left.values.empty() || right.values.empty() || !FitVariants(left, TCompoundSide::Left) ||
            !FitVariants(right, TCompoundSide::Right)) {
            return std::nullopt;
        }
        whole = JoinValues(left, right);
        if (whole.empty()) {
            return std::nullopt;
        }
        return std::pair{left, right};
    }

    /// Whether the stems' analysis leaves the compound out: none of the head's readings lacks a mark.
    bool HasOnlyMarkedHead(const CPart& left, const CPart& right) const
    {
        if (written.head == TCompoundHead::None) {
            return IsMarked(value);
        }
        const bool isLeft = written.head == TCompoundHead::Left;
        return std::ranges::all_of(isLeft ? left.values : right.values, [&](const TValue& headValue) {
            return !Matches(headValue, isLeft ? leftValues : rightValues) || IsMarked(Changed(headValue));
        });
    }

    bool IsMarked(const TValue& one) const
    {
        return std::ranges::any_of(one, [&](const auto& entry) {
            return grammar.firstMarked.contains(entry.second) || grammar.secondMarked.contains(entry.second);
        });
    }

private:
    const CGrammar& grammar;
    TestKit::CCompositeRuleSpec written;
    std::vector<TValue> leftValues;
    std::vector<TValue> rightValues;
    TValue value;

    const TestKit::CCompoundPartSpec& Side(TCompoundSide side) const
    {
        return side == TCompoundSide::Left ? written.left : written.right;
    }
    const std::vector<TValue>& SideValues(TCompoundSide side) const
    {
        return side == TCompoundSide::Left ? leftValues : rightValues;
    }
    bool IsHead(TCompoundSide side) const
    {
        return written.head == (side == TCompoundSide::Left ? TCompoundHead::Left : TCompoundHead::Right);
    }

    /// A pattern says less than, or as much as, the value.
    static bool Matches(const TValue& one, const std::vector<TValue>& patterns)
    {
        return std::ranges::any_of(patterns, [&](const TValue& pattern) {
            return std::ranges::all_of(pattern, [&](const auto& entry) {
                const auto found = one.find(entry.first);
                return found != one.end() && found->second == entry.second;
            });
        });
    }
    static bool AreCompatible(const TValue& one, const TValue& other)
    {
        return std::ranges::all_of(other, [&](const auto& entry) {
            const auto found = one.find(entry.first);
            return found == one.end() || found->second == entry.second;
        });
    }
    /// The first mark keeps a reading from the end of the word, the second from its start.
    bool IsBarred(const TValue& one, TCompoundSide side) const
    {
        const auto& barring = side == TCompoundSide::Left ? grammar.secondMarked : grammar.firstMarked;
        return std::ranges::any_of(one, [&](const auto& entry) { return barring.contains(entry.second); });
    }

    /// What a part must be, whatever its readings.
    bool FitsPlace(TPath path, const CPart& part, TCompoundSide side, bool hasLink) const
    {
        const TestKit::CCompoundPartSpec& sideSpec = Side(side);
        if (sideSpec.caseClass.has_value() && *sideSpec.caseClass != part.caseMode) {
            return false;
        }
        const auto& partOfSpeech = grammar.partOfSpeechCategory;
        const std::string own = part.values.empty() ? "" : part.values.front().at(partOfSpeech);
        const bool fitsPartOfSpeech = std::ranges::any_of(SideValues(side), [&](const TValue& listed) {
            return listed.contains(partOfSpeech) ? listed.at(partOfSpeech) == own : path != TPath::Stems;
        });
        if (!fitsPartOfSpeech) {
            return false;
        }
        if (path != TPath::GivenForms &&
            !(side == TCompoundSide::Left ? part.stem.canBeLeftPart : part.stem.canBeRightPart)) {
            return false;
        }
        // In the stems' analysis a letter next to the part that belongs to the other one will also do.
        if (!part.stem.needsLinkingLetter) {
            return true;
        }
        return path == TPath::Stems ? hasLink : written.linkingLetter != 0;
    }

    /// The readings that a rule's side takes at its edge of the word.
    std::vector<TValue> FittingValues(const CPart& part, TCompoundSide side) const
    {
        std::vector<TValue> fitting;
        for (const TValue& one : part.values) {
            if (!IsBarred(one, side) && Matches(one, SideValues(side)) &&
                (!IsHead(side) || AreCompatible(one, value))) {
                fitting.push_back(one);
            }
        }
        return fitting;
    }

    bool HasFittingValue(TPath path, const CPart& part, TCompoundSide side) const
    {
        return std::ranges::any_of(part.values, [&](const TValue& one) {
            return Matches(one, SideValues(side)) && (path != TPath::Stems || !IsBarred(one, side)) &&
                   (path == TPath::Stems || !IsHead(side) || AreCompatible(one, value));
        });
    }

    /// A part of several readings keeps those that its side takes; a part of one keeps it.
    bool FitVariants(CPart& part, TCompoundSide side) const
    {
        if (part.values.size() < 2) {
            return true;
        }
        part.values = FittingValues(part, side);
        return !part.values.empty();
    }

    TValue Changed(TValue one) const
    {
        for (const std::u16string& change : written.changes) {
            const std::string name = CGrammar::ToText(change);
            if (grammar.categories.contains(name)) {
                one.erase(name);
            } else {
                one[grammar.categoryOf.at(name)] = name;
            }
        }
        return one;
    }

    bool Agree(const TValue& one, const TValue& other) const
    {
        return std::ranges::all_of(written.agreement, [&](const std::u16string& category) {
            const std::string name = CGrammar::ToText(category);
            const auto first = one.find(name);
            const auto second = other.find(name);
            return (first == one.end() ? "" : first->second) == (second == other.end() ? "" : second->second);
        });
    }

    std::vector<TValue> JoinValues(const CPart& left, const CPart& right) const
    {
        const bool isLeftOuter = written.head == TCompoundHead::Left;
        const CPart& outer = isLeftOuter ? left : right;
        const CPart& inner = isLeftOuter ? right : left;
        const auto outerSide = isLeftOuter ? TCompoundSide::Left : TCompoundSide::Right;
        const auto innerSide = isLeftOuter ? TCompoundSide::Right : TCompoundSide::Left;
        std::vector<TValue> whole;
        for (const TValue& outerValue : outer.values) {
            if (!Matches(outerValue, SideValues(outerSide))) {
                continue;
            }
            const TValue base = written.head == TCompoundHead::None ? value : Changed(outerValue);
            for (const TValue& innerValue : inner.values) {
                if (Matches(innerValue, SideValues(innerSide)) && Agree(outerValue, innerValue)) {
                    whole.push_back(base);
                }
            }
        }
        return whole;
    }
};

} // namespace Morphology::CompoundOracle
