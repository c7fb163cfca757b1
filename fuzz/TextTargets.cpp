// The targets whose input is text, put to sound languages.
#include "fuzz/Exercises.h"
#include "fuzz/Languages.h"
#include "language/LanguageData.h"
#include "model/LanguageModel.h"
#include "tools/XmlParser.h"

namespace Fuzz {

using namespace Morphology;

namespace {

/// Opens the input of the targets `words` and `recognition`; UTF-16 text follows.
struct CQuestion {
    // Its meaning depends on the operation: flags of an analysis, a suggestion, a request or a
    // machine, or the choices made in a paradigm builder.
    uint32_t flagBits = 0;
    // Passed to CHost::Open. Seeds store an index into GetTinyLanguages here.
    uint16_t language = 0;
    /// Of a recognition request, which has none unless this is not 0.
    uint16_t secondLanguage = 0;
};

constexpr char16_t PositionSeparator = u'|';
constexpr char16_t WordSeparator = u'\n';

// The counterpart of ReadWordQuestion and RunRecognition, which read the same structure and then
// the text. `secondLanguage` stays 0, so no seed asks for two languages; such inputs have to come
// from mutation.
TestKit::TBytes MakeQuestion(size_t language, std::u16string_view text, uint32_t flagBits = 0)
{
    return TestKit::CByteWriter()
        .Append<CQuestion>({.flagBits = flagBits, .language = static_cast<uint16_t>(language)})
        .AppendText(text)
        .Bytes();
}

/// A word to put to one of the tiny languages.
struct CWordQuestion {
    Vexo::CPtr<ILanguageProcessor> language;
    std::u16string word;
    uint32_t flagBits = 0;
};

CWordQuestion ReadWordQuestion(TInput input)
{
    CInputReader reader(input);
    // Has to be read before the text, which begins where the structure ends.
    const auto question = reader.Read<CQuestion>();
    return {CHost::Get().Open(question.language), reader.ReadText(), question.flagBits};
}

void RunWords(int operation, TInput input)
{
    const CWordQuestion question = ReadWordQuestion(input);
    // The index needs no check here: CTarget::Run keeps `operation` below `operationCount`, which
    // for this target is the length of the same table. RunParadigms relies on the same with
    // PageExercises.
    ExerciseWord(*question.language, LookupExercises[operation], question.word, question.flagBits);
}

/// After the searches of a language processor comes the engine's suggestion from given word forms.
constexpr int SuggestionsOperationCount = CountOf(SearchExercises) + 1;

void RunSuggestions(int operation, TInput input)
{
    const CWordQuestion question = ReadWordQuestion(input);
    // Indexes within the table are searches of the language processor. The one index left, equal
    // to the table's length, falls through to the engine's call below.
    if (operation < CountOf(SearchExercises)) {
        return ExerciseWord(*question.language, SearchExercises[operation], question.word, question.flagBits);
    }
    Attempt([&] {
        Vexo::CMap<Vexo::CUnicodeString, int> suggestions;
        // The word forms are made from the input: for `dog` they are `dogs` and `cat`.
        CHost::Get().engine->SuggestByWordForms(question.language->GetLanguage(), question.word,
                                                {question.word + u"s", u"cat"}, suggestions);
    });
}

void RunParadigms(int operation, TInput input)
{
    const CWordQuestion question = ReadWordQuestion(input);
    ExerciseWord(*question.language, PageExercises[operation], question.word, question.flagBits);
}

/// Each word of each tiny language, with each of `flagBits`, for every operation.
TSeeds MakeWordQuestions(int operationCount, std::initializer_list<uint32_t> flagBits = {0})
{
    TSeeds seeds;
    for (size_t language = 0; language < GetTinyLanguages().size(); ++language) {
        for (const std::u16string_view word : GetTinyLanguages()[language].words) {
            for (const uint32_t bits : flagBits) {
                seeds.push_back(MakeQuestion(language, word, bits));
            }
        }
    }
    // The four languages have 14, 5, 3 and 3 words, so one value of `flagBits` gives 25 questions
    // and two give 50, and this multiplies them by the number of operations.
    return ForEachOperation(operationCount, seeds);
}

// `ab|c`, a line break and `d` give two words: the first has the positions `ab` and `c`, the
// second has `d`. Letters that stand together in a position are alternatives to each other.
TLattices ParseLattices(std::u16string_view text)
{
    // There is a word with a position from the start, and each new word gets one too, so
    // `back().back()` below exists for any text. Empty text gives one word with one empty
    // position.
    TLattices words{{u""}};
    for (const char16_t letter : text) {
        if (letter == WordSeparator) {
            words.push_back({u""});
        } else if (letter == PositionSeparator) {
            words.back().emplace_back();
        } else {
            words.back().back() += letter;
        }
    }
    return words;
}

void RunRecognition(int operation, TInput input)
{
    CInputReader reader(input);
    const auto question = reader.Read<CQuestion>();
    const TLattices words = ParseLattices(reader.ReadText());
    std::vector languages{CHost::Get().Open(question.language)};
    // Since 0 means none, language 0 can be the first of two languages but not the second.
    if (question.secondLanguage != 0) {
        languages.push_back(CHost::Get().Open(question.secondLanguage));
    }
    ExerciseRecognition(languages, static_cast<TRecognitionExercise>(operation), words, question.flagBits);
}

TSeeds MakeLattices()
{
    using namespace Ulmar::Symbols;
    // One seed made by hand for what the tiny languages' words lack: special symbols in positions
    // of their own, and a last position with two alternatives, `t` and `l`.
    TSeeds seeds{
        MakeQuestion(0, std::u16string{u'c', u'|', Unknown, u'|', Carry, u'|', NewLine, u'|', u't', u'l'})};
    for (size_t language = 0; language < GetTinyLanguages().size(); ++language) {
        for (const std::u16string_view word : GetTinyLanguages()[language].words) {
            std::u16string text;
            for (const char16_t letter : word) {
                text += {letter, PositionSeparator};
            }
            // `cat` has become `c|a|t|` by now. The last separator must go, or ParseLattices would
            // add an empty fourth position. This needs a word that is not empty, as the listed
            // ones are.
            text.pop_back();
            seeds.push_back(MakeQuestion(language, text));
        }
    }
    return ForEachOperation(static_cast<int>(TRecognitionExercise::Count), seeds);
}

/// The input as the text of a grammar value, and as XML.
void RunTexts(int /*operation*/, TInput input)
{
    // Made on the first run and kept for later ones, so that an input costs only its own parsing.
    static const auto english = Vexo::MakePtr<CLanguageData>(
        Ulmar::Languages::English, u"",
        CHost::Get().engine->GetDictionaryPath(Ulmar::Languages::English, TDictionaryPathKind::LanguageData));
    const std::u16string text = CInputReader(input).ReadText();
    Attempt([&] {
        const CMorphologicalLanguageModel& model = *english->GetLanguageModel();
        // Goes from text to a grammar value and back to text.
        model.MakeGrammarValue(model.GetGrammarModel().GrammarValueFromText(text)).GetText();
    });
    Attempt([&] {
        VexaTools::CXMLParser parser;
        parser.Parse(text);
        // Parses again what the parser itself gives as the document's text. This is reached only
        // if the first parse did not throw.
        parser.Parse(parser.GetDocumentText());
    });
}

TSeeds MakeTexts()
{
    // The first two texts are meant for the grammar value. The third packs a declaration, a
    // comment, both kinds of quotes, entities, an empty element and a CDATA section into one short
    // document.
    TSeeds seeds;
    for (const std::u16string_view text :
         {u"Noun Plural", u"Verb Past Undefined",
          u"<?xml version=\"1.0\"?><!-- c --><a b='1' c=\"&lt;\">x &amp; y<d/><![CDATA[<z>]]></a>"}) {
        seeds.push_back(TestKit::CByteWriter().AppendText(text).Bytes());
    }
    return seeds;
}

} // namespace

const CTarget Words{.name = "words",
                    .run = RunWords,
                    .makeSeeds = [] { return MakeWordQuestions(CountOf(LookupExercises)); },
                    .operationCount = CountOf(LookupExercises)};
// Shares the inputs of `words`, as `paradigms` does, because all three read them through
// ReadWordQuestion. The same bytes may still choose another operation, since the first byte is
// taken modulo a different count.
const CTarget Suggestions{.name = "suggestions",
                          .run = RunSuggestions,
                          .makeSeeds = [] { return MakeWordQuestions(SuggestionsOperationCount); },
                          .operationCount = SuggestionsOperationCount,
                          .inputKind = "words"};
const CTarget Paradigms{.name = "paradigms",
                        .run = RunParadigms,
                        .makeSeeds =
                            [] {
                                // An HTML page and an XML one.
                                return MakeWordQuestions(CountOf(PageExercises), {0, 1u << PageChoiceShift});
                            },
                        .operationCount = CountOf(PageExercises),
                        .inputKind = "words"};
// Keeps its inputs apart although they open with the same structure, because here the separators
// in the text have a meaning.
const CTarget Recognition{"recognition", RunRecognition, MakeLattices,
                          static_cast<int>(TRecognitionExercise::Count)};
// With the default of one operation, CTarget::Run passes on the whole input. MakeTexts therefore
// puts no operation byte in front of its seeds, unlike the other targets here.
const CTarget Texts{"texts", RunTexts, MakeTexts};

} // namespace Fuzz
