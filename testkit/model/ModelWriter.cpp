/*
 * Turns specs of paradigms, compound rules, word templates, pages and questions into the tables of
 * a model. Adding a thing resolves its grammar texts at once, so the types and values they name
 * must be defined before. Lists of varying length go into shared byte pools, and the records hold
 * their offsets. Lists of names grow in step with their tables, so that one index serves both.
 * Building only reads what was collected, and so can be repeated or followed by more additions.
 */
#include "testkit/model/ModelWriter.h"

#include "dictionary/Stem.h"

#include <algorithm>

namespace TestKit {

using namespace Morphology;

namespace {

/// Adds the item, and answers its index.
template<class T>
int AddItem(std::vector<T>& items, std::type_identity_t<T> item)
{
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

void AddNewLetters(std::u16string& list, std::u16string_view letters)
{
    for (const char16_t letter : letters) {
        // Letters keep the order in which they first came. Zero stands for no letter, so a rule
        // without a linking letter adds nothing.
        if (letter != 0 && list.find(letter) == list.npos) {
            list += letter;
        }
    }
}

uint32_t ToCaseClass(std::optional<TCaseMode> mode)
{
    return mode ? static_cast<uint32_t>(*mode) : CCompositeRule::AnyCaseClass;
}

TNames GetAnyPartValues(const CGrammarWriter& grammar)
{
    TNames values = grammar.GetValueNames(PartOfSpeechCategory);
    // The first is the undefined part of speech.
    values.front().clear();
    return values;
}

} // namespace

// The type must exist before the paradigm's value is looked up, and this paradigm must come first
// to get the id `InvariableParadigmId`. The zero count takes 2 bytes, so later change lists start
// at offset 2 or beyond.
CModelWriter::CModelWriter(TLanguageId language) : language(language)
{
    // The id 0 stands for no changes, and so names an empty list.
    changeLists.Append<int16_t>(0);
    const std::u16string invariable(InvariableName);
    grammar.AddType(invariable);
    AddParadigm({.name = invariable, .value = invariable, .rules = {{.inflexions = {CInflexionSpec()}}}});
}

int32_t CModelWriter::AddValueList(const TNames& texts)
{
    // The id of the list is its byte offset in the pool, so it is taken before anything is
    // appended.
    const int32_t offset = valueLists.Size();
    CByteWriter header(ValueListHeaderSize);
    header.Set<int32_t>(0, ToField<int32_t>(texts.size()));
    const std::vector<CPackedGrammarValue> values = grammar.Values(texts);
    valueLists.AppendBytes(header.Bytes()).AppendBytes(std::as_bytes(std::span(values)));
    return offset;
}

int CModelWriter::AddParadigm(const CParadigmSpec& recipe)
{
    // Keeps each id below `NoParadigm`, which thus never names a real paradigm.
    Vexo::Assert(paradigms.size() < CStemAttributes::NoParadigm);
    CParadigmRecord record{.grammarValue = Value(recipe.value),
                           .attribute = recipe.attribute,
                           .templateId = recipe.templateId,
                           .ruleListId = AddRuleList(recipe.rules),
                           .baseQuality = ToField<int16_t>(recipe.baseQuality)};
    // The list is written only if some rule has a value. It then holds one for each rule, the
    // empty ones too, so that a place in the list equals the index of the rule.
    if (std::ranges::any_of(recipe.rules, [](const CRuleSpec& rule) { return !rule.value.empty(); })) {
        TNames values;
        for (const CRuleSpec& rule : recipe.rules) {
            values.push_back(rule.value);
        }
        record.valueListOffset = AddValueList(values);
    }
    paradigmNames.push_back(recipe.name);
    const int id = AddItem(paradigms, record);
    if (recipe.isGuessed) {
        AddGuesses(id, recipe.rules);
    }
    return id;
}

// Answers the index of the entry if there is one rule, otherwise `RuleListBit` with a byte offset
// into `ruleLists`. Without rules, that offset leads to a list with the count 0.
uint32_t CModelWriter::AddRuleList(const std::vector<CRuleSpec>& rules)
{
    const bool namesLemma = std::ranges::any_of(
        rules, [](const CRuleSpec& rule) { return rule.lemmaPosition.value_or(NoLemma) != NoLemma; });
    std::vector<uint32_t> entries;
    for (const CRuleSpec& rule : rules) {
        // Only the first rule can get the default position 0, and only if no rule names a
        // position. If the second of three rules says 1, the first and third get `NoLemma`. A rule
        // that says `NoLemma` itself does not count as naming one, but keeps it.
        entries.push_back(AddRuleEntry(rule, entries.empty() && !namesLemma ? 0 : NoLemma));
    }
    if (entries.size() == 1) {
        return entries[0];
    }
    const uint32_t offset = ruleLists.Size();
    ruleLists.AppendBytes(EncodeCountedList(entries));
    return CParadigmRecord::RuleListBit | offset;
}

uint32_t CModelWriter::AddRuleEntry(const CRuleSpec& recipe, int defaultLemmaPosition)
{
    const CGRuleReference reference = programs.Add(recipe.rule);
    const int lemmaPosition = recipe.lemmaPosition.value_or(defaultLemmaPosition);
    // The mode shares its field with the bit for rare rules, which is added below.
    const int caseMode = recipe.caseMode ? static_cast<int>(*recipe.caseMode) : CGRuleEntry::KeepCaseMode;
    return AddItem(ruleEntries,
                   {reference.programReference, reference.argumentListId,
                    inflexions.AddSet(grammar, recipe.inflexions, lemmaPosition, recipe.inflexionKey),
                    ToField<int16_t>(recipe.quality),
                    ToField<uint16_t>(caseMode | (recipe.isRare ? CGRuleEntry::FirstAttributeBit : 0))});
}

void CModelWriter::AddGuesses(int paradigmId, const std::vector<CRuleSpec>& rules)
{
    for (int ruleIndex = 0; ruleIndex < std::ssize(rules); ruleIndex++) {
        for (const CInflexionSpec& inflexion : rules[ruleIndex].inflexions) {
            // Such a form has an id in place of its ending, so there is no ending to guess by.
            if (!inflexion.specialEndingId) {
                AddGuess(inflexion.ending, {paradigmId, ruleIndex});
            }
        }
    }
}

void CModelWriter::AddGuess(std::u16string_view ending, CPseudoForm form, TPseudoFormList list)
{
    inflexions.AddGuess(ending, form, list);
}

int CModelWriter::GetParadigmId(std::u16string_view name) const
{
    // If several paradigms have the name, the first is found.
    const auto found = std::ranges::find(paradigmNames, name);
    if (found == paradigmNames.end()) {
        Vexo::GenerateInternalError(Vexo::Concat({u"unknown paradigm: ", name}));
    }
    return static_cast<int>(found - paradigmNames.begin());
}

int CModelWriter::AddCompositeRule(const CCompositeRuleSpec& recipe)
{
    using TRecord = CCompositeRuleRecord;
    TRecord record;
    record.grammarValue = Value(recipe.value);
    record.changeListId = AddChangeList(recipe.changes);
    record.confidencePercent = recipe.confidencePercent;
    record.linkingLetter = recipe.linkingLetter;
    // This sets the flags outright, so it has to come before `SetPart`, which adds the bits of
    // each side to them.
    record.flags = TRecord::HeadSide.Make(static_cast<uint32_t>(recipe.head)) |
                   TRecord::CompoundCaseClass.Make(ToCaseClass(recipe.caseClass)) |
                   TRecord::JoinsInsideWord.Make(recipe.joinsInsideWord) |
                   TRecord::ConfidenceMode.Make(static_cast<uint32_t>(recipe.confidenceMode)) |
                   TRecord::ReplacesMarkedValues.Make(recipe.replacesMarkedValues);
    for (const std::u16string& name : recipe.agreement) {
        constexpr int WordBits = 32;
        const int category = grammar.GetCategory(name);
        // Category 37 is bit 5 of word 1. A category beyond the last word makes `at` throw.
        record.agreementCategories.at(category / WordBits) |= uint32_t{1} << category % WordBits;
    }
    SetPart(record, TCompoundSide::Left, recipe.left);
    SetPart(record, TCompoundSide::Right, recipe.right);

    AddLinkingLetters({&recipe.linkingLetter, 1});
    compositeRuleNames.push_back(recipe.name);
    return AddItem(compositeRules, record);
}

void CModelWriter::SetPart(CCompositeRuleRecord& record, TCompoundSide side, const CCompoundPartSpec& recipe)
{
    const auto index = static_cast<size_t>(side);
    // The default is worked out now, so parts of speech added to the grammar later are not in it.
    record.valueListOffsets[index] =
        AddValueList(recipe.values.empty() ? GetAnyPartValues(grammar) : recipe.values);
    record.sideValues[index] = Value(recipe.sideValue);
    record.spellings[index] = {recipe.includingTemplateId, recipe.excludingTemplateId};
    record.flags |= CCompositeRuleRecord::RequiredCaseClass[index].Make(ToCaseClass(recipe.caseClass)) |
                    CCompositeRuleRecord::RequiredPartKind[index].Make(static_cast<uint32_t>(recipe.kind));
}

uint16_t CModelWriter::AddChangeList(const TNames& names)
{
    if (names.empty()) {
        return CCompositeRule::NoChangeListId;
    }
    std::vector<CGrammarChange> changes;
    for (const std::u16string& name : names) {
        // The name is tried as a grammeme first. If it is none, it is taken for a category, and
        // the value 0 clears that.
        const std::optional<CGrammeme> grammeme = grammar.FindGrammeme(name);
        const auto [category, value] = grammeme ? *grammeme : CGrammeme{grammar.GetCategory(name), 0};
        changes.push_back({ToField<uint8_t>(category), ToField<uint8_t>(value)});
    }
    // Another list is an internal error once the pool is longer than 65535 bytes.
    const auto offset = ToField<uint16_t>(changeLists.Size());
    changeLists.AppendBytes(EncodeCountedList(changes));
    return offset;
}

void CModelWriter::AddLinkingLetters(std::u16string_view letters)
{
    AddNewLetters(linkingLetters, letters);
}

int CModelWriter::AddWordTemplate(const CWordTemplateSpec& recipe)
{
    const bool isWholeWord = recipe.prefixes.empty();
    // Exactly one of prefixes and words must be given: with both or neither, the two sides are
    // equal and this fails.
    Vexo::Assert(isWholeWord != recipe.words.empty());
    wordTemplateNames.push_back(recipe.name);
    // For whole words the suffix list holds the words, and the suffixes of the spec go unused. The
    // middle letters are a list of one string, so their id is that of the string itself.
    return AddItem(wordTemplates,
                   {.grammarValue = Value(recipe.value),
                    .prefixListId = isWholeWord ? WholeWordListId : AddWordTemplateList(recipe.prefixes),
                    .suffixListId = AddWordTemplateList(isWholeWord ? recipe.words : recipe.suffixes),
                    .middleListId = AddWordTemplateList({recipe.middleLetters}),
                    .flags = recipe.flags});
}

uint16_t CModelWriter::AddWordTemplateList(const TNames& strings)
{
    for (const std::u16string& text : strings) {
        AddNewLetters(templateLetters, text);
    }
    return templates.AddList(strings);
}

void CModelWriter::AddModifierProgram(const CModifierProgramSpec& recipe)
{
    const CModifierProgramRecord record{ToField<int16_t>(recipe.steps.size()), recipe.anchorLetter,
                                        ToField<uint16_t>(recipe.type)};
    // Programs lie one after another and get no id. The step count in front tells how many steps
    // belong to each.
    modifierPrograms.AppendBytes(EncodeRecord(record, recipe.steps));
}

int CModelWriter::AddVParadigm(const CVParadigmSpec& recipe)
{
    // The full page is added before the short one. Equal pages are not shared: each gets an id of
    // its own.
    const CVParadigmRecord record{.cellCount = ToField<int32_t>(recipe.cells.size()),
                                  .grammarValue = Value(recipe.value),
                                  .inflexionKey = recipe.inflexionKey,
                                  .pageTemplateId = AddPageTemplate(recipe.page),
                                  .shortPageTemplateId = recipe.shortPage
                                                             ? AddPageTemplate(*recipe.shortPage)
                                                             : CVParadigmRecord::NoPageTemplateId,
                                  .lemmaTemplateId = recipe.lemmaTemplateId};
    return AddItem(vParadigms, EncodeRecord(record, grammar.Values(recipe.cells)));
}

uint16_t CModelWriter::AddPageTemplate(std::u16string_view page)
{
    // The count is in UTF-8 bytes and is a signed 16-bit number, so a page longer than 32767 bytes
    // is an internal error.
    return ToField<uint16_t>(AddItem(pageTemplates, EncodeCountedList(Vexo::ToUtf8(page))));
}

int CModelWriter::AddQuestion(const CQuestionSpec& recipe)
{
    // The label is stored before the answers: in a first question with two answers it gets the
    // string id 0, and they get 1 and 2.
    const CGrammarQuestionRecord record{.answerCount = ToField<int32_t>(recipe.answers.size()),
                                        .grammarValue = Value(recipe.value),
                                        .labelStringId = AddQuestionString(recipe.label)};
    std::vector<CGrammarAnswer> answers;
    for (const CQuestionSpec::CAnswer& answer : recipe.answers) {
        answers.push_back({Value(answer.value), AddQuestionString(answer.text)});
    }
    return AddItem(questions, EncodeRecord(record, answers));
}

int16_t CModelWriter::AddQuestionString(std::string_view text)
{
    return ToField<int16_t>(AddItem(questionStrings, EncodeCountedList(text)));
}

CModelBlobWriter CModelWriter::BuildTables() const
{
    CModelBlobWriter blob;
    templates.WriteTo(blob);
    programs.WriteTo(blob);
    inflexions.WriteTo(blob);
    blob.Set(TModelTable::Grammar, grammar.Build());
    // A pool is written with its length in bytes in front. The offsets in the records count from
    // behind that number.
    blob.Set(TModelTable::GrammarValueLists, EncodeArray(valueLists.Bytes()));
    blob.Set(TModelTable::Paradigms, EncodeArray(paradigms));
    blob.Set(TModelTable::ParadigmNames, EncodeStringTable(paradigmNames));
    blob.Set(TModelTable::RuleEntries, EncodeArray(ruleEntries));
    blob.Set(TModelTable::RuleLists, EncodeArray(ruleLists.Bytes()));
    blob.Set(TModelTable::CompositeRules, EncodeArray(compositeRules));
    blob.Set(TModelTable::CompositeRuleNames, EncodeStringTable(compositeRuleNames));
    blob.Set(TModelTable::ChangeLists, EncodeArray(changeLists.Bytes()));
    blob.Set(TModelTable::LinkingLetters, EncodeArray(linkingLetters));
    blob.Set(TModelTable::WordTemplates, EncodeArray(wordTemplates));
    blob.Set(TModelTable::WordTemplateNames, EncodeStringTable(wordTemplateNames));
    blob.Set(TModelTable::TemplateLetters, EncodeArray(templateLetters));
    blob.Set(TModelTable::ModifierPrograms, EncodeArray(modifierPrograms.Bytes()));
    blob.Set(TModelTable::VParadigms, EncodeRecordTable16(vParadigms));
    // With 32-bit offsets a page may start beyond byte 65535, which in the 16-bit tables is an
    // internal error.
    blob.Set(TModelTable::PageTemplates, EncodeRecordTable32(pageTemplates));
    blob.Set(TModelTable::Questions, EncodeRecordTable16(questions));
    blob.Set(TModelTable::QuestionStrings, EncodeRecordTable16(questionStrings));
    return blob;
}

TBytes CModelWriter::BuildEmpty()
{
    // Just a default preamble: no content is written, and none is hashed.
    return CByteWriter().Append<CModelPreambleRecord>({}).Bytes();
}

} // namespace TestKit
