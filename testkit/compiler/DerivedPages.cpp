#include "testkit/compiler/DerivedPages.h"

#include "testkit/compiler/PageLayout.h"
#include "ulmar/Languages.h"
#include "vexo/io/text/CodePage.h"

#include <algorithm>
#include <set>

namespace TestKit {

using namespace Morphology;

namespace {

using TValue = CLexicon::TValue;
using TClasses = std::vector<CWordClass*>;

/// A template has a signed 16-bit length, and the V-paradigms are found by 16-bit offsets.
constexpr size_t MaxTemplateBytes = INT16_MAX;
/// Leaves room for those that `extendModel` adds.
constexpr size_t MaxVParadigmBytes = 60000;

/// The cells of a page, each with the id of the first row value that falls into it.
using TCells = std::map<TValue, int>;

void AddCell(TCells& cells, const TValue& cell, int valueId)
{
    int& first = cells.emplace(cell, valueId).first->second;
    first = std::min(first, valueId);
}

void AddCells(TCells& cells, const TCells& more)
{
    for (const auto& [cell, valueId] : more) {
        AddCell(cells, cell, valueId);
    }
}

/// The classes of one part of speech, and the categories that tell its words apart rather than their forms.
class CPartOfSpeech {
public:
    CPartOfSpeech(const CLexicon& lexicon, TClasses ownClasses)
        : lexicon(lexicon), classes(std::move(ownClasses)), balance(lexicon.GetCategories().size())
    {
        for (const CWordClass* wordClass : classes) {
            const TValue fixed = FindLexemeValue(lexicon, wordClass->pattern);
            for (size_t category = 0; category < fixed.size(); category++) {
                if (HasCategory(*wordClass, category)) {
                    balance[category] += std::ssize(wordClass->lexemes) * (fixed[category] != 0 ? 1 : -1);
                }
            }
        }
    }

    const TClasses& GetClasses() const { return classes; }

    /// The part of speech, and such grammemes as the gender of a noun; not the number of one without a
    /// plural.
    TValue GetInherentValue(const CWordClass& wordClass) const
    {
        TValue value = FindLexemeValue(lexicon, wordClass.pattern);
        std::ranges::transform(value, balance, value.begin(), [](uint8_t grammeme, int64_t lead) {
            return lead > 0 ? grammeme : uint8_t{0};
        });
        return value;
    }

    TCells GetCells(const CWordClass& wordClass) const
    {
        const TValue inherent = GetInherentValue(wordClass);
        TCells cells;
        for (const CBranch& branch : wordClass.pattern.branches) {
            for (const CCell& cell : branch.cells) {
                AddCell(cells, RemoveLexemeValue(lexicon.GetValues()[cell.valueId], inherent), cell.valueId);
            }
        }
        return cells;
    }

private:
    const CLexicon& lexicon;
    TClasses classes;
    /// For each category, how many more lexemes keep one of its grammemes than change it.
    std::vector<int64_t> balance;

    bool HasCategory(const CWordClass& wordClass, size_t category) const
    {
        return std::ranges::any_of(wordClass.pattern.branches, [&](const CBranch& branch) {
            return std::ranges::any_of(branch.cells, [&](const CCell& cell) {
                return lexicon.GetValues()[cell.valueId][category] != 0;
            });
        });
    }
};

/// Adds each distinct page once, for as long as the model has room.
class CPageWriter {
public:
    CPageWriter(CModelWriter& model, const CLexicon& lexicon) : model(model), lexicon(lexicon) {}

    /// The page of all the words of a part of speech that get no other.
    void AddGeneralPage(const TCells& cells) { Add(cells, CVParadigmRecord::AnyInflexionKey); }

    /// The inflexion key that leads to the page; nothing when there is no room for it.
    std::optional<int32_t> AddPage(const TCells& cells)
    {
        return Add(cells, static_cast<int32_t>(keys.size()) + 1);
    }

private:
    CModelWriter& model;
    const CLexicon& lexicon;
    std::map<std::set<TValue>, std::optional<int32_t>> keys;
    size_t usedBytes = 0;

