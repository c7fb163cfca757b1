/*
 * Reads and writes a dictionary as text, one word at a time. `Reset` looks at the first line to
 * choose between lines of a word with its confidence and free text, and `GetNext` follows that
 * choice. Free text may come in parts of a line: `TakeFreeText` joins each part to the word held
 * back from the one before, and `ReadFreeWord` cuts words from the result. Words are unescaped
 * only after they are cut, so an escaped separator stays inside its word.
 */
#include "userdict/text/UserDictionaryTextFile.h"

#include "ulmar/Languages.h"
#include "userdict/text/WordEscape.h"

#include <algorithm>

namespace Morphology {

namespace {

constexpr std::u16string_view HeaderMark = u"DICTIONARY_PROPERTIES";
constexpr std::u16string_view ConfidenceProperty = u"USE_CONFIDENCE";

const Vexo::CUnicodeSet& GetDefaultSeparators()
{
    static const Vexo::CUnicodeSet separators = [] {
        Vexo::CUnicodeSet set(u"!\"()*,./:;<=>?[]{}„‹‘’“”•–—›\u00A0«·»");
        set.AddRange(u'\x01', u' ');
        return set;
    }();
    return separators;
}

/// Removes the letters at the start of the text that meet the condition, and returns them.
template<class TCondition>
std::u16string_view TakeWhile(std::u16string_view& text, TCondition condition)
{
    // Both views go on pointing into the caller's string, which must stay unchanged while they are
    // in use.
    const std::u16string_view taken(text.begin(), std::ranges::find_if_not(text, condition));
    text.remove_prefix(taken.size());
    return taken;
}

// Works on text that `EscapeDictionaryWord` has already escaped, so a `%` added here is not
// escaped a second time.
Vexo::CUnicodeString EscapeForCodePage(std::u16string_view word, Vexo::CTextFile& file)
{
    Vexo::CUnicodeString text = EscapeDictionaryWord(word);
    if (file.CanWrite(text)) {
        return text;
    }
    Vexo::CUnicodeString writable;
    for (const char16_t letter : text) {
        if (file.CanWrite({&letter, 1})) {
            writable += letter;
        } else {
            writable += EscapeLetter(letter);
        }
    }
    return writable;
}

} // namespace

// With `’` among the word letters, `don’t` is read as one word; without it, as `don` and `t`.
CUserDictionaryTextFile::CUserDictionaryTextFile(std::u16string_view path, Vexo::TTextFileMode mode,
                                                 int codePage, const Vexo::CUnicodeSet& wordLetters)
    : CDictionaryTextFile(path, mode, codePage), separators(GetDefaultSeparators() - wordLetters)
{}

void CUserDictionaryTextFile::Reset()
{
    OpenForReading();
    heldBack.clear();
    isSkippingWord = false;
    Vexo::CUnicodeString first;
    Input().ReadTextLine(first);
    isLineGoingOn = Input().IsLineCut();
    const bool isHeader = first.starts_with(HeaderMark);
    // Only the first part of a long header is searched. A header without the property is dropped
    // as well, and the lines after it are read as free text.
    hasConfidences = isHeader && first.Find(ConfidenceProperty) != Vexo::NotFound;
    if (isHeader) {
        SkipRestOfLine();
        // Text left from an earlier pass would otherwise come out as the first words when the
        // header names no confidences.
        pendingText = {};
    } else {
        // A first line that is no header is already content, so its words must not be lost.
        TakeFreeText(first, true);
    }
}

bool CUserDictionaryTextFile::GetNext(CUserWord& word)
{
    // Opening reads the header, which tells how to read the rest.
    Input();
    return hasConfidences ? ReadConfidenceLine(word) : ReadFreeWord(word);
}

bool CUserDictionaryTextFile::ReadConfidenceLine(CUserWord& word)
{
    if (!ReadTrimmedLine(line)) {
        return false;
    }
    // A line too long for a part holds a word too long for any dictionary.
    isLineGoingOn = Input().IsLineCut();
    SkipRestOfLine();
    std::u16string_view rest = line;
    // The first plain space ends the word, since one inside a word is written as an escape:
    // `new%0020york 80` gives `new york` and leaves ` 80` for the confidence.
    word = {UnescapeDictionaryWord(TakeWhile(rest, [](char16_t letter) { return letter != u' '; }))};
    // What is not a number leaves the default confidence.
    Vexo::CUnicodeString(rest).Value(word.confidence);
    return true;
}

bool CUserDictionaryTextFile::ReadFreeWord(CUserWord& word)
{
    const Vexo::CUnicodeSet& punctuation = GetDefaultSeparators();
    std::u16string_view text;
    while (text.empty()) {
        if (pendingText.empty()) {
            Vexo::CTextFile& input = Input();
            // Taken before the flag is renewed below: the part about to be read starts a line only
            // if the previous part ended one.
            const bool isLineStart = !isLineGoingOn;
            Vexo::CUnicodeString part;
            if (!input.ReadTextLine(part)) {
                return false;
            }
            isLineGoingOn = input.IsLineCut();
            TakeFreeText(part, isLineStart);
            continue;
        }
        // Punctuation that the language uses in words still begins none.
        TakeWhile(pendingText, [&](char16_t letter) { return punctuation.Has(letter); });
        // Only a true separator ends the word: where `’` is a word letter, `’don’t,` gives
        // `don’t`. The word is empty only if nothing but punctuation was left, and then the loop
        // reads on.
        text = TakeWhile(pendingText, [&](char16_t letter) { return !separators.Has(letter); });
    }
    word = {UnescapeDictionaryWord(text)};
    return true;
}

/// A line is trimmed as a whole, and a long one is cut into words only where a word ends.
void CUserDictionaryTextFile::TakeFreeText(std::u16string_view part, bool isLineStart)
{
    const auto isWordLetter = [&](char16_t letter) { return !separators.Has(letter); };
    // White space at the end of a part that is not the last must stay, because it separates the
    // words on either side of the cut.
    if (!isLineGoingOn) {
        while (!part.empty() && Vexo::IsSpace(part.back())) {
            part.remove_suffix(1);
        }
    }
    if (isLineStart) {
        TakeWhile(part, Vexo::IsSpace);
    }
    // A line that comes as `one tw` and `o three` first yields `one ` and holds back `tw`; here
    // that becomes `two three`.
    line = Vexo::Concat({heldBack, part});
    heldBack.clear();
    if (isSkippingWord) {
        std::u16string_view rest = line;
        TakeWhile(rest, isWordLetter);
        // If the whole part belongs to the word being skipped, the skipping lasts into the next
        // part.
        isSkippingWord = rest.empty() && isLineGoingOn;
        // `rest` points into `line`, so it is copied to a string of its own before `line` is
        // overwritten.
        line = Vexo::CUnicodeString(rest);
    }
    if (isLineGoingOn) {
        // Searches backwards for the start of the last word. After a separator at the very end,
        // the offset equals the size and nothing is held back.
        const auto wordStart = std::ranges::find_if_not(line.rbegin(), line.rend(), isWordLetter).base();
        const auto wordOffset = static_cast<size_t>(wordStart - line.begin());
        // A line that is a single word so far is held back whole until it outgrows `MaxLinePart`.
        if (wordOffset > 0 || line.size() <= Vexo::CTextFile::MaxLinePart) {
            heldBack = line.substr(wordOffset);
            line.resize(wordOffset);
        } else {
            // It is rejected as it is; the rest of it must not come back as words of their own.
            isSkippingWord = true;
        }
    }
    // A view of `line`, which therefore must not change until these words have been read.
    pendingText = line;
}

void CUserDictionaryTextFile::SkipRestOfLine()
{
    for (Vexo::CUnicodeString rest; isLineGoingOn && Input().ReadTextLine(rest);) {
        isLineGoingOn = Input().IsLineCut();
    }
    // Also ends the line when the file ran out before its last part.
    isLineGoingOn = false;
}

// Both words must be in this line, for `Reset` to choose the form with confidences when the file
// is read back.
void CUserDictionaryTextFile::WriteHeader(Vexo::CTextFile& output) const
{
    output.WriteTextLine(Vexo::Concat({HeaderMark, u"=", ConfidenceProperty}));
}

void CUserDictionaryTextFile::WriteWord(std::u16string_view word, int confidence)
{
    Vexo::CTextFile& output = Output();
    output.WriteTextLine(Vexo::Concat({EscapeForCodePage(word, output), u" ", Vexo::UnicodeStr(confidence)}));
}

Vexo::CPtr<CSortedStream> ConvertTextToImport(const CLanguageData& data, std::u16string_view path)
{
    CUserDictionaryTextFile words(path, Vexo::TTextFileMode::Read,
                                  Ulmar::Languages::GetCodePage(data.GetLanguage()), data.GetAlphabet());
    return CWordsToStemsConverter(data).ConvertWords(words, TConversionOption::AsWritten);
}

} // namespace Morphology
