/*
 * Prepares, once per machine, the letter and separator sets that its states consult as they step,
 * and makes the state in which reading begins. The const methods only read these sets, while what
 * varies between runs goes into the context that CreateInitialState makes. GetStepLetters comes
 * last in a step and turns the alternatives into lower-case dictionary letters.
 */
#include "machine/MachineImpl.h"

#include "machine/MachineStates.h"
#include "machine/StepAdapters.h"
#include "ulmar/Languages.h"
#include "ulmar/Symbols.h"

namespace Morphology {

namespace Symbols = Ulmar::Symbols;

namespace {

/// An Arabic letter, and those which are written like it but for a hamza or a madda that print often omits.
struct CHamzaCarrier {
    char16_t plain;
    std::u16string_view marked;
};

constexpr std::array<CHamzaCarrier, 3> HamzaCarriers{{
    {u'\u0627', u"\u0623\u0625\u0622"},
    {u'\u064A', u"\u0626"},
    {u'\u0648', u"\u0624"},
}};

// The widening goes one way: U+0627 also admits U+0623, U+0625 and U+0622, but U+0623 alone does
// not admit U+0627.
void AddHamzaLetters(CMachineLetterSet& letters)
{
    for (const CHamzaCarrier& carrier : HamzaCarriers) {
        if (letters.Contains(carrier.plain)) {
            for (const char16_t letter : carrier.marked) {
                letters.Add(letter);
            }
        }
    }
}

Vexo::CUnicodeSet MakeLetters(TLanguageId language)
{
    Vexo::CUnicodeSet letters = Ulmar::Languages::GetAlphabet(language);
    // The set serves CanStartWord, so a step that offers nothing but these signs opens no word,
    // while a digit does.
    for (const char16_t sign : {Symbols::Apostrophe, Symbols::Period, Symbols::Hyphen}) {
        letters.Delete(sign);
    }
    return letters | Ulmar::Languages::GetDigits(language);
}

Vexo::CUnicodeSet MakeSeparators(const CLanguageData& data)
{
    Vexo::CUnicodeSet separators;
    for (const char16_t sign : {Symbols::Space, Symbols::Hyphen, Symbols::Slash}) {
        separators.Add(sign);
    }
    if (data.GetAlphabet().Has(Symbols::Apostrophe)) {
        separators.Add(Symbols::Apostrophe);
    }
    return separators;
}

CMachineLetterSet MakeUnknownLetters(const Vexo::CUnicodeSet& separators)
{
    Vexo::CUnicodeSet all;
    // Zero stays out because GetStepLetters takes it to mean that a symbol has no letter.
    all.AddRange(u'\u0001', u'\uFFFF');
    return CMachineLetterSet(all - separators);
}

} // namespace

// Members are initialised in the order in which the class declares them. `checksParadigms` reads
// `endings`, and `unknownLetters` reads `matchesUnknownLetters` and `separators`, so their
// declarations must keep that order.
CMachineImpl::CMachineImpl(const CLanguageData& data, uint32_t tag, TMachineOptions options)
    : data(&data),
      mainDictionary(data.GetStemDictionary(TLanguageDataPart::MainDictionary)),
      endings(data.GetIndexTree(TLanguageDataPart::Endings)),
      letterTable(Ulmar::CLetterTable::Of(data.GetLanguage())),
      tag(tag),
      matchesUnknownLetters(options.Has(TMachineOption::UnknownLetters)),
      checksParadigms(options.Has(TMachineOption::CheckParadigms) && data.GetLanguageModel() != nullptr &&
                      endings != nullptr),
      letters(MakeLetters(data.GetLanguage())),
      separators(MakeSeparators(data)),
      unknownLetters(matchesUnknownLetters ? MakeUnknownLetters(separators) : CMachineLetterSet())
{}

Vexo::CPtr<IMachineState> CMachineImpl::CreateInitialState(IMachineState* followOn) const
{
    // The pointer to the new context is a temporary; the context lives on because the state takes
    // a counted pointer of its own.
    Vexo::CPtr<IMachineState> start = CreateWordStart(*Vexo::MakePtr<CMachineStateContext>(*this, followOn));
    if (data->GetLanguage() == Ulmar::Languages::Korean) {
        return Vexo::MakePtr<CKoreanStepAdapter>(std::move(start));
    }
    return start;
}

void CMachineImpl::GetAlphabet(CMachineAlphabet& alphabet) const
{
    alphabet.letters = data->GetAlphabet();
    for (const char16_t symbol : {Symbols::Hyphen, Symbols::Carry, Symbols::NewLine}) {
        alphabet.letters.Add(symbol);
    }
    if (matchesUnknownLetters) {
        alphabet.letters.Add(Symbols::Unknown);
    }
    alphabet.secondSet.DeleteAll();
    alphabet.thirdSet.DeleteAll();
}

bool CMachineImpl::HasCarry(std::u16string_view alternatives)
{
    return std::ranges::any_of(
        alternatives, [](char16_t symbol) { return symbol == Symbols::Hyphen || symbol == Symbols::Carry; });
}

bool CMachineImpl::IsLineBreak(std::u16string_view alternatives)
{
    // Counts only in first place: a newline listed after a letter is no line break, whereas
    // HasCarry looks at all the alternatives.
    return alternatives.starts_with(Symbols::NewLine);
}

const CMachineLetterSet& CMachineImpl::GetStepLetters(std::u16string_view alternatives,
                                                      CMachineLetterSet& buffer) const
{
    for (const char16_t alternative : alternatives) {
        if (alternative == Symbols::Unknown && matchesUnknownLetters) {
            // One unknown symbol outweighs the other alternatives, whatever its position: letters
            // already in the buffer are ignored.
            return unknownLetters;
        }
        if (const char16_t letter = letterTable.ConvertToLowerCase(alternative); letter != 0) {
            buffer.Add(letter);
        }
    }
    if (data->GetLanguage() == Ulmar::Languages::Arabic) {
        AddHamzaLetters(buffer);
    }
    return buffer;
}

} // namespace Morphology
