// The export of every form of the installed dictionaries.
#include "model/LanguageModel.h"
#include "userdict/export/DictionaryExport.h"
#include "userdict/export/StemWords.h"
#include "vexo/containers/HashTable.h"
#include "vexo/io/text/TextFile.h"

namespace Morphology {

namespace {

/// The text of each category, between semicolons.
template<class TGetText>
Vexo::CUnicodeString JoinCategories(std::span<const int> categories, TGetText getText)
{
    // An empty name keeps its place, as in "noun;;plural", so the texts stay in step with the
    // header line. No categories give an empty text.
    Vexo::CUnicodeString text;
    for (size_t i = 0; i < categories.size(); i++) {
        if (i > 0) {
            text += u';';
        }
        text += getText(categories[i]);
    }
    return text;
}

// Writes one lexeme per call in the layout of the mode. It keeps a reference to the file and a
// span of the categories, so both must outlive it. Repeats are dropped within a lexeme, not
// between lexemes or dictionaries.
class CAllFormsWriter {
public:
    CAllFormsWriter(Vexo::CTextFile& file, TAllFormsMode mode, std::span<const int> categories,
                    TAnalysisFlags flags)
        : file(file), mode(mode), categories(categories), flags(flags)
    {}

    void WriteLexeme(const CDictionaryLexeme& lexeme)
    {
        switch (mode) {
        case TAllFormsMode::Lemmas:
            file.WriteTextLine(lexeme.GetLemmaText(TCaseType::Lower));
            break;
        case TAllFormsMode::Forms:
            file.WriteTextLine(JoinForms(lexeme, u'\t'));
            break;
        case TAllFormsMode::FormsWithGrammar:
            // The forms stand on lines of their own, and the blank line after them marks the end
            // of the lexeme.
            file.WriteTextLine(JoinForms(lexeme, u'\n'));
            file.WriteTextLine({});
            break;
        }
    }

private:
    Vexo::CTextFile& file;
    const TAllFormsMode mode;
    const std::span<const int> categories;
    const TAnalysisFlags flags;

    /// The lemma, then the other forms in the order of the paradigm; no description twice.
    Vexo::CUnicodeString JoinForms(const CDictionaryLexeme& lexeme, char16_t separator) const
    {
        // The lemma goes in first and into the table, so it is not repeated when the loop comes to
        // it. It is written even if its value is marked, as the test below covers just the forms
        // of the loop.
        Vexo::CUnicodeString text = Describe(*lexeme.CreateLemmaForm());
        Vexo::CHashTable<Vexo::CUnicodeString> written;
        written.Add(text);
        for (const auto& form : lexeme.CollectForms(nullptr)) {
            if (form->HasMarkedValue(0) && !flags.Has(TAnalysisFlag::AllowMarkedValues)) {
                continue;
            }
            const Vexo::CUnicodeString description = Describe(*form);
            // Two forms with one spelling give one entry in Forms mode. With grammar, both stay if
            // the chosen categories tell them apart.
            if (written.Add(description)) {
                text += separator;
                text += description;
            }
        }
        return text;
    }

    Vexo::CUnicodeString Describe(const CInternalForm& form) const
    {
        if (mode != TAllFormsMode::FormsWithGrammar) {
            return form.GetText();
        }
        // The grammar is that of the first variant; others are not written.
        const CGrammarValue& value = form.GetVariant(0).value;
        const auto getName = [&](int category) { return value.GetValueName(category); };
        return Vexo::Concat({form.GetText(), u"\t", JoinCategories(categories, getName)});
    }
};

Vexo::CUnicodeString BuildHeaderLine(const CGrammarModel& grammar, std::span<const int> categories)
{
    const auto getName = [&](int category) { return grammar.GetCategoryName(category); };
    return Vexo::Concat({u"Lexeme\t", JoinCategories(categories, getName)});
}

} // namespace

void ExportAllFormsToFile(const CLanguageData& data, std::u16string_view path, TAllFormsMode mode,
                          std::span<const int> categories, TAnalysisFlags flags)
{
    // The model and the mode are checked before the file is opened, so a failure in either leaves
    // the path untouched.
    const CGrammarModel& grammar = GetRequiredModel(data).GetGrammarModel();
    Vexo::Assert(mode <= TAllFormsMode::FormsWithGrammar);
    Vexo::CTextFile file(path, Vexo::TTextFileMode::Write, Vexo::Utf16CodePage);
    if (mode == TAllFormsMode::FormsWithGrammar) {
        file.WriteTextLine(BuildHeaderLine(grammar, categories));
        file.WriteTextLine({});
    }
    CAllFormsWriter writer(file, mode, categories, flags);
    for (const CStemDictionary* const dictionary : GetInstalledDictionaries(data)) {
        ForEachStem(*dictionary, [&](const CStem& stem) {
            // A lexeme can have several stems, and those that give no lexeme here are passed over.
            if (const auto lexeme = MakeLexemeOfLemmaStem(stem, data)) {
                writer.WriteLexeme(*lexeme);
            }
        });
    }
    file.Close();
}

} // namespace Morphology
