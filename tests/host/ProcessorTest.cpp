/*
 * Calls the operations of a language processor, and of the forms, grammeme sets, machines and
 * states that it hands out, against the sample languages. The first test is a table of named
 * questions, each a function that returns whether the answer was right, run in one loop. The other
 * two tests cover calls that must end in an internal error.
 */
#include "tests/host/Host.h"
#include "vexo/io/archive/Archive.h"

#include <algorithm>
#include <functional>

using namespace Morphology;
namespace Languages = Ulmar::Languages;

namespace {

class CProcessorTest : public CHostTest {
protected:
    // The base class's constructor has already loaded the module and set its folders when this
    // initialiser runs, which `Open` depends on.
    const Vexo::CPtr<ILanguageProcessor> english = Open(Languages::English);

    /// The form of the word that its dictionary knows.
    Vexo::CPtr<IForm> Analyse(std::u16string_view word) const
    {
        // Returns the first reading, or null if there is none. The cases below use the result
        // unchecked, so they rely on `cats` having a reading.
        TFormArray forms;
        english->Analyse(word, TAnalysisFlag::NoCompounds, forms);
        return forms.IsEmpty() ? nullptr : forms[0];
    }
};

// Each of these operations is only a door to work that other tests examine closely. Here each must give the
// answer that the sample language holds, and not merely return.
TEST_F(CProcessorTest, EachQuestionAboutTheSampleHasItsAnswer)
{
    // The functions capture by reference and run in the loop at the end of this test, while the
    // fixture and `cases` still exist.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"GetDictionaryInfo",
         [&] {
             // The Cyrillic letter shows that the alphabet is that of English and not simply a set
             // of all letters.
             const CDictionaryInfo info = english->GetDictionaryInfo();
             return info.alphabet.ContainsAll(u"cat") && !info.alphabet.Has(u'я') && info.wordCount1 > 0;
         }},
        {"HasTrigram",
         [&] {
             return english->HasTrigram(u"cat", TTrigramTable::Start) &&
                    !english->HasTrigram(u"qxz", TTrigramTable::Start);
         }},
        {"CheckWordTrigrams",
         [&] { return english->CheckWordTrigrams(u"cats") && !english->CheckWordTrigrams(u"cqxzs"); }},
        {"CorrectMisprints",
         [&] {
             // `all_of` holds for an empty range, so the check for emptiness is what makes a
             // missing correction fail.
             TStringArray corrections;
             english->CorrectMisprints(u"recieve", corrections);
             // Both passes over the word may find the same correction.
             return !corrections.IsEmpty() && std::ranges::all_of(corrections, [](const auto& correction) {
                 return correction == u"receive";
             });
         }},
        {"GetStemLength",
         [&] {
             // The stem is `cat`, 3 letters, and the ending `s` makes the text 4.
             const auto cats = Analyse(u"cats");
             return cats->GetStemLength() == 3 && cats->GetTextLength() == 4;
         }},
        {"GetFormItem",
         [&] {
             const auto cats = Analyse(u"cats");
             CRecognitionFormItem item;
             // The item starts with a wrong kind and a stray junction, so the case passes only if
             // `GetFormItem` overwrites the one and clears the other.
             item.kind = TRecognitionKind::Template;
             item.junctions.Add({});
             cats->GetFormItem(item);
             return item.kind == TRecognitionKind::Ordinary && item.junctions.IsEmpty() &&
                    item.confidence == cats->GetConfidence() && item.weight > 0 &&
                    item.weight == cats->GetVariantWeight(0);
         }},
        {"IGrammemeSet::Clear and SetAll",
         [&] {
             const auto set = english->CreateGrammemeSet();
             // Clearing first gives `SetAll` something to do: a new set is already full, as the
             // comparison with a fresh one below shows.
             set->Clear();
             const bool cleared = set->IsEmpty() && !set->Has(0, 0);
             set->SetAll();
             return cleared && set->IsEqual(*english->CreateGrammemeSet()) && set->Has(0, 0);
         }},
        {"IMachineState::GetDictionaryId",
         [&] {
             const auto machine = english->CreateMachine(0);
             // Two states of one machine must share the identifier, and a state of another
             // language must have a different one.
             const auto id = machine->CreateInitialState()->GetDictionaryId();
             // Only the state is kept. The pointers to its processor and machine are gone by the
             // end of this line, so the state has to remain usable without them.
             const auto russian = Open(Languages::Russian)->CreateMachine(0)->CreateInitialState();
             return id != nullptr && id == machine->CreateInitialState()->GetDictionaryId() &&
                    id != russian->GetDictionaryId();
         }},
        {"IMachine::GetAlphabet",
         [&] {
             const auto alphabetOf = [&](TMachineOptions options) {
                 CMachineAlphabet alphabet;
                 // A leftover that `GetAlphabet` must remove, since `secondSet` is expected to be
                 // empty for the plain machine.
                 alphabet.secondSet.Add(u'x');
                 english->CreateMachine(0, options)->GetAlphabet(alphabet);
                 return alphabet;
             };
             // Carry and new line belong to the alphabet without any option, while the symbol for
             // unknown letters appears only when `UnknownLetters` asks for it.
             const CMachineAlphabet plain = alphabetOf({});
             return plain.letters.ContainsAll(u"cat") && plain.letters.Has(Ulmar::Symbols::Carry) &&
                    plain.letters.Has(Ulmar::Symbols::NewLine) && plain.secondSet.IsEmpty() &&
                    !plain.letters.Has(Ulmar::Symbols::Unknown) &&
                    alphabetOf(TMachineOption::UnknownLetters).letters.Has(Ulmar::Symbols::Unknown);
         }},
        {"IMachineState::Compare and TryMerge across languages",
         [&] {
             const auto ownState = english->CreateMachine(0)->CreateInitialState();
             const auto otherState = Open(Languages::Russian)->CreateMachine(0)->CreateInitialState();
             // The order between languages may go either way, but it must not be zero and must
             // turn round when the operands are swapped: if one comparison is negative, the other
             // is positive.
             const int order = ownState->Compare(*otherState);
             return order != 0 && (order < 0) == (otherState->Compare(*ownState) > 0) &&
                    !ownState->TryMerge(*otherState);
         }},
        {"IMachineState::Dump",
         [&] {
             Vexo::CTextStream stream;
             english->CreateMachine(0)->CreateInitialState()->Dump(stream);
             // The dump is framed by this rule, so the text has to both start and end with it. The
             // lines end in a carriage return and a line feed.
             const std::u16string_view rule = u"\t//---------------------------------\r\n";
             const std::u16string_view text = stream.Text().View();
             return text.starts_with(Vexo::Concat({rule, u"\tStem dictionary\r\n"})) &&
                    text.find(u"\tInitial state, StemLength = 0\r\n") != text.npos && text.ends_with(rule);
         }},
    };
    // Stops the test here if the word has no reading, as the cases would otherwise go through a
    // null pointer.
    ASSERT_TRUE(Analyse(u"cats"));
    for (const auto& [operation, answers] : cases) {
        // A failure names its operation and the loop goes on, so one run shows every wrong answer.
        EXPECT_TRUE(answers()) << operation;
    }
}

