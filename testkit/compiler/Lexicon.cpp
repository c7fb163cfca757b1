/*
 * Turns rows of lemma, form, grammar value and count into numbered tables. Lines of text are
 * trimmed, split and decoded first, and ready-made rows join them where a row is stored. There the
 * grammar value is resolved to an id, which yields the part of speech, which with the lemma
 * selects the lexeme that receives the form. Ids are positions in vectors that only grow, so they
 * stay valid while rows are added. The line counter must advance before a row is handled, because
 * a refusal throws with its current value.
 */
#include "testkit/compiler/Lexicon.h"

#include "grammar/PackedGrammarValue.h"
#include "vexo/UnicodeString.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace TestKit {

namespace {

using Morphology::FirstOwnCategory;
using Morphology::PartOfSpeechCategory;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::u16string_view UndefinedName = u"Undefined";
constexpr size_t RequiredFieldCount = 3;

// The result is never empty: text without a separator comes back as one piece, and "a||b" gives
// "a", "" and "b". Callers rely on this when they count pieces.
template<class TText>
std::vector<TText> Split(TText text, typename TText::value_type separator)
{
    std::vector<TText> pieces;
    for (size_t end = text.find(separator); end != TText::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

bool HasControlCharacter(std::u16string_view text)
{
    return std::ranges::any_of(text, [](char16_t letter) { return letter < u' '; });
}

std::u16string Quote(std::u16string_view text)
{
    return u'"' + std::u16string(text) + u'"';
}

} // namespace

CLexiconError::CLexiconError(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason), line(line)
{}

CLexicon::CLexicon() : categories{{u"PartOfSpeech", {}}, {u"GrammaticalType", {}}}
{
    // Must be the first grammeme registered, since InvariablePartOfSpeech promises the number 1.
    GetGrammeme(PartOfSpeechCategory, InvariableName);
}

CLexicon::CLexicon(std::initializer_list<CLexiconRow> rows) : CLexicon()
{
    for (const CLexiconRow& row : rows) {
        Add(row);
    }
}

CLexicon CLexicon::Read(std::istream& table)
{
    CLexicon lexicon;
    for (std::string text; std::getline(table, text);) {
        lexicon.AddLine(text);
    }
    // The loop ends both at the end of the table and on a failed read; only the bad bit tells them
    // apart. The line that failed was not counted, hence the + 1.
    if (table.bad()) {
        throw CLexiconError(lexicon.line + 1, "the table cannot be read");
    }
    return lexicon;
}

CLexicon CLexicon::Parse(std::string_view table)
{
    std::istringstream stream{std::string(table)};
    return Read(stream);
}

void CLexicon::Add(const CLexiconRow& row)
{
    line++;
    AddRow(row);
}

std::u16string CLexicon::GetNames(const TValue& value) const
{
    std::u16string names;
    for (size_t category = 0; category < value.size(); category++) {
        if (value[category] != 0) {
            names += names.empty() ? u"" : u" ";
            // Number 0 means that the category is absent, so grammeme n is found at n - 1.
            names += categories[category].grammemes[value[category] - 1];
        }
    }
    return names;
}

void CLexicon::AddLine(std::string_view text)
{
    if (++line == 1 && text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    // std::getline removes only the '\n' of a line that ends in "\r\n". Left in place, the '\r'
    // would become part of the last field.
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    const std::vector<std::string_view> fields = Split(text, '\t');
    if (text.empty() || (fields.size() == 1 && text.starts_with('#'))) {
        return;
    }
    if (fields.size() != RequiredFieldCount && fields.size() != RequiredFieldCount + 1) {
        Refuse(u"a row is a lemma, a form, a grammar value and perhaps a count, with tabs between them");
    }
    if (!Vexo::TryFromUtf8(text)) {
        Refuse(u"the text is not UTF-8");
    }
    uint32_t count = 0;
    if (fields.size() > RequiredFieldCount) {
        const std::string_view digits = fields.back();
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count);
        // An empty field, a sign, a space or a number above 4294967295 sets the error; "12x"
        // parses as 12 but stops before the end.
        if (error != std::errc() || end != digits.end()) {
            Refuse(Quote(Vexo::FromUtf8(digits)) + u" is not a count");
        }
    }
    AddRow({Vexo::FromUtf8(fields[0]), Vexo::FromUtf8(fields[1]), Vexo::FromUtf8(fields[2]), count});
}

void CLexicon::AddRow(const CLexiconRow& row)
{
    if (row.lemma.empty() || row.form.empty()) {
        Refuse(u"the lemma or the form is empty");
    }
    if (HasControlCharacter(row.lemma) || HasControlCharacter(row.form)) {
        Refuse(u"the lemma or the form holds a control character");
    }
    // Offsets and lengths are kept in 32 bits.
    if (texts.size() + row.form.size() > UINT32_MAX) {
        Refuse(u"the table is too large");
    }
    const int valueId = GetValueId(row.value);
    GetLexeme(row.lemma, values[valueId][PartOfSpeechCategory])
        .forms.push_back({static_cast<uint32_t>(texts.size()), static_cast<uint32_t>(row.form.size()),
                          valueId, row.count});
    // Must follow the push above, which takes the old length as the offset: "go" and then "went"
    // get the offsets 0 and 2.
    texts += row.form;
}

int CLexicon::GetValueId(std::u16string_view text)
{
    std::u16string key(text);
    if (const auto known = valueIdsByText.find(key); known != valueIdsByText.end()) {
        return known->second;
    }
    // The same pairs may have been given in another order.
    const TValue value = ParseValue(text);
    // This linear search runs only for a spelling not met before. It compares whole vectors, so it
    // needs all values to have the same length.
    const auto id = static_cast<int>(std::ranges::find(values, value) - values.begin());
    if (id == std::ssize(values)) {
        values.push_back(value);
    }
    valueIdsByText.emplace(std::move(key), id);
    return id;
}

CLexicon::TValue CLexicon::ParseValue(std::u16string_view text)
{
    TValue value;
    for (const std::u16string_view pair : Split(text, u'|')) {
        const std::vector<std::u16string_view> names = Split(pair, u'=');
        if (names.size() != 2 || names[0].empty() || names[1].empty() || pair.find(u' ') != pair.npos ||
            HasControlCharacter(pair)) {
            Refuse(Quote(pair) + u" is not of the form Category=Grammeme");
        }
        const int category = GetCategory(names[0]);
        // Has to come after GetCategory, which may just have added the category that is indexed
        // next.
        value.resize(categories.size());
        if (value[category] != 0) {
            Refuse(u"the category " + Quote(names[0]) + u" is given twice");
        }
        value[category] = static_cast<uint8_t>(GetGrammeme(category, names[1]));
    }
    if (value[PartOfSpeechCategory] == 0) {
        Refuse(u"the grammar value has no PartOfSpeech");
    }
    return value;
}

int CLexicon::GetCategory(std::u16string_view name)
{
    const auto index = std::ranges::find(categories, name, &CCategory::name) - categories.begin();
    if (index == std::ssize(categories)) {
        categories.push_back({std::u16string(name), {}});
        // Keeps older values as long as new ones. With three categories, {2, 0} becomes {2, 0, 0}.
        for (TValue& value : values) {
            value.push_back(0);
        }
    }
    return static_cast<int>(index);
}

int CLexicon::GetGrammeme(int category, std::u16string_view name)
{
    // Names are unique across categories, as GetNames and HasGrammeme use them without their
    // category.
    if (const auto known = grammemes.find(std::u16string(name)); known != grammemes.end()) {
        if (known->second.category != category) {
            Refuse(u"the grammeme " + Quote(name) + u" is used in two categories, " +
                   Quote(categories[known->second.category].name) + u" and " +
                   Quote(categories[category].name));
        }
        return known->second.number;
    }
    if (name == UndefinedName) {
        Refuse(u"the name " + Quote(name) + u" is reserved for the absence of a grammeme");
    }
    std::vector<std::u16string>& names = categories[category].grammemes;
    // A value holds each number in a byte and 0 is taken, which leaves 1 to 255 for own
    // categories. The earlier ones must fit the type field of a packed value.
    const int limit =
        category < FirstOwnCategory ? Morphology::CPackedGrammarValue::TypeFieldMask : UINT8_MAX;
    if (std::ssize(names) == limit) {
        Refuse(u"the category " + Quote(categories[category].name) + u" has too many grammemes");
    }
    names.emplace_back(name);
    const auto number = static_cast<int>(names.size());
    grammemes.emplace(name, CGrammeme{category, number});
    return number;
}

// The reference holds only until another lexeme is added, which may move the vector.
CLexicon::CLexeme& CLexicon::GetLexeme(std::u16string_view lemma, int partOfSpeech)
{
    // The rows of a lexeme mostly follow one another.
    if (!lexemes.empty() && lexemes.back().lemma == lemma && lexemes.back().partOfSpeech == partOfSpeech) {
        return lexemes.back();
    }
    // The last character of the key is always the part of speech, so different pairs cannot
    // collide. The index passed here is right only because a new lexeme is appended at once.
    const auto [entry, isNew] = lexemeIndexes.try_emplace(
        std::u16string(lemma) + static_cast<char16_t>(partOfSpeech), static_cast<int>(lexemes.size()));
    if (isNew) {
        lexemes.push_back({std::u16string(lemma), partOfSpeech, {}});
    }
    return lexemes[entry->second];
}

void CLexicon::Refuse(std::u16string_view reason) const
{
    throw CLexiconError(line, Vexo::ToUtf8(reason));
}

} // namespace TestKit
