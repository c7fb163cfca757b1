/*
 * Writes the files of five small languages into a folder and holds the words that are put to four
 * of them. A language is compiled from rows of lemma, form and grammar text, plus options whose
 * hooks first extend the model and then the file. The hooks of English and Arabic depend on each
 * other: the file hook finds a paradigm by its position at the end of the list that the model hook
 * extends. The word list matches the rows, templates and rules here, so a change to one usually
 * calls for a change to the other.
 */
#include "fuzz/Languages.h"

#include "model/LanguageModel.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "testkit/model/ModelWriter.h"

namespace Fuzz {

namespace {

using namespace Morphology;
using namespace TestKit;
namespace Languages = Ulmar::Languages;

constexpr std::u16string_view Singular = u"PartOfSpeech=Noun|Number=Singular";
constexpr std::u16string_view Plural = u"PartOfSpeech=Noun|Number=Plural";
constexpr std::u16string_view Present = u"PartOfSpeech=Verb|Tense=Present";
constexpr std::u16string_view Past = u"PartOfSpeech=Verb|Tense=Past";
// Three letters, each followed by the mark U+064E, as in the pattern `past` of AddRootPattern. It
// is both a lexeme of the Arabic file and a word put to that language.
constexpr std::u16string_view Kataba = u"\u0643\u064E\u062A\u064E\u0628\u064E";

CCompilerOptions MakeOptions()
{
    CCompilerOptions options;
    options.joinsNouns = true;
    options.misprintedFormCount = 1;
    return options;
}

void AddTemplatesAndRules(CModelWriter& model)
{
    // Matches `1st` in the English word list.
    model.AddWordTemplate({.name = u"list", .value = u"Noun", .words = {u"1st", u"No"}});
    // `x12th` in the word list is the prefix `x`, the middle letters `12` and the suffix `th`.
    model.AddWordTemplate({.name = u"shape",
                           .value = u"Noun",
                           .prefixes = {u"x"},
                           .middleLetters = u"12",
                           .suffixes = {u"th"}});
    model.AddModifierProgram({.anchorLetter = u'-', .steps = {{TModifierOpcode::Delete, 0, 3}}});
    // The linking letter is what joins `cat` and `cats` in the listed word `catocats`.
    model.AddCompositeRule(
        {.name = u"agreeing", .linkingLetter = u'o', .changes = {u"Plural"}, .agreement = {u"Number"}});
    // Has to stay the last paradigm added here, since WriteEnglish refers to it by position. With
    // an empty inflexion in both rules, `foot` stays as it is in the singular, and `oo` becoming
    // `ee` gives the plural `feet`.
    model.AddParadigm(
        {.name = u"foot",
         .value = u"Noun",
         .rules = {{.inflexions = {{u"", u"Singular"}}},
                   {.rule = GRules::Alternate({{u"oo", u"ee"}}), .inflexions = {{u"", u"Plural"}}}},
         .templateId = model.Templates().AddEndingTemplate({u"t", u"th"}),
         .isGuessed = true});
}

void WriteEnglish(std::u16string_view folder)
{
    CCompilerOptions options = MakeOptions();
    options.nounLinkingLetters = u"s";
    // The first pair concerns a whole listed word, `teh`. The second is bound to the end of a
    // word, as in `citeis` for `cities`.
    options.misprints = {{u"teh", u"cat"}, {u"eis", u"ies", CTypicalMisprint::TPlace::End}};
    options.extendModel = AddTemplatesAndRules;
    options.extendFile = [](CLanguageFileWriter& file) {
        CSuggestProfile profile;
        // The listed word `kat` is one such replacement away from the known `cat`.
        profile.AddReplacement({u"k", u"c", 3});
        profile.SetLetterPairPenalty(u'a', u'e', 2);
        file.SetSuggestProfile(profile);
        // Of n paradigms the last has index n - 1, and that index is given to `foot`. Another
        // paradigm added after the one in AddTemplatesAndRules would be taken in its place.
        file.AddLexeme(u"foot", file.GetModel().GetParadigmModel().GetParadigmCount() - 1);
        file.AddLexeme(u"etc", CModelWriter::InvariableParadigmId, OrdinaryStemAttributes(),
                       TDictionaryKind::Second);
    };
    // Rows that share a lemma describe one word, which is how `went` comes to belong to `go`. The
    // word list asks for some of these forms in another shape: `Cities` and `MCCOY` differ in
    // case, `cafes` lacks the accent.
    WriteLanguage(folder, Languages::English,
                  {{u"cat", u"cat", Singular, 9},
                   {u"cat", u"cats", Plural, 4},
                   {u"city", u"city", Singular},
                   {u"city", u"cities", Plural},
                   {u"café", u"café", Singular},
                   {u"café", u"cafés", Plural},
                   {u"go", u"go", Present},
                   {u"go", u"went", Past},
                   {u"Paris", u"Paris", Singular},
                   {u"McCoy", u"McCoy", Singular}},
                  options);
}

void WriteGerman(std::u16string_view folder)
{
    CCompilerOptions options = MakeOptions();
    // Joins `Straße` and `Haus` in the listed word `Straßenhaus`.
    options.nounLinkingLetters = u"n";
    options.listsCompoundParts = true;
    options.listsWordForms = true;
    WriteLanguage(folder, Languages::German,
                  {{u"Haus", u"Haus", Singular, 3},
                   {u"Haus", u"Häuser", Plural},
                   {u"Straße", u"Straße", Singular},
                   {u"Straße", u"Straßen", Plural},
                   {u"mache", u"mache", Present},
                   {u"mache", u"gemacht", Past}},
                  options);
}

void AddRootPattern(CModelWriter& model)
{
    // With the letters of Kataba put for a, b and c, `past` spells Kataba itself. `present` puts
    // U+064A and a vowel mark in front and changes the marks between the letters; the inflexion
    // U+064F then closes the word. Without its marks that is the listed word `يكتب`.
    const std::u16string_view past = u"a\u064E b\u064E c\u064E";
    const std::u16string_view present = u"[\u064A\u064E] a\u0652 b\u064F c";
    model.AddParadigm(
        {.name = u"root",
         .value = u"Verb",
         .rules = {{.inflexions = {{u"", u"Past"}}},
                   {.rule = GRules::ChangePattern(past, present), .inflexions = {{u"\u064F", u"Present"}}}},
         .templateId = model.Templates().AddDiacriticTemplate(past),
         .isGuessed = true});
}

void WriteArabic(std::u16string_view folder)
{
    CCompilerOptions options = MakeOptions();
    options.listsTrigrams = true;
    options.extendModel = AddRootPattern;
    options.extendFile = [](CLanguageFileWriter& file) {
        // Relies on AddRootPattern adding its paradigm last, as the English hook does with its
        // own.
        file.AddLexeme(Kataba, file.GetModel().GetParadigmModel().GetParadigmCount() - 1);
    };
    WriteLanguage(folder, Languages::Arabic,
                  {{u"قَلَم", u"قَلَم", Singular},
                   {u"قَلَم", u"قَلَمَات", Plural},
                   {u"قال", u"قال", Past},
                   {u"قال", u"يقول", Present}},
                  options);
}

void WriteKorean(std::u16string_view folder)
{
    // The listed `닭학교들` joins two of these forms, and `하교` lacks one final consonant of `학교`.
    WriteLanguage(folder, Languages::Korean,
                  {{u"가다", u"가다", Present, 2},
                   {u"가다", u"갔다", Past},
                   {u"학교", u"학교", Singular},
                   {u"학교", u"학교들", Plural},
                   {u"닭", u"닭", Singular}},
                  MakeOptions());
}

} // namespace

// The order of the entries matters: the seeds in TextTargets.cpp store an entry's index as the
// language number.
const std::vector<CTinyLanguage>& GetTinyLanguages()
{
    static const std::vector<CTinyLanguage> languages{
        {Languages::English,
         {u"Cities", u"went", u"feet", u"cafes", u"MCCOY", u"cat-city", u"catocats", u"x12th", u"1st", u"teh",
          u"kat", u"blorfs", u"etc", u"XIV"}},
        {Languages::German, {u"Häuser", u"STRASSE", u"Straßenhaus", u"gemacht", u"Hasu"}},
        {Languages::Arabic, {Kataba, u"يكتب", u"قلمات"}},
        {Languages::Korean, {u"갔다", u"닭학교들", u"하교"}},
    };
    // English has 14 words, exactly the limit, so one more needs a larger MaxTinyWordCount.
    Vexo::Assert(std::ranges::all_of(
        languages, [](const CTinyLanguage& language) { return language.words.size() <= MaxTinyWordCount; }));
    return languages;
}

void WriteTinyLanguages(std::u16string_view folder)
{
    WriteEnglish(folder);
    WriteGerman(folder);
    WriteArabic(folder);
    WriteKorean(folder);
    // Has a file but no entry in GetTinyLanguages, so the seeds made from that list do not name
    // it.
    WriteLanguage(folder, Languages::Universal, {{u"www", u"www", u"PartOfSpeech=Invariable"}});
}

} // namespace Fuzz
