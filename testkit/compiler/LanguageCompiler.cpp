#include "testkit/compiler/LanguageCompiler.h"

#include "base/LanguageTable.h"
#include "model/LanguageModel.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/compiler/DerivedModel.h"
#include "testkit/compiler/GuessScores.h"
#include "testkit/compiler/Misprints.h"
#include "testkit/compiler/RecognitionParts.h"
#include "text/Normalization.h"
#include "vexo/io/FileSystem.h"

namespace TestKit {

using namespace Morphology;

namespace {

/// The vowels that begin words under an accent that the language requires, each after the same vowel without
/// it. The suggestion search prices an edit of the first letter apart from the others and looks at it last,
/// so a lost accent there comes back as a typical misprint of the language.
struct CFirstLetterAccents {
    TLanguageId language;
    std::u16string_view pairs;
};

constexpr std::u16string_view PortugueseFirstLetterAccents = u"aáaâeéeêiíoóoôuú";

constexpr CFirstLetterAccents FirstLetterAccents[] = {
    {Ulmar::Languages::Spanish, u"aáeéiíoóuú"},
    {Ulmar::Languages::Catalan, u"aàeèeéiíoòoóuú"},
    {Ulmar::Languages::PortugueseBrazilian, PortugueseFirstLetterAccents},
    {Ulmar::Languages::PortugueseStandard, PortugueseFirstLetterAccents},
    {Ulmar::Languages::French, u"aâeéeèeêiîoô"},
    {Ulmar::Languages::Greek, u"αάεέηήιίοόυύωώ"},
};

Vexo::CUnicodeString GetFilePath(std::u16string_view folder, TLanguageId language)
{
    const CLanguageTableEntry* entry = FindLanguageTableEntry(language);
    if (entry == nullptr) {
        throw std::invalid_argument("the engine reads no data for this language");
    }
    return Vexo::FileSystem::MergePath(folder, entry->fileBase, KyzFormat::Extension);
}

/// A lexeme that was never met counts as met once.
double GetWeight(const CLexicon::CLexeme& lexeme)
{
    double weight = 1;
    for (const CLexicon::CForm& form : lexeme.forms) {
        weight += form.count;
    }
    return weight;
}

/// Has the engine's own rules make the stems, so that a file never holds one that they would not lead back
/// from.
class CStemMaker {
public:
    CStemMaker(CLanguageFileWriter& file, const CLexicon& lexicon, const CCompilerOptions& options)
        : file(file), lexicon(lexicon), options(options)
    {
        for (const CLexicon::CLexeme& lexeme : lexicon.GetLexemes()) {
            totalWeight += GetWeight(lexeme);
        }
    }

    /// False, with nothing added, when the paradigm does not take the lemma.
    bool Add(const CLexicon::CLexeme& lexeme, int paradigmId)
    {
        const CGParadigm paradigm = file.GetModel().GetParadigmModel().GetParadigm(paradigmId);
        const CStemAttributes attributes = MakeAttributes(lexeme);
        Vexo::CArray<CStem> stems;
        try {
            if (!paradigm.GenerateForms(lexeme.lemma, attributes, nullptr, stems)) {
                return false;
            }
        } catch (const Vexo::CCheckException& exception) {
            if (IsInvalidModelError(exception)) {
                throw;
            }
            return false;
        }
        for (const CStem& stem : stems) {
            file.AddStem(stem);
        }
        return true;
    }

private:
    CLanguageFileWriter& file;
    const CLexicon& lexicon;
    const CCompilerOptions& options;
    double totalWeight = 0;

