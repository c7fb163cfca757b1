// Each command shows how a host asks the engine one kind of question.
#include "Commands.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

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

/// Readings of different lexemes may look alike, as guesses in several paradigms do: each line is shown once.
bool PrintReadings(std::u16string_view word, const TFormArray& forms)
{
    // Holds the pairs of lemma and value already printed. It only filters, so the lines keep the
    // order of the forms, which matters for ranked guesses.
    std::set<std::pair<Vexo::CUnicodeString, Vexo::CUnicodeString>> shown;
    for (const auto& form : forms) {
        const auto lemma = form->GetLemmaText();
        for (int variant = 0; variant < form->GetVariantCount(); ++variant) {
            const auto value = form->GetGrammarValue(variant)->GetText();
            if (shown.emplace(lemma, value).second) {
                Print(word, {lemma, value});
            }
        }
    }
    // True if at least one line was printed; the commands report in this way whether they had an
    // answer.
    return !shown.empty();
}

bool Analyse(ILanguageProcessor& language, std::u16string_view word)
{
    TFormArray forms;
    language.Analyse(word, TAnalysisFlag::OneFormPerStem, forms);
    return PrintReadings(word, forms);
}

/// Whether the word is the lemma of the lexeme in some letter case: "CAT" and "cat" are.
bool IsLemma(const ILexeme& lexeme, std::u16string_view word)
{
    // The cast relies on the values of TCaseType running from 0 to CaseTypeCount - 1 without a
    // gap.
    for (int caseType = 0; caseType < CaseTypeCount; ++caseType) {
        if (lexeme.GetLemmaText(static_cast<TCaseType>(caseType)) == word) {
            return true;
        }
    }
    return false;
}

/// The words whose lemma the word is. A compound such as "Haustür" is in no dictionary, so its lexeme comes
/// from an analysis.
bool Forms(ILanguageProcessor& language, std::u16string_view word)
{
    TLexemeArray lexemes;
    // The first source gives lexemes by their lemma, with no restriction on the value. The second
    // gives the lexemes of the word as any form, so those must still pass IsLemma.
    language.GetLexemesWithGrammarValue(word, /*value=*/nullptr, {}, lexemes);
    TLexemeArray analysed;
    language.GetLexemes(word, {}, analysed);
    for (const auto& lexeme : analysed) {
        // The comparison is by IsEqual and not by pointer, since both calls may return a lexeme as
        // separate objects. As lexemes grows in the loop, repeats within the second source are
        // dropped too.
        const auto isHeld = [&](const auto& held) { return held->IsEqual(lexeme.Get()); };
        if (IsLemma(*lexeme, word) && std::ranges::none_of(lexemes, isHeld)) {
            lexemes.Add(lexeme);
        }
    }
    bool isAnswered = false;
    for (const auto& lexeme : lexemes) {
        TFormArray forms;
        lexeme->GetAllForms(forms);
        for (const auto& form : forms) {
            Print(word, {form->GetText(), form->GetGrammarValue(0)->GetText()});
            isAnswered = true;
        }
    }
    return isAnswered;
}

std::u16string_view GetStatusName(TWordStatus status)
{
    switch (status) {
    case TWordStatus::Known:
        return u"known";
    case TWordStatus::WrongCase:
        return u"case";
    case TWordStatus::Unknown:
        return u"unknown";
    }
    // Reached only by a status that the switch does not name. The switch has no default, so a
    // compiler can warn when a status is added.
    throw std::logic_error("A word status has no name.");
}

bool Check(ILanguageProcessor& language, std::u16string_view word)
{
    Print(word, {GetStatusName(language.CheckWord(word, TAnalysisFlag::StrictCase).status)});
    // "unknown" is an answer as well, so this command never reports that it has none.
    return true;
}

bool Guess(ILanguageProcessor& language, std::u16string_view word)
{
    TFormArray forms;
    language.PseudoAnalyse(word, TAnalysisFlag::RankGuesses, forms);
    return PrintReadings(word, forms);
}

/// A simple word as it is, and a compound as "(Haus+Tür)+Schlüssel" or "Arbeit+s+Zeit".
Vexo::CUnicodeString ShowParts(const IForm& form, bool isInner = false)
{
    // Walks the tree of parts from the outside in. For "(Haus+Tür)+Schlüssel", the left part is
    // itself a compound, so the inner call returns it in brackets; the right part is simple and
    // returns its text. The outermost call adds no brackets.
    CFormPart part;
    if (!form.GetFormPart(part)) {
        return form.GetText();
    }
    Vexo::CUnicodeString text = ShowParts(*part.left, /*isInner=*/true);
    // Zero means that the parts join directly. Otherwise the letter stands between them as a part
    // of its own, as the "s" in "Arbeit+s+Zeit".
    if (part.linkingLetter != 0) {
        text += u'+';
        text += part.linkingLetter;
    }
    text = Vexo::Concat({text, u"+", ShowParts(*part.right, /*isInner=*/true)});
    return isInner ? Vexo::Concat({u"(", text, u")"}) : text;
}

