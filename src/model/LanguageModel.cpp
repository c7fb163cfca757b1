/*
 * Opens a model from its bytes and hands out what its tables hold. The constructor reads the
 * preamble, then the header, and binds the tables as views. Only then does it collect the function
 * words and the linking letters in use, which are looked up in those tables. Later calls decode a
 * record or a list when it is asked for, by index or by byte offset.
 */
#include "model/LanguageModel.h"

#include "base/Identifiers.h"

#include <algorithm>

namespace Morphology {

namespace {

constexpr std::u16string_view FunctionWordNames[] = {u"Article", u"Conjunction", u"Particle", u"Preposition",
                                                     u"Postposition"};

constexpr int InvalidStringId = -1;

std::u16string_view ReadLetters(CByteView bytes)
{
    // The letters follow a 32-bit count of them.
    return bytes.Text(SizeOf<uint32_t>, bytes.Read<uint32_t>(0));
}

std::string_view ReadCountedBytes(CByteView bytes)
{
    const std::span<const std::byte> text = ReadCountedList<char>(bytes).View().Bytes();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

} // namespace

CMorphologicalLanguageModel::CMorphologicalLanguageModel(std::span<const std::byte> blob,
                                                         std::u16string_view path)
    : source(ERR_LC_INVALID_MODEL_FILE, path)
{
    const CByteView bytes(blob, source);
    const auto preamble = bytes.Read<CModelPreambleRecord>(0);
    identity = preamble.identity;
    // An empty model stops here with its identity kept, `isEmpty` still true and no table bound.
    if (preamble.headerOffset == CModelPreambleRecord::NoHeader) {
        return;
    }

    // The view starts at the header because table offsets are counted from there, not from the
    // start of the file.
    const CModelHeader header(bytes.From(preamble.headerOffset));
    isEmpty = false;
    language = header.GetLanguage();
    userWordParadigmId = header.GetUserWordParadigmId();
    // Attached first, since the check below and the search for function words both need its
    // categories.
    grammar.Attach(header.GetTable(TModelTable::Grammar));
    // A model that has paradigms has the two categories that make up their types.
    Check(grammar.GetCategoryCount() >= FirstOwnCategory);
    paradigms.Attach(header);
    templates = CTemplateTables(header);
    ruleTables = CGRuleTables(header);
    BindTables(header);
    CollectFunctionWords();
    // Must come after `BindTables`: before it there would be no rules to walk and no linking
    // letters to compare with.
    CollectRuleLinkingLetters();
}

void CMorphologicalLanguageModel::BindTables(const CModelHeader& header)
{
    // This pool is addressed by byte offset, as in `GetDataAt`, and so is the one of change lists.
    valueLists = ReadBytePool(header.GetTable(TModelTable::GrammarValueLists));
    wordTemplates = ReadArray<CWordTemplate>(header.GetTable(TModelTable::WordTemplates));
    wordTemplateNames = CMappedStringArray(header.GetTable(TModelTable::WordTemplateNames));
    templateLetters = ReadLetters(header.GetTable(TModelTable::TemplateLetters));
    compositeRules = ReadArray<CCompositeRuleRecord>(header.GetTable(TModelTable::CompositeRules));
    compositeRuleNames = CMappedStringArray(header.GetTable(TModelTable::CompositeRuleNames));
    linkingLetters = ReadLetters(header.GetTable(TModelTable::LinkingLetters));
    changeLists = ReadBytePool(header.GetTable(TModelTable::ChangeLists));
    modifierPrograms = ReadBytePool(header.GetTable(TModelTable::ModifierPrograms));
    vParadigms = CRecordTable16(header.GetTable(TModelTable::VParadigms));
    pageTemplates = CRecordTable32(header.GetTable(TModelTable::PageTemplates));
    questions = CRecordTable16(header.GetTable(TModelTable::Questions));
    questionStrings = CRecordTable16(header.GetTable(TModelTable::QuestionStrings));
}

void CMorphologicalLanguageModel::CollectFunctionWords()
{
    for (const std::u16string_view name : FunctionWordNames) {
        // A language may lack some of these, such as articles. The search then gives 0, and the
        // name is passed over.
        if (const int partOfSpeech = grammar.FindValueInCategory(PartOfSpeechCategory, name);
            partOfSpeech != 0) {
            functionWords.Add(partOfSpeech);
        }
    }
}

CGrammarValue CMorphologicalLanguageModel::GetInvariableGrammarValue() const
{
    return MakeGrammarValue(
        CPackedGrammarValue::OfType(grammar.GetValueIndex(PartOfSpeechCategory, InvariableName),
                                    grammar.GetValueIndex(GrammaticalTypeCategory, UndefinedValueName)));
}

int CMorphologicalLanguageModel::GetPartOfSpeechCount() const
{
    // The grammar of an empty model was never attached, so the 1 for "Undefined" is given without
    // asking it.
    return isEmpty ? 1 : grammar.GetValueCount(PartOfSpeechCategory);
}

CGrammarValueList CMorphologicalLanguageModel::GetDataAt(int32_t offset) const
{
    Vexo::Assert(offset != CParadigmRecord::NoValueList);
    const CByteView list = valueLists.From(offset);
    // The list opens with a 32-bit count, and the values start at `ValueListHeaderSize`.
    return list.Table<CPackedGrammarValue>(ValueListHeaderSize, list.Read<int32_t>(0));
}

int CMorphologicalLanguageModel::CountLeadingListedLetters(std::u16string_view word) const
{
    // When every letter is listed the search gives `npos`, which the minimum turns into the
    // length. With the template letters "ab", the word "abc" gives 2 and "aba" gives 3.
    return static_cast<int>(std::min(word.find_first_not_of(templateLetters), word.size()));
}

CGrammarChangeList CMorphologicalLanguageModel::GetCompoundPartData(uint16_t offset) const
{
    // Guards against a mistake of the caller. `CCompositeRule::GetChanges` tests the id from the
    // file beforehand, so that damage raises the model's error instead.
    Vexo::Assert(offset != InvalidChangeListId);
    return ReadCountedList<CGrammarChange>(changeLists.From(offset));
}

CVParadigm CMorphologicalLanguageModel::GetVParadigm(int id) const
{
    const CByteView bytes = vParadigms[id];
    const auto record = bytes.Read<CVParadigmRecord>(0);
    // The cells lie right after the fixed record, which holds their number.
    return {record, bytes.Table<CPackedGrammarValue>(sizeof(record), record.cellCount)};
}

std::string_view CMorphologicalLanguageModel::GetPageTemplate(int id) const
{
    return ReadCountedBytes(pageTemplates[id]);
}

CGrammarQuestion CMorphologicalLanguageModel::GetQuestion(int index) const
{
    const CByteView bytes = questions[index];
    const auto record = bytes.Read<CGrammarQuestionRecord>(0);
    // Laid out like a paradigm page: a fixed record, then as many answers as it says.
    return {record, bytes.Table<CGrammarAnswer>(sizeof(record), record.answerCount)};
}

std::string_view CMorphologicalLanguageModel::GetStringText(int id) const
{
    Vexo::Assert(id != InvalidStringId);
    return ReadCountedBytes(questionStrings[id]);
}

void CMorphologicalLanguageModel::CollectRuleLinkingLetters()
{
    // If the model links with "os" and four rules have 0, "s", "s" and "x", the flag is set and
    // the collected letters are "s": the repeat and the unlisted "x" are left out.
    for (int index = 0; index < GetCompositeRuleCount(); index++) {
        const char16_t letter = GetCompositeRule(index).GetLinkingLetter();
        if (letter == 0) {
            hasRuleWithoutLinkingLetter = true;
        } else if (linkingLetters.find(letter) != linkingLetters.npos &&
                   ruleLinkingLetters.find(letter) == ruleLinkingLetters.npos) {
            ruleLinkingLetters += letter;
        }
    }
}

} // namespace Morphology
