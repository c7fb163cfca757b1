#include "testkit/compiler/Misprints.h"

#include "testkit/LanguageFileWriter.h"
#include "testkit/compiler/LexemeShape.h"
#include "text/Normalization.h"

#include <algorithm>

// A correction from this model outranks nearly all other suggestions and cuts their search short, so only
// slips that leave little doubt are listed: swapped neighbours and a double letter written once.

namespace TestKit {

using namespace Morphology;

namespace {

/// A shorter word with a slip could be too many others, and the corrector takes no longer ones.
constexpr size_t MinSlipLength = 3;
constexpr size_t MaxSlipLength = 40;

std::u16string ToKey(std::u16string_view text, TLanguageId language)
{
    return std::u16string(NormalizeWordInLanguage(text, language).View());
}

void AddMisprint(CLanguageFileWriter& file, TLanguageId language, const CTypicalMisprint& misprint)
{
    using enum CTypicalMisprint::TPlace;
    std::u16string wrong = ToKey(misprint.wrong, language);
    std::u16string right = ToKey(misprint.right, language);
    if (misprint.place == End) {
        std::ranges::reverse(wrong);
        std::ranges::reverse(right);
    }
    // Only the letters that differ are stored, which lets most entries share their replacements.
    const size_t head = CountCommonLetters(wrong, right);
    const size_t tail = std::mismatch(wrong.rbegin(), wrong.rend() - static_cast<ptrdiff_t>(head),
                                      right.rbegin(), right.rend() - static_cast<ptrdiff_t>(head))
                            .first -
                        wrong.rbegin();

    CMisprintLeaf leaf;
    leaf.lastKeptLetter = static_cast<int>(head) - 1;
    leaf.tailStart = static_cast<int>(wrong.size() - tail);
    leaf.replacement = std::u16string_view(right).substr(head, right.size() - head - tail);
    leaf.isWholeWord = misprint.place == WholeWord;
    leaf.isForward = misprint.place != End;
    if (misprint.place == WholeWord) {
        const auto [mode, mask] = GetCaseOfWord(misprint.right);
        leaf.caseMode = mode;
        leaf.caseMask = mask;
    }
    file.AddMisprint(wrong, leaf);
}

/// The most frequent first.
std::vector<std::u16string_view>
FindFrequentForms(const CLexicon& lexicon, std::span<const CLexicon::CLexeme* const> lexemes, int limit)
{
    std::map<std::u16string_view, uint64_t> counts;
    for (const CLexicon::CLexeme* lexeme : lexemes) {
        for (const CLexicon::CForm& form : lexeme->forms) {
            if (form.count > 0) {
                counts[lexicon.GetText(form)] += form.count;
            }
        }
    }
    std::vector<std::u16string_view> forms;
    for (const auto& [form, count] : counts) {
        forms.push_back(form);
    }
    std::ranges::stable_sort(forms, std::greater(),
                             [&counts](std::u16string_view form) { return counts.at(form); });
    forms.resize(std::min<size_t>(forms.size(), std::max(limit, 0)));
    return forms;
}

std::vector<std::u16string> MakeSlips(const std::u16string& word)
{
    std::vector<std::u16string> slips;
    // People seldom get the first letter wrong.
    for (size_t position = 1; position + 1 < word.size(); position++) {
        std::u16string slip = word;
        if (word[position] == word[position + 1]) {
            slip.erase(position, 1);
        } else {
            std::swap(slip[position], slip[position + 1]);
        }
        if (slip.size() >= MinSlipLength && slip.size() <= MaxSlipLength) {
            slips.push_back(std::move(slip));
        }
    }
    return slips;
}

} // namespace

void AddMisprints(CLanguageFileWriter& file, TLanguageId language, const CLexicon& lexicon,
                  std::span<const CLexicon::CLexeme* const> lexemes, const CCompilerOptions& options)
{
    for (const CTypicalMisprint& misprint : options.misprints) {
        AddMisprint(file, language, misprint);
    }
    // Korean is typed by syllables, within which the letters cannot change places.
    if (language == Ulmar::Languages::Korean) {
        return;
    }

    // A slip that two forms share goes to the more frequent, and one that is a word itself to neither.
    std::map<std::u16string, std::u16string_view> slips;
    for (const std::u16string_view form : FindFrequentForms(lexicon, lexemes, options.misprintedFormCount)) {
        for (std::u16string& slip : MakeSlips(ToKey(form, language))) {
            slips.emplace(std::move(slip), form);
        }
    }
    for (const CLexicon::CLexeme* lexeme : lexemes) {
        for (size_t index = 0; index < lexeme->forms.size() && !slips.empty(); index++) {
            slips.erase(ToKey(lexicon.GetText(lexeme->forms[index]), language));
        }
    }
    for (const auto& [slip, form] : slips) {
        AddMisprint(file, language, {slip, std::u16string(form)});
    }
}

} // namespace TestKit