bool Split(ILanguageProcessor& language, std::u16string_view word)
{
    TFormArray forms;
    language.Analyse(word, {TAnalysisFlag::NoDictionaryForms, TAnalysisFlag::OneFormPerStem}, forms);
    TStringArray shown;
    for (const auto& form : forms) {
        const auto parts = ShowParts(*form);
        // Analyses that differ only in grammar come out as the same parts, so each split is
        // printed once. Forms that are not compounds are passed over.
        if (form->GetVariantFlags(0).Has(TVariantFlag::Compound) && !shown.Has(parts)) {
            Print(word, {shown.Add(parts)});
        }
    }
    return !shown.IsEmpty();
}

bool Suggest(ILanguageProcessor& language, std::u16string_view word)
{
    constexpr int MaxSuggestions = 10;
    TStringArray suggestions;
    language.SuggestWords(word, {}, MaxSuggestions, suggestions);
    if (suggestions.IsEmpty()) {
        return false;
    }
    // The number of suggestions is known only at run time, while Print takes a fixed list of
    // fields. The line is therefore joined here, tabs included, and passed as the word.
    Vexo::CUnicodeString line = word;
    for (const auto& suggestion : suggestions) {
        line += u'\t';
        line += suggestion;
    }
    Print(line, {});
    return true;
}

/// Hands words to the engine, and notes those that it turns down.
class CNewWords final : public IEnumWordForms, public IRejectedWordCallback {
public:
    // Keeps a view only, so the caller's words must outlive this object.
    explicit CNewWords(std::span<const Vexo::CUnicodeString> words) : words(words) {}

    // Rewinds the position but keeps the rejections. A word turned down again in a later attempt
    // just overwrites its reason.
    void Reset() override { next = 0; }
    bool GetNext(CUserWord& entry) override
    {
        if (next == words.size()) {
            return false;
        }
        entry = {words[next++]};
        return true;
    }
    bool OnRejectedWord(const CUserWord& entry, TRejectionReason reason) override
    {
        rejected[entry.word] = reason;
        return true;
    }

    // Has a meaning only after an update has succeeded: a word with no noted rejection counts as
    // added, even if it was never handed over.
    std::u16string_view GetOutcome(const Vexo::CUnicodeString& word) const
    {
        const auto found = rejected.find(word);
        if (found == rejected.end()) {
            return u"added";
        }
        return found->second == TRejectionReason::TooLong ? u"too long" : u"unusable";
    }

private:
    const std::span<const Vexo::CUnicodeString> words;
    size_t next = 0;
    std::map<Vexo::CUnicodeString, TRejectionReason> rejected;
};

/// Every update rewrites the dictionary, so all the words go into one.
void Add(ILanguageProcessor& language, std::span<const Vexo::CUnicodeString> words)
{
    // Each attempt waits about a second for the other process.
    constexpr int MaxAttempts = 60;
    // One object plays both roles, supplying the words and receiving the rejections, so the
    // outcomes can be asked of it afterwards.
    const auto source = Vexo::MakePtr<CNewWords>(words);
    for (int attempt = 1;; ++attempt) {
        try {
            language.AddWords(*source, TConversionOption::AsWritten, source.Get());
            break;
        } catch (const Vexo::CFileException& error) {
            // Only a file in use by another process is worth another attempt; other errors go to
            // the caller at once. The 60th sharing violation is passed on too, after about a
            // minute.
            if (error.GetCause() != Vexo::TFileCause::SharingViolation || attempt == MaxAttempts) {
                throw;
            }
        }
    }
    // Printed after the loop, so a failed update reports no word as added.
    for (const auto& word : words) {
        Print(word, {source->GetOutcome(word)});
    }
}

/// A compound has its lexeme only through its forms, so the word is analysed rather than lemmatised.
bool Paradigm(ILanguageProcessor& language, std::u16string_view word)
{
    TFormArray forms;
    language.Analyse(word, {}, forms);
    // Several forms may lead to one lexeme, so a page is compared with those already printed. A
    // vector keeps them in the order of the analysis.
    std::vector<Vexo::CUnicodeString> pages;
    for (const auto& form : forms) {
        const auto lexeme = form->GetLexeme();
        // A form without a lexeme gives an empty page, which is skipped below.
        const auto page = lexeme != nullptr ? lexeme->GetParadigmHtml() : Vexo::CUnicodeString();
        if (!page.IsEmpty() && std::ranges::find(pages, page) == pages.end()) {
            // The character set is declared once, before the first page. The page is added to the
            // list only afterwards, since the test for the first one is that the list is empty.
            std::cout << (pages.empty() ? "<meta charset=\"utf-8\">\n" : "") << Vexo::ToUtf8(page) << '\n';
            pages.push_back(page);
        }
    }
    return !pages.empty();
}