TEST_F(CProcessorTest, TheReservedOperationIsAnInternalError)
{
    EXPECT_INTERNAL_ERROR(english->UnsupportedOperation());
}

TEST_F(CProcessorTest, NoObjectThatAHostHoldsHasAnArchiveForm)
{
    const auto cats = Analyse(u"cats");
    const auto machine = english->CreateMachine(0);
    const auto recognition = Vexo::CreateObject<IRecognitionRequestProcessor>(RecognitionObjectName);
    // Held through their common base, so that one loop can call `Serialize` on objects of
    // unrelated interfaces.
    const Vexo::CPtr<Vexo::IObject> objects[] = {
        engine,
        english,
        cats,
        cats->GetLexeme(),
        cats->GetGrammarValue(0),
        english->CreateGrammemeSet(),
        english->CreateGrammemeTemplate(),
        english->CreateParadigmBuilderForWord(u"blorf"),
        english->CreateUserDictionaryEnumerator(),
        machine,
        machine->CreateInitialState(),
        recognition,
        recognition->CreateCacheDictionary(),
    };
    for (const auto& object : objects) {
        // A new archive for each object, so that nothing left by one failed call can affect the
        // next.
        Vexo::CArchive archive;
        // The elements share one static type, so the message takes the dynamic type from `typeid`
        // to tell which object failed.
        EXPECT_INTERNAL_ERROR(object->Serialize(archive)) << typeid(*object).name();
    }
}

} // namespace
