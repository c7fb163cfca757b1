// verify-language: checks a language-data file against the table that it was made from. It reads the table
// itself, so that it shares no mistake with the compiler.
#include "Host.h"

#include <algorithm>
#include <iostream>
#include <map>

using namespace Morphology;

namespace {

/// The compiler may leave out the rare lexeme that the format cannot hold.
constexpr double LeastShareOfRowsHeld = 0.999;
// Limits what is printed, not what is counted.
constexpr int MaxListedFaults = 20;
// Differs from EXIT_FAILURE, so that a script can tell a wrong call from a failed check.
constexpr int UsageStatus = 2;

/// The number of a grammeme, or 0, for each category.
using TValue = std::vector<int>;

// The default order compares the spelling first, so sorting puts rows of one spelling side by
// side. CheckAnalyses relies on that.
struct CRow {
    Vexo::CUnicodeString form;
    int valueId = 0;

    auto operator<=>(const CRow&) const = default;
};

// Table rows that agree in lemma and part of speech are taken as one lexeme, wherever they stand
// in the table.
struct CLexemeKey {
    Vexo::CUnicodeString lemma;
    int partOfSpeech = 0;

    auto operator<=>(const CLexemeKey&) const = default;
};

class CVerifier final : private ILexemeCollector {
public:
    explicit CVerifier(const ILanguageProcessor& language) : language(language) {}

    // The table is read first, because AddLexeme strikes each lexeme that it meets off
    // unmetLexemes. What is left after the enumeration is what the file lacks.
    bool Verify(const std::string& tablePath)
    {
        ReadTable(tablePath);
        language.EnumerateLexemes(*language.CreateGrammemeTemplate(), *this);
        size_t missingRowCount = 0;
        for (const auto& [key, rows] : unmetLexemes) {
            missingRowCount += rows.size();
        }
        std::cout << tablePath << ": " << lexemeCount << " lexemes and " << rowCount << " rows checked, "
                  << faultCount << " faults; the file lacks " << unmetLexemes.size() << " lexemes with "
                  << missingRowCount << " rows\n";
        // Any fault fails the check, but a few missing rows do not: with 10,000 rows in all, 9,995
        // checked rows pass and 9,980 fail, as 9,990 are needed. Without the test for zero, an
        // empty table and an empty language would pass.
        return faultCount == 0 && rowCount > 0 &&
               rowCount >= LeastShareOfRowsHeld * static_cast<double>(rowCount + missingRowCount);
    }

private:
    const ILanguageProcessor& language;
    std::map<TValue, int> valueIds;
    std::map<CLexemeKey, std::vector<CRow>> unmetLexemes;
    size_t lexemeCount = 0;
    size_t rowCount = 0;
    int faultCount = 0;

    // Numbers the distinct values in the order in which they are met: 0, 1, 2 and so on. For a
    // value already held, emplace changes nothing and the old number is returned, so equal numbers
    // mean equal values within one verifier.
    int GetValueId(TValue value) { return valueIds.emplace(std::move(value), valueIds.size()).first->second; }

    // A form's value gets the number of a table value only if both arrays have the same length and
    // the same entries.
    int GetValueId(const IForm& form, int variant)
    {
        Vexo::CArray<int> values;
        form.GetGrammarValue(variant)->GetValues(values);
        return GetValueId(TValue(values.begin(), values.end()));
    }

    TValue ParseValue(std::string_view text) const
    {
        // Starts with 0 in each category, so a category that the text does not mention stays 0.
        TValue value(language.GetCategoryCount());
        for (const std::string_view pair : Split(text, '|')) {
            int category = 0;
            int grammeme = 0;
            // Only the part after '=' is looked up, and the lookup yields the category as well as
            // the grammeme. A pair without '=' makes at(1) throw, which ends the whole check.
            language.FindGrammeme(Vexo::FromUtf8(Split(pair, '=').at(1)), category, grammeme);
            value.at(category) = grammeme;
        }
        return value;
    }

