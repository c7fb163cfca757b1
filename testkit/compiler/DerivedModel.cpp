#include "testkit/compiler/DerivedModel.h"

#include "testkit/compiler/DerivedPages.h"
#include "text/Normalization.h"

#include <algorithm>
#include <set>

namespace TestKit {

using namespace Morphology;

namespace {

using TValue = CLexicon::TValue;

/// A class with a smaller share of its part of speech is taken to be closed: no unknown word will be of it.
constexpr size_t LexemesPerGuessedLexeme = 2000;

bool IsGuessedPartOfSpeech(const CCompilerOptions& options, std::u16string_view name)
{
    return std::ranges::count(options.guessedPartsOfSpeech, name) != 0;
}

/// The types of one part of speech all get the same categories, so that their values merge by a plain OR.
void AddTypes(CGrammarWriter& grammar, const CLexicon& lexicon, int partOfSpeech)
{
    const std::vector<CLexicon::CCategory>& categories = lexicon.GetCategories();
    std::set<size_t> used;
    std::set<uint8_t> types{0};
    for (const TValue& value : lexicon.GetValues()) {
        if (value[PartOfSpeechCategory] != partOfSpeech) {
            continue;
        }
        types.insert(value[GrammaticalTypeCategory]);
        for (size_t category = FirstOwnCategory; category < value.size(); category++) {
            if (value[category] != 0) {
                used.insert(category);
            }
        }
    }
    TNames names;
    for (const size_t category : used) {
        names.push_back(categories[category].name);
    }
    for (const uint8_t type : types) {
        grammar.AddType(lexicon.GetNames({static_cast<uint8_t>(partOfSpeech), type}), names);
    }
}

void AddGrammar(CGrammarWriter& grammar, const CLexicon& lexicon)
{
    const std::vector<CLexicon::CCategory>& categories = lexicon.GetCategories();
    for (const CLexicon::CCategory& category : std::span(categories).subspan(FirstOwnCategory)) {
        grammar.AddCategory(category.name, category.grammemes);
    }
    for (int partOfSpeech = 1; partOfSpeech <= std::ssize(categories[PartOfSpeechCategory].grammemes);
         partOfSpeech++) {
        AddTypes(grammar, lexicon, partOfSpeech);
    }
}

CGRule MakeRule(const CBranch& branch)
{
    if (branch.isSuppletive) {
        return GRules::ReplaceWord(branch.cut, branch.prefix);
    }
    if (branch.prefix.empty()) {
        return branch.cut.empty() ? GRules::Identity() : GRules::CutEnding(branch.cut);
    }
    const CGRule prefixing = GRules::AddPrefix(branch.prefix);
    return branch.cut.empty() ? prefixing : GRules::CutEnding(branch.cut).Then(prefixing);
}

std::vector<CRuleSpec> MakeRules(const CLexicon& lexicon, const CWordClass& wordClass,
                                 const TValue& lexemeValue)
{
    std::vector<CRuleSpec> rules;
    size_t cellIndex = 0;
    for (const CBranch& branch : wordClass.pattern.branches) {
        const double branchShare = wordClass.GetShare(cellIndex, branch.cells.size());
        CRuleSpec rule{.rule = MakeRule(branch),
                       .lemmaPosition = rules.empty() ? wordClass.pattern.lemmaPosition : NoLemma,
                       .quality = ToStoredQuality(branchShare),
                       .caseMode = branch.caseMode,
                       .inflexionKey = rules.empty() ? wordClass.pageKey : CWordClass::NoPageKey};
        for (const CCell& cell : branch.cells) {
            rule.inflexions.push_back(
                {.ending = cell.ending,
                 .value = lexicon.GetNames(RemoveLexemeValue(lexicon.GetValues()[cell.valueId], lexemeValue)),
                 .flags = TInflexionFlag::Primary,
                 .weight = ToStoredQuality(wordClass.GetShare(cellIndex++, 1) / branchShare)});
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

/// Keeps the endings of "stop", among them "ped", from being guessed for lemmas that do not end in "p".
uint16_t MakeLemmaTemplate(CModelWriter& model, const CWordClass& wordClass)
{
    const auto getLastLetter = [&model](const CLexicon::CLexeme* lexeme) {
        return NormalizeWordInLanguage(lexeme->lemma, model.GetLanguage()).View().back();
    };
    const char16_t letter = getLastLetter(wordClass.lexemes.front());
    const CBranch& branch = wordClass.pattern.branches.front();
    const auto repeatsLetter = [letter](const CCell& cell) {
        return cell.ending.size() > 2 && cell.ending.front() == letter;
    };
    const bool doublesLetter =
        branch.cut.empty() && std::ranges::any_of(branch.cells, repeatsLetter) &&
        std::ranges::count(wordClass.lexemes, letter, getLastLetter) == std::ssize(wordClass.lexemes);
    return doublesLetter ? model.Templates().AddEndingTemplate({std::u16string(1, letter)})
                         : AnyWordTemplateId;
}

bool IsPlainInvariable(const CLexicon& lexicon, const CWordClass& wordClass)
{
    const int valueId = wordClass.pattern.branches.front().cells.front().valueId;
    return wordClass.cellWeights.size() == 1 &&
           lexicon.GetNames(lexicon.GetValues()[valueId]) == CLexicon::InvariableName;
}

void MarkGuessedClasses(const CLexicon& lexicon, std::vector<CWordClass>& classes,
                        const CCompilerOptions& options)
{
    std::map<int, size_t> lexemeCounts;
    for (const CWordClass& wordClass : classes) {
        lexemeCounts[wordClass.GetPartOfSpeech()] += wordClass.lexemes.size();
    }
    for (CWordClass& wordClass : classes) {
        wordClass.isGuessed =
            !IsPlainInvariable(lexicon, wordClass) &&
            IsGuessedPartOfSpeech(options, lexicon.GetPartOfSpeechName(wordClass.GetPartOfSpeech())) &&
            std::ranges::none_of(wordClass.pattern.branches, &CBranch::isSuppletive) &&
            wordClass.lexemes.size() * LexemesPerGuessedLexeme >= lexemeCounts[wordClass.GetPartOfSpeech()];
    }
}

void AddParadigms(CModelWriter& model, const CLexicon& lexicon, std::vector<CWordClass>& classes,
                  const CCompilerOptions& options)
{
    for (CWordClass& wordClass : classes) {
        if (IsPlainInvariable(lexicon, wordClass)) {
            wordClass.paradigmId = CModelWriter::InvariableParadigmId;
            continue;
        }
        const std::u16string& partOfSpeech = lexicon.GetPartOfSpeechName(wordClass.GetPartOfSpeech());
        const TValue value = FindLexemeValue(lexicon, wordClass.pattern);
        wordClass.paradigmId = model.AddParadigm(
            {.name = partOfSpeech + u'.' + wordClass.lexemes.front()->lemma,
             .value = lexicon.GetNames(value),
             .rules = MakeRules(lexicon, wordClass, value),
             .templateId = wordClass.isGuessed ? MakeLemmaTemplate(model, wordClass) : AnyWordTemplateId,
             .attribute = static_cast<int32_t>(wordClass.lexemes.size()),
             .isGuessed = wordClass.isGuessed});
    }
    if (IsGuessedPartOfSpeech(options, CLexicon::InvariableName)) {
        model.AddGuess(u"", {CModelWriter::InvariableParadigmId, 0});
    }
}

/// The first noun stands in the nominative singular, as far as the language has such things.
void AddNounRules(CModelWriter& model, const CLexicon& lexicon, std::u16string_view linkingLetters)
{
    const std::u16string noun = u"Noun";
    if (!lexicon.HasGrammeme(noun)) {
        return;
    }
    std::u16string first = noun;
    for (const std::u16string name : {u"Nominative", u"Singular"}) {
        first += lexicon.HasGrammeme(name) ? u' ' + name : u"";
    }
    // Where nouns have a capital, only the first of a compound keeps it.
    const bool hasCapitalNouns = model.GetLanguage() == Ulmar::Languages::German;
    CCompositeRuleSpec rule{.name = u"Noun+Noun",
                            .left = {.values = {first}, .sideValue = first},
                            .right = {.values = {noun}},
                            .caseClass =
                                hasCapitalNouns ? std::optional(TCaseMode::FirstUpper) : std::nullopt};
    model.AddCompositeRule(rule);
    for (const char16_t letter : linkingLetters) {
        rule.name = u"Noun+" + std::u16string(1, letter) + u"+Noun";
        rule.linkingLetter = letter;
        model.AddCompositeRule(rule);
    }
}

/// In running text the words before a hyphen are written as their lemmas are, as in "she-cats", and only the
/// last one inflects. A compound's lemma takes the lemma of each word before the hyphen, so a left part must
/// have the value of some lemma: that keeps out "her-cats", whose lemma would change its first part. Words
/// that users add have no lemma in the table, but are invariable, so that value is let in as well.
void AddHyphenRule(CModelWriter& model, const CLexicon& lexicon, const std::vector<CWordClass>& classes)
{
    TNames lemmaValues{std::u16string(CLexicon::InvariableName)};
    for (const CWordClass& wordClass : classes) {
        const CCell& lemma = wordClass.pattern.branches.front().cells.at(wordClass.pattern.lemmaPosition);
        std::u16string value = lexicon.GetNames(lexicon.GetValues()[lemma.valueId]);
        if (std::ranges::find(lemmaValues, value) == lemmaValues.end()) {
            lemmaValues.push_back(std::move(value));
        }
    }
    model.AddCompositeRule({.name = u"Hyphen", .left = {.values = lemmaValues}, .linkingLetter = u'-'});
}

} // namespace

void DeriveModel(CModelWriter& model, const CLexicon& lexicon, std::vector<CWordClass>& classes,
                 const CCompilerOptions& options)
{
    AddGrammar(model.Grammar(), lexicon);
    MarkGuessedClasses(lexicon, classes, options);
    AddPagesAndQuestions(model, lexicon, classes);
    AddParadigms(model, lexicon, classes, options);
    if (options.joinsWithHyphen) {
        AddHyphenRule(model, lexicon, classes);
    }
    if (options.joinsNouns) {
        AddNounRules(model, lexicon, options.nounLinkingLetters);
    }
}

} // namespace TestKit
