// Each command shows how a host asks the engine one kind of question.
#include "Commands.h"

#include <iostream>

using namespace Morphology;

namespace {

/// Prints one line: the word given, and each field after a tab.
void Print(std::u16string_view word, std::initializer_list<std::u16string_view> fields)
{
    std::cout << Vexo::ToUtf8(word);
    for (const std::u16string_view field : fields) {
        std::cout << '\t' << Vexo::ToUtf8(field);
    }
    std::cout << '\n';
}

void PrintReadings(std::u16string_view word, const TFormArray& forms)
{
    for (const auto& form : forms) {
        const auto lemma = form->GetLemmaText();
        for (int variant = 0; variant < form->GetVariantCount(); ++variant) {
            Print(word, {lemma, form->GetGrammarValue(variant)->GetText()});
        }
    }
}

void Analyse(ILanguageProcessor& language, std::u16string_view word)
{
    TFormArray forms;
    language.Analyse(word, {}, forms);
    PrintReadings(word, forms);
}

void Forms(ILanguageProcessor& language, std::u16string_view word)
{
    TLexemeArray lexemes;
    language.GetLexemesWithGrammarValue(word, /*value=*/nullptr, {}, lexemes);
    for (const auto& lexeme : lexemes) {
        TFormArray forms;
        lexeme->GetAllForms(forms);
        for (const auto& form : forms) {
            Print(word, {form->GetText(), form->GetGrammarValue(0)->GetText()});
        }
    }
}

void Check(ILanguageProcessor& language, std::u16string_view word)
{
    switch (language.CheckWord(word, TAnalysisFlag::StrictCase).status) {
    case TWordStatus::Known:
        return Print(word, {u"known"});
    case TWordStatus::WrongCase:
        return Print(word, {u"case"});
    case TWordStatus::Unknown:
        return Print(word, {u"unknown"});
    }
}

void Guess(ILanguageProcessor& language, std::u16string_view word)
{
    TFormArray forms;
    language.PseudoAnalyse(word, TAnalysisFlag::RankGuesses, forms);
    PrintReadings(word, forms);
}

void Words(ILanguageProcessor& language)
{
    const auto words = language.CreateUserDictionaryEnumerator();
    for (CUserWord entry; words->GetNext(entry);) {
        Print(entry.word, {});
    }
}

constexpr CCommand Commands[] = {
    {"analyse", "the lemma and the grammar value of each reading", Analyse},
    {"forms", "each form, with its grammar value, of the words that have this lemma", Forms},
    {"check", "\"known\", \"case\" (known in another letter case) or \"unknown\"", Check},
    {"guess", "as analyse, but guessed from the ending; the likeliest first", Guess},
    {"words", "the user dictionary, one word a line; takes no words", nullptr, Words},
};

} // namespace

std::span<const CCommand> GetCommands()
{
    return Commands;
}