    void ReadTable(const std::string& path)
    {
        // Many rows share a value text, so each distinct text is parsed once. The transparent
        // std::less<> allows a search by string_view without building a string.
        std::map<std::string, TValue, std::less<>> parsedValues;
        ForEachRow(path, [&](const std::vector<std::string_view>& fields) {
            if (fields.size() == 1) {
                return;
            }
            auto parsed = parsedValues.find(fields.at(2));
            if (parsed == parsedValues.end()) {
                parsed = parsedValues.emplace(fields[2], ParseValue(fields[2])).first;
            }
            const TValue& value = parsed->second;
            // Category 0 serves as the part of speech, as it does in the key that AddLexeme
            // builds.
            unmetLexemes[{Vexo::FromUtf8(fields[0]), value.front()}].push_back(
                {Vexo::FromUtf8(fields[1]), GetValueId(value)});
        });
    }

    // Returns true after a fault too, so that one bad lexeme does not hide the ones after it.
    bool AddLexeme(const Vexo::CPtr<ILexeme>& lexeme) override
    {
        const CLexemeKey key{lexeme->GetLemmaText(), lexeme->GetGrammarValue()->GetValue(0)};
        // Extracting removes the entry, so a second lexeme with the same key finds nothing and is
        // reported.
        auto entry = unmetLexemes.extract(key);
        if (!entry) {
            ReportFault(key.lemma, "is not in the table, or is listed twice");
            return true;
        }
        std::vector<CRow>& rows = entry.mapped();
        std::ranges::sort(rows);
        // Repeated rows of the table collapse here, while Generate keeps repeats. A lexeme that
        // yields the same form and value twice therefore fails the comparison.
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        if (Generate(*lexeme) != rows) {
            ReportFault(key.lemma, "does not generate exactly its rows");
        }
        CheckAnalyses(key.lemma, rows);
        lexemeCount++;
        rowCount += rows.size();
        return true;
    }

    std::vector<CRow> Generate(const ILexeme& lexeme)
    {
        TFormArray forms;
        lexeme.GetAllForms(forms);
        std::vector<CRow> rows;
        for (const auto& form : forms) {
            rows.push_back({form->GetText(), GetValueId(*form, 0)});
        }
        std::ranges::sort(rows);
        return rows;
    }

    /// The rows are sorted, so a spelling is analysed once for all its values.
    void CheckAnalyses(const Vexo::CUnicodeString& lemma, const std::vector<CRow>& rows)
    {
        std::vector<int> found;
        for (size_t i = 0; i < rows.size(); i++) {
            if (i == 0 || rows[i].form != rows[i - 1].form) {
                found = FindValueIds(rows[i].form, lemma);
            }
            // Readings beyond those of the table are no fault here; only a missing one is.
            if (std::ranges::find(found, rows[i].valueId) == found.end()) {
                ReportFault(rows[i].form, "lacks a reading as a form of " + Vexo::ToUtf8(lemma));
            }
        }
    }

    // Other lexemes and other spellings that the analysis returns are left out. The part of speech
    // needs no test of its own, since it is part of the value that the caller looks for.
    std::vector<int> FindValueIds(const Vexo::CUnicodeString& word, const Vexo::CUnicodeString& lemma)
    {
        TFormArray forms;
        language.Analyse(word, TAnalysisFlag::StrictCase, forms);
        std::vector<int> found;
        for (const auto& form : forms) {
            if (form->GetText() == word && form->GetLemmaText() == lemma) {
                for (int variant = 0; variant < form->GetVariantCount(); variant++) {
                    found.push_back(GetValueId(*form, variant));
                }
            }
        }
        return found;
    }

    void ReportFault(std::u16string_view word, const std::string& fault)
    {
        // With 25 faults, 20 are printed and the summary still says 25.
        if (faultCount++ < MaxListedFaults) {
            std::cerr << Vexo::ToUtf8(word) << ' ' << fault << '\n';
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3) {
        std::cerr << "Usage: verify-language LANGUAGE TABLE FOLDER\n";
        return UsageStatus;
    }
    try {
        const CHost host(arguments[0], arguments[2]);
        return CVerifier(host.Processor()).Verify(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "verify-language: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
