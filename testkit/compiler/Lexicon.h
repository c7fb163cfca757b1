#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace TestKit {

/// One form of one word, as in `{u"cat", u"cats", u"PartOfSpeech=Noun|Number=Plural", 12}`.
struct CLexiconRow {
    std::u16string_view lemma;
    std::u16string_view form;
    /// Pairs `Category=Grammeme`, joined by bars. One of them must give the "PartOfSpeech".
    std::u16string_view value;
    /// How often the form was met in running text.
    uint32_t count = 0;
};

/// A row that cannot be understood. `what()` names its line.
class CLexiconError : public std::runtime_error {
public:
    CLexiconError(int line, const std::string& reason);

    /// Counts from 1.
    int GetLine() const { return line; }

private:
    int line;
};

/// A table of word forms, grouped into lexemes, with the grammar that its rows use. Everything is numbered in
/// the order in which it first appears. Compact enough for millions of rows; filled by one thread.
class CLexicon {
public:
    static constexpr std::u16string_view InvariableName = u"Invariable";
    /// The part of speech of user words has the same number in every lexicon.
    static constexpr int InvariablePartOfSpeech = 1;

    struct CCategory {
        std::u16string name;
        /// Grammeme i has the number i + 1.
        std::vector<std::u16string> grammemes;
    };

    /// The number of a grammeme, or 0, for each category.
    using TValue = std::vector<uint8_t>;

    struct CForm {
        uint32_t textOffset = 0;
        uint32_t textLength = 0;
        int valueId = 0;
        uint32_t count = 0;
    };

    /// The rows of one lemma and part of speech, in the order of the table.
    struct CLexeme {
        std::u16string lemma;
        int partOfSpeech = 0;
        std::vector<CForm> forms;
    };

    CLexicon();
    CLexicon(std::initializer_list<CLexiconRow> rows);

    /// Reads UTF-8 lines `lemma<TAB>form<TAB>value[<TAB>count]`, passing over those that are empty or, having
    /// no tab, start with '#'. Throws `CLexiconError`.
    static CLexicon Read(std::istream& table);
    static CLexicon Parse(std::string_view table);

    /// Copies the texts. Throws `CLexiconError`.
    void Add(const CLexiconRow& row);

    /// "PartOfSpeech" and "GrammaticalType" come first.
    const std::vector<CCategory>& GetCategories() const { return categories; }
    /// The distinct values of the rows. Each has an entry for every category.
    const std::vector<TValue>& GetValues() const { return values; }
    const std::vector<CLexeme>& GetLexemes() const { return lexemes; }
    std::u16string_view GetText(const CForm& form) const
    {
        return std::u16string_view(texts).substr(form.textOffset, form.textLength);
    }
    const std::u16string& GetPartOfSpeechName(int partOfSpeech) const
    {
        return categories.front().grammemes[partOfSpeech - 1];
    }
    bool HasGrammeme(std::u16string_view name) const { return grammemes.contains(std::u16string(name)); }
    /// The names of the value's grammemes, in the order of their categories, with spaces between them.
    std::u16string GetNames(const TValue& value) const;

private:
    struct CGrammeme {
        int category = 0;
        int number = 0;
    };

    std::vector<CCategory> categories;
    std::unordered_map<std::u16string, CGrammeme> grammemes;
    std::vector<TValue> values;
    std::unordered_map<std::u16string, int> valueIdsByText;
    std::vector<CLexeme> lexemes;
    /// The key is the lemma with the number of the part of speech appended.
    std::unordered_map<std::u16string, int> lexemeIndexes;
    std::u16string texts;
    int line = 0;

    void AddLine(std::string_view text);
    void AddRow(const CLexiconRow& row);
    int GetValueId(std::u16string_view text);
    TValue ParseValue(std::u16string_view text);
    int GetCategory(std::u16string_view name);
    int GetGrammeme(int category, std::u16string_view name);
    CLexeme& GetLexeme(std::u16string_view lemma, int partOfSpeech);
    [[noreturn]] void Refuse(std::u16string_view reason) const;
};

} // namespace TestKit