    CStemAttributes MakeAttributes(const CLexicon::CLexeme& lexeme) const
    {
        CStemAttributes attributes = OrdinaryStemAttributes();
        const auto [mode, mask] = GetCaseOfWord(lexeme.lemma);
        attributes.SetKind(mode, mask);
        attributes.frequency = ToStoredQuality(GetWeight(lexeme) / totalWeight);
        if (options.numbersLexemes) {
            attributes.stemValue = static_cast<uint32_t>(&lexeme - lexicon.GetLexemes().data()) + 1;
        }
        if (options.adjustLexeme) {
            options.adjustLexeme(lexeme.lemma, attributes);
        }
        return attributes;
    }
};

/// Answers the lexemes that the file now holds, and notes the rest in the report.
std::vector<const CLexicon::CLexeme*> AddLexemes(CLanguageFileWriter& file, const CLexicon& lexicon,
                                                 const std::vector<CWordClass>& classes,
                                                 const CCompilerOptions& options, CCompiledLanguage& report)
{
    CStemMaker stems(file, lexicon, options);
    std::vector<const CLexicon::CLexeme*> held;
    for (const CWordClass& wordClass : classes) {
        for (const CLexicon::CLexeme* lexeme : wordClass.lexemes) {
            if (stems.Add(*lexeme, wordClass.paradigmId)) {
                held.push_back(lexeme);
                report.formCount += static_cast<int>(wordClass.cellWeights.size());
            } else {
                report.skipped.push_back(
                    DescribeSkipped(lexicon, *lexeme, "the rules make no stems of its lemma"));
            }
        }
    }
    report.lexemeCount = static_cast<int>(held.size());
    return held;
}

/// Any form may end the word, and any may follow it.
void ListCompoundParts(CLanguageFileWriter& file, TLanguageId language, const CLexicon& lexicon)
{
    constexpr int BeforeForm = 0;
    constexpr int AtEnd = 1;
    file.SetSetAutomaton(
        {{BeforeForm}, {AtEnd}, {{.entrySet = {BeforeForm}, .exitSet = {BeforeForm, AtEnd}}}});
    for (const CLexicon::CLexeme& lexeme : lexicon.GetLexemes()) {
        for (const CLexicon::CForm& form : lexeme.forms) {
            file.AddTrieWord(NormalizeWordInLanguage(lexicon.GetText(form), language), /*transition=*/0);
        }
    }
}

std::optional<CTrigramWriter> DeriveTrigrams(const CModelWriter& model, const CLexicon& lexicon,
                                             std::vector<CWordClass> classes, const CCompilerOptions& options)
{
    const TLanguageId language = model.GetLanguage();
    for (CWordClass& wordClass : classes) {
        std::erase_if(wordClass.lexemes, [&](const CLexicon::CLexeme* lexeme) {
            return !HasOnlyOwnLetters(lexicon, *lexeme, language);
        });
    }
    CLanguageFileWriter draft(language);
    draft.SetModel(model.Build());
    CCompiledLanguage draftReport;
    AddLexemes(draft, lexicon, classes, options, draftReport);
    return GenerateTrigrams(draft, language);
}

/// The engine's default prices a lost space below most edits of one letter, and puts two words first when the
/// prices are equal, so a word that a letter put in or left out would mend was often offered as two. Here a
/// lost space costs more than those and less than a vowel put for another vowel. A hyphen put in to join two
/// words costs one more, so that the two words keep coming before that join, as they did when the tie went to
/// them. docs/performance.md tells how the prices were chosen.
CSuggestProfile GetSplitPrices()
{
    using enum TSuggestPenalty;
    constexpr int SplitPrice = 35;
    CSuggestProfile profile;
    profile.SetPenalty(WordSplit, SplitPrice);
    profile.SetPenalty(LinkInserted, SplitPrice + 1);
    return profile;
}

} // namespace

CCompiledLanguage CompileLanguage(std::u16string_view folder, TLanguageId language, const CLexicon& lexicon,
                                  const CCompilerOptions& options)
{
    CCompiledLanguage report;
    report.path = GetFilePath(folder, language);
    std::vector<CWordClass> classes = FindWordClasses(lexicon, language, report.skipped);

    CModelWriter model(language);
    DeriveModel(model, lexicon, classes, options);
    if (options.extendModel) {
        options.extendModel(model);
    }
    CLanguageFileWriter file(language);
    file.SetModel(model.Build());
    report.paradigmCount = file.GetModel().GetParadigmModel().GetParadigmCount();
    report.endingCount = file.GetModel().GetParadigmModel().GetEndingCount();

    const std::vector<const CLexicon::CLexeme*> held = AddLexemes(file, lexicon, classes, options, report);
    AddMisprints(file, language, lexicon, held, options);
    if (options.listsWordForms) {
        AddWordForms(file, language, lexicon, held);
    }
    if (options.listsTrigrams) {
        const std::optional<CTrigramWriter> trigrams = DeriveTrigrams(model, lexicon, classes, options);
        report.lacksTrigrams = !trigrams;
        if (trigrams) {
            file.SetTrigrams(*trigrams);
        }
    }
    if (options.scoresGuesses) {
        file.SetGuessScores(DeriveGuessScores(model, report.paradigmCount, classes));
    }
    if (options.listsCompoundParts) {
        ListCompoundParts(file, language, lexicon);
    }
    if (options.suggestProfile) {
        file.SetSuggestProfile(*options.suggestProfile);
    }
    if (options.extendFile) {
        options.extendFile(file);
    }
    file.Write(report.path);
    return report;
}

Vexo::CUnicodeString WriteLanguage(std::u16string_view folder, TLanguageId language, const CLexicon& lexicon,
                                   const CCompilerOptions& options)
{
    const CCompiledLanguage compiled = CompileLanguage(folder, language, lexicon, options);
    if (!compiled.skipped.empty()) {
        throw std::runtime_error(compiled.skipped.front().Describe());
    }
    return compiled.path;
}

CCompilerOptions GetUsualOptions(TLanguageId language)
{
    using enum CTypicalMisprint::TPlace;
    CCompilerOptions options;
    options.listsTrigrams = true;
    if (language == Ulmar::Languages::German) {
        options.joinsNouns = true;
        options.nounLinkingLetters = u"sn";
    } else if (language == Ulmar::Languages::English) {
        options.misprints = {{u"recie", u"recei", Beginning},
                             {u"belei", u"belie", Beginning},
                             {u"seper", u"separ", Beginning}};
        options.suggestProfile = GetSplitPrices();
    } else if (language == Ulmar::Languages::Russian) {
        options.misprints = {
            {u"жы", u"жи", Beginning}, {u"шы", u"ши", Beginning}, {u"здел", u"сдел", Beginning}};
        options.suggestProfile = GetSplitPrices();
    }
    for (const auto& [accentedLanguage, pairs] : FirstLetterAccents) {
        for (size_t i = 0; accentedLanguage == language && i + 1 < pairs.size(); i += 2) {
            options.misprints.push_back({{pairs[i]}, {pairs[i + 1]}, Beginning});
        }
    }
    return options;
}

std::string CSkippedLexeme::Describe() const
{
    return Vexo::ToUtf8(lemma) + " (" + Vexo::ToUtf8(partOfSpeech) + ") is left out: " + std::string(reason);
}

} // namespace TestKit
