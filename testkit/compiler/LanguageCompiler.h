// Turns a table of word forms into a language-data file. In a test:
//
//     const CTestFolder folder;
//     const auto path = TestKit::WriteLanguage(folder.Path(), Ulmar::Languages::English, {
//         {u"go", u"go", u"PartOfSpeech=Verb|Tense=Present"},
//         {u"go", u"went", u"PartOfSpeech=Verb|Tense=Past"},
//     });
//
// docs/making-languages.md tells what is derived from the rows, and how. Any thread may call these functions.
#pragma once

#include "dictionary/Stem.h"
#include "language/file/SuggestProfile.h"
#include "testkit/compiler/Lexicon.h"
#include "ulmar/LanguageId.h"
#include "vexo/UnicodeString.h"

#include <functional>
#include <optional>

namespace TestKit {

class CLanguageFileWriter;
class CModelWriter;

/// A way in which people often miswrite. Both texts are written as in a word.
struct CTypicalMisprint {
    enum class TPlace { WholeWord, Beginning, End };

    std::u16string wrong;
    std::u16string right;
    TPlace place = TPlace::WholeWord;
};

struct CCompilerOptions {
    /// Any two words, or more, may be joined by hyphens; the last one is inflected, the others are written as
    /// their lemmas are.
    bool joinsWithHyphen = true;
    /// Nouns may be written together, directly or with one of `nounLinkingLetters` between them.
    bool joinsNouns = false;
    std::u16string nounLinkingLetters;
    /// Lists every form in the trie of the compound automaton, which narrows the places where a word is
    /// split. Words of a user dictionary, and words spelled without their accents, then join no compound.
    bool listsCompoundParts = false;

    /// Unknown words may be guessed to be of these parts of speech.
    std::vector<std::u16string> guessedPartsOfSpeech{u"Noun", u"Verb", u"Adjective", u"Adverb",
                                                     u"Invariable"};
    /// Writes the tables that rank guesses.
    bool scoresGuesses = true;

    /// Slips of the hand are listed for so many of the most frequent forms. Rows without a count get none.
    int misprintedFormCount = 2000;
    std::vector<CTypicalMisprint> misprints;

    /// Writes the letter trigrams of the lexemes that have only letters of the language.
    bool listsTrigrams = false;
    /// Writes the index of whole word forms, which recognition then walks instead of stems and endings.
    bool listsWordForms = false;

    /// The prices of the suggestion search, written into the file; none leaves the engine's defaults.
    std::optional<Morphology::CSuggestProfile> suggestProfile = std::nullopt;

    /// Gives the stems of the n-th lexeme, from 1, the stem value n. Otherwise all have 0.
    bool numbersLexemes = false;

    /// Sees the model when it is otherwise complete: add composite rules, word templates and the like here.
    std::function<void(CModelWriter& model)> extendModel;
    /// May change the confidence (100), flags, frequency and stem value that the stems of a lexeme will get.
    std::function<void(std::u16string_view lemma, Morphology::CStemAttributes& attributes)> adjustLexeme;
    /// Sees the file before it is written: add or replace parts, and set flags, here.
    std::function<void(CLanguageFileWriter& file)> extendFile;
};

/// What `make-language` uses: the defaults, and what is known of the language beyond any table.
CCompilerOptions GetUsualOptions(TLanguageId language);

/// A lexeme that the file does not hold.
struct CSkippedLexeme {
    std::u16string lemma;
    std::u16string partOfSpeech;
    std::string_view reason;

    /// One line of UTF-8 for a person.
    std::string Describe() const;
};

struct CCompiledLanguage {
    Vexo::CUnicodeString path;
    /// Of what the file holds; a repeated row counts once.
    int lexemeCount = 0;
    int formCount = 0;
    int paradigmCount = 0;
    int endingCount = 0;
    std::vector<CSkippedLexeme> skipped;
    /// Trigrams were asked for, but the language has too many letters.
    bool lacksTrigrams = false;
};

/// Writes the file into an existing folder, under the name by which the engine looks for that language.
CCompiledLanguage CompileLanguage(std::u16string_view folder, TLanguageId language, const CLexicon& lexicon,
                                  const CCompilerOptions& options = {});

/// The same for a fixture: answers the path, and throws `std::runtime_error` if a lexeme had to be left out.
Vexo::CUnicodeString WriteLanguage(std::u16string_view folder, TLanguageId language, const CLexicon& lexicon,
                                   const CCompilerOptions& options = {});

} // namespace TestKit