void Words(ILanguageProcessor& language)
{
    const auto words = language.CreateUserDictionaryEnumerator();
    for (CUserWord entry; words->GetNext(entry);) {
        Print(entry.word, {});
    }
}

/// The alternatives of each position of a word such as "[cl][ao]t".
std::vector<std::u16string> ParseAlternatives(std::u16string_view word)
{
    std::vector<std::u16string> positions;
    for (size_t i = 0; i < word.size(); ++i) {
        // A character outside brackets is a position with one alternative, so "[cl][ao]t" gives
        // "cl", "ao" and "t".
        if (word[i] != u'[') {
            positions.emplace_back(1, word[i]);
            continue;
        }
        const size_t end = word.find(u']', i);
        // Both an unclosed '[' and an empty "[]" are refused, as a position needs at least one
        // letter.
        if (end == word.npos || end == i + 1) {
            throw std::runtime_error("In \"" + Vexo::ToUtf8(word) +
                                     "\", a '[' needs letters and a ']' after it.");
        }
        positions.emplace_back(word.substr(i + 1, end - i - 1));
        // Moves to the ']', and the loop then steps past it. For "[cl][ao]t", the first bracket
        // has i = 0 and end = 3; "cl" is taken and the next turn starts at 4.
        i = end;
    }
    return positions;
}

/// The two things that a host supplies to a recognition request.
class CRecognitionHost final : public IRecognitionLanguage, public IRecognitionResultCollector {
public:
    // The processor and the characters of the word are referred to, not copied, so both must
    // outlive the request.
    CRecognitionHost(ILanguageProcessor& language, std::u16string_view word) : language(language), word(word)
    {}

    ILanguageProcessor* GetLanguageProcessor() const override { return &language; }
    const Vexo::CUnicodeSet& GetOptionalCharacters() const override { return noCharacters; }
    // Each result is printed as it arrives, after the pattern that was asked for; only the fact
    // that there was one is kept.
    void AddResult(const CRecognitionResult* result) override
    {
        Print(word, {result->spelling});
        hasResult = true;
    }

    bool HasResult() const { return hasResult; }

private:
    ILanguageProcessor& language;
    const std::u16string_view word;
    const Vexo::CUnicodeSet noCharacters;
    bool hasResult = false;
};

bool Recognise(ILanguageProcessor& language, std::u16string_view word)
{
    const std::vector<std::u16string> alternatives = ParseAlternatives(word);
    // Holds pointers into the strings of alternatives, each ended by a zero character. That vector
    // must stay alive and unchanged until the request has been processed.
    std::vector<const char16_t*> positions(alternatives.size());
    std::ranges::transform(alternatives, positions.begin(), [](const auto& list) { return list.c_str(); });

    CRecognitionHost host(language, word);
    // The host is passed twice: here as the language to recognise in, and below as the collector
    // of results.
    const IRecognitionLanguage* const languages[] = {&host};
    const CRecognitionRequestWord words[] = {{positions}};
    const CRecognitionRequest request{
        .languages = languages, .flags = TRecognitionRequestFlag::NoUniversalDictionary, .words = words};
    const auto processor = Vexo::CreateObject<IRecognitionRequestProcessor>(RecognitionObjectName);
    processor->ProcessTemplateRequest(&request, &host);
    return host.HasResult();
}

// A command fills one of three function slots: one called for a single word, one that takes no
// words, as for "words", or one that takes all the words together, as for "add". The text before
// them is for a word without an answer, and is empty where that cannot occur.
constexpr CCommand Commands[] = {
    {"analyse", "the lemma and the grammar value of each reading", "no reading", Analyse},
    {"forms", "each form, with its grammar value, of the words that have this lemma", "not a lemma", Forms},
    {"paradigm", "a page of HTML with all the forms of the word", "no paradigm", Paradigm},
    {"check", "\"known\", \"case\" (known in another letter case) or \"unknown\"", {}, Check},
    {"guess", "as analyse, but guessed from the ending; the likeliest first", "no guess", Guess},
    {"split", "each way to join the word from known words", "not a compound", Split},
    {"suggest", "what the word may be a misspelling of, the likeliest first", "no suggestion", Suggest},
    {"recognise", "each word that alternatives such as [cl][ao]t can spell", "no word", Recognise},
    {"add", "\"added\" (to the user dictionary), \"too long\" or \"unusable\"", {}, nullptr, nullptr, Add},
    {"words", "the user dictionary, one word a line; takes no words", {}, nullptr, Words},
};

} // namespace

std::span<const CCommand> GetCommands()
{
    // The array is static, so the span stays valid for the whole run.
    return Commands;
}
