// bench-answers: prints what the timed calls of the benchmark answer, with the benchmark's own flags, so that
// a change made for speed can be shown to change no answer: run it before and after, and compare the two.
#include "Host.h"

#include <iostream>

using namespace Morphology;

namespace {

constexpr int UsageStatus = 2;

void PrintLine(std::u16string_view word, std::initializer_list<std::u16string_view> fields)
{
    std::cout << Vexo::ToUtf8(word);
    for (const std::u16string_view field : fields) {
        std::cout << '\t' << Vexo::ToUtf8(field);
    }
    std::cout << '\n';
}

/// Every reading that `analyse` and `check` time, in the order of the engine.
void PrintReadings(const ILanguageProcessor& language, std::u16string_view word)
{
    TFormArray forms;
    language.Analyse(word, DefaultFlags, forms);
    for (const auto& form : forms) {
        const Vexo::CUnicodeString lemma = form->GetLemmaText();
        for (int variant = 0; variant < form->GetVariantCount(); variant++) {
            const Vexo::CUnicodeString value = form->GetGrammarValue(variant)->GetText();
            const Vexo::CUnicodeString flags = Vexo::UnicodeStr(form->GetVariantFlags(variant).Bits());
            PrintLine(word, {u"analyse", lemma, value, flags});
        }
    }
    const CWordCheckResult result = language.CheckWord(word, DefaultFlags);
    PrintLine(word, {u"check", Vexo::UnicodeStr(static_cast<int>(result.status)),
                     Vexo::UnicodeStr(result.flags.Bits()), Vexo::UnicodeStr(result.confidence)});
}

/// The suggestions that `suggest` times, with the recommended flags and with none.
void PrintSuggestions(const ILanguageProcessor& language, std::u16string_view word)
{
    for (const TSuggestFlags flags : {RecommendedSuggestFlags, TSuggestFlags()}) {
        TStringArray suggestions;
        language.SuggestWords(word, flags, SuggestionCount, suggestions);
        Vexo::CUnicodeString line = Vexo::UnicodeStr(flags.Bits());
        for (const auto& suggestion : suggestions) {
            line += u'\t';
            line += suggestion;
        }
        PrintLine(word, {u"suggest", line});
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: bench-answers LANGUAGE FOLDER\n";
        return UsageStatus;
    }
    try {
        const std::string language = argv[1];
        const std::string folder = argv[2];
        const CHost host(language, folder);
        const std::string base = folder + '/' + language;
        ForEachRow(base + ".tokens.txt", [&](const auto& fields) {
            PrintReadings(host.Processor(), Vexo::FromUtf8(fields.at(0)));
        });
        size_t count = 0;
        ForEachRow(base + ".misspellings.tsv", [&](const auto& fields) {
            if (count++ < MisspellingCount) {
                PrintSuggestions(host.Processor(), Vexo::FromUtf8(fields.at(0)));
            }
        });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench-answers: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