    std::optional<int32_t> Add(const TCells& cells, int32_t key)
    {
        std::vector<TValue> ordered;
        for (const auto& [cell, valueId] : cells) {
            ordered.push_back(cell);
        }
        const auto [entry, isNew] = keys.try_emplace({ordered.begin(), ordered.end()});
        const size_t bytes = sizeof(CVParadigmRecord) + cells.size() * sizeof(CPackedGrammarValue);
        if (!isNew || usedBytes + bytes > MaxVParadigmBytes) {
            return entry->second;
        }
        std::ranges::stable_sort(ordered, {}, [&cells](const TValue& cell) { return cells.at(cell); });
        CVParadigmSpec recipe = LayOutPage(lexicon, ordered);
        if (std::max(Vexo::ToUtf8(recipe.page).size(), Vexo::ToUtf8(recipe.shortPage.value_or(u"")).size()) <=
            MaxTemplateBytes) {
            recipe.inflexionKey = key;
            model.AddVParadigm(recipe);
            usedBytes += bytes;
            entry->second = key == CVParadigmRecord::AnyInflexionKey ? CWordClass::NoPageKey : key;
        }
        return entry->second;
    }
};

void AddGeneralPage(CPageWriter& pages, const CPartOfSpeech& partOfSpeech)
{
    TCells cells;
    for (const CWordClass* wordClass : partOfSpeech.GetClasses()) {
        AddCells(cells, partOfSpeech.GetCells(*wordClass));
    }
    pages.AddGeneralPage(cells);
}

/// Guessed classes that no question tells apart share a page, so that the builder can show them in one table.
void AddOwnPages(CPageWriter& pages, const CPartOfSpeech& partOfSpeech)
{
    std::map<TValue, TCells> sharedCells;
    for (const CWordClass* wordClass : partOfSpeech.GetClasses()) {
        if (wordClass->isGuessed) {
            AddCells(sharedCells[partOfSpeech.GetInherentValue(*wordClass)],
                     partOfSpeech.GetCells(*wordClass));
        }
    }
    for (CWordClass* wordClass : partOfSpeech.GetClasses()) {
        std::optional<int32_t> key;
        if (wordClass->isGuessed) {
            key = pages.AddPage(sharedCells.at(partOfSpeech.GetInherentValue(*wordClass)));
        }
        if (!key.has_value()) {
            key = pages.AddPage(partOfSpeech.GetCells(*wordClass));
        }
        wordClass->pageKey = key.value_or(CWordClass::NoPageKey);
    }
}

/// Texts that the code page of the language cannot hold leave the question out.
void AddQuestion(CModelWriter& model, const std::u16string& partOfSpeech, const CLexicon::CCategory& category,
                 const std::set<uint8_t>& grammemes)
{
    Vexo::CCodePageConverter converter(
        Ulmar::Languages::GetCodePage(model.GetLanguage(), Ulmar::TCodePageType::Fallback));
    bool isEncoded = true;
    const auto encode = [&](std::u16string_view text) {
        const std::optional<std::string> bytes = converter.Encode(text);
        isEncoded = isEncoded && bytes.has_value();
        return bytes.value_or("");
    };
    CQuestionSpec question{.label = encode(category.name), .value = partOfSpeech};
    for (const uint8_t grammeme : grammemes) {
        if (grammeme != 0) {
            const std::u16string& name = category.grammemes[grammeme - 1];
            question.answers.push_back({encode(name), Vexo::Concat({partOfSpeech, u" ", name})});
        }
    }
    // An answer without a value fits every word, so it must come last.
    if (grammemes.contains(0)) {
        question.answers.push_back(
            {question.answers.size() == 1 ? "Not " + question.answers.front().text : "None of these"});
    }
    if (isEncoded) {
        model.AddQuestion(question);
    }
}

void AddQuestions(CModelWriter& model, const CLexicon& lexicon, const CPartOfSpeech& partOfSpeech)
{
    std::vector<std::set<uint8_t>> grammemes(lexicon.GetCategories().size());
    for (const CWordClass* wordClass : partOfSpeech.GetClasses()) {
        const TValue value = partOfSpeech.GetInherentValue(*wordClass);
        for (size_t category = 0; category < value.size() && wordClass->isGuessed; category++) {
            grammemes[category].insert(value[category]);
        }
    }
    const auto& name = lexicon.GetPartOfSpeechName(partOfSpeech.GetClasses().front()->GetPartOfSpeech());
    for (size_t category = 0; category < grammemes.size(); category++) {
        if (grammemes[category].size() > 1) {
            AddQuestion(model, name, lexicon.GetCategories()[category], grammemes[category]);
        }
    }
}

} // namespace

void AddPagesAndQuestions(CModelWriter& model, const CLexicon& lexicon, std::span<CWordClass> classes)
{
    std::map<int, TClasses> classesByPartOfSpeech;
    for (CWordClass& wordClass : classes) {
        classesByPartOfSpeech[wordClass.GetPartOfSpeech()].push_back(&wordClass);
    }
    CPageWriter pages(model, lexicon);
    if (!classesByPartOfSpeech.contains(CLexicon::InvariablePartOfSpeech)) {
        // The words of a user dictionary are invariable even if no word of the table is.
        TValue invariable(lexicon.GetCategories().size());
        invariable[PartOfSpeechCategory] = CLexicon::InvariablePartOfSpeech;
        pages.AddGeneralPage({{invariable, 0}});
    }
    std::vector<CPartOfSpeech> partsOfSpeech;
    for (auto& [number, ownClasses] : classesByPartOfSpeech) {
        AddGeneralPage(pages, partsOfSpeech.emplace_back(lexicon, std::move(ownClasses)));
    }
    for (const CPartOfSpeech& partOfSpeech : partsOfSpeech) {
        AddOwnPages(pages, partOfSpeech);
        AddQuestions(model, lexicon, partOfSpeech);
    }
}

} // namespace TestKit
