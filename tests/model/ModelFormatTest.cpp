// Models written number by number, so that the reader and the writer cannot share a mistake.

#include "base/Identifiers.h"
#include "grammar/GrammemeSet.h"
#include "model/guessing/PseudoLemmatizationModel.h"
#include "model/rules/GRuleInterpretator.h"
#include "testkit/model/BuiltModel.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

#include <malloc.h>

using namespace Morphology;
using namespace TestKit;
using testing::ElementsAre;

namespace {

/// 16-bit units; a 32-bit number is two, the low one first.
using TUnits = std::vector<uint16_t>;

// The units go out in the machine's own byte order. Text that the model keeps as bytes packs two
// characters in a unit, the low byte first on a little-endian machine: 0x6B6F in table 35 is read
// back as "ok" and 0x5025 in table 19 as "%P".
TBytes ToBytes(const TUnits& units)
{
    return CByteWriter().AppendBytes(std::as_bytes(std::span(units))).Bytes();
}

/// Nouns have a number at bit 3 of the second word; the type 0 has it at bit 0 of the first.
TUnits HandWrittenGrammar()
{
    // clang-format off
    TUnits units{33, 0,  0, 0};
    // Types 1 to 31 all get the same entry, so they share one layout, apart from that of type 0.
    // This is why a plural is 2 in the first word for type 0, but 2 << 3 in the second word for a
    // noun.
    for (int type = 1; type < 32; type++) {
        units.insert(units.end(), {6, 0});
    }
    // Counts and offsets have to be recounted by hand when a block changes. The names block, for
    // one, gives 7 names and then eight offsets in units, the last being the end: "Undefined" with
    // its closing zero takes 0 to 10, and "pl" takes 21 to 24.
    units.insert(units.end(), {
        3, 0,
        9, 0,  0xD81F, 0xB01F, 0x0003,  0xD81F, 0xB01F, 0x1C03,  0, 0, 0,                  // fields
        1, 0,  2, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                      // marked values
                      4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        3, 0,  0, 0,  0, 0,  1, 0,                                                         // defaults
        3, 0,  0, 28, 48,  0,  84, 0,                                                      // directory
        2, 0, 10, 0, 1, 0,  0, 0, 0, 0,  11, 0, 2, 2,
        1, 0, 20, 0, 3, 0,  0, 0, 0, 0,
        3, 0, 30, 0, 4, 0,  0, 0, 0, 0,  31, 0, 5, 5,  32, 0, 6, 2,
        7, 0,  0, 0, 10, 0, 12, 0, 14, 0, 16, 0, 18, 0, 21, 0, 24, 0,                      // names
        'U', 'n', 'd', 'e', 'f', 'i', 'n', 'e', 'd', 0,  'P', 0,  'N', 0,  'T', 0,  '#', 0,
        's', 'g', 0,  'p', 'l', 0});
    // clang-format on
    return units;
}

// Two table forms recur, and in both the offsets must be kept in step with the content. Table 32
// has 32-bit byte offsets: two entries that start at 0 and 4 and end at 10, since "1, 'y'" takes 4
// bytes and "2, 'i', 'e'" takes 6. Table 22 has the 16-bit starts 0, 4, 8 and 12, followed by the
// 32-bit size 18.
std::map<int, TUnits> HandWrittenTables()
{
    // clang-format off
    return {
        {2, HandWrittenGrammar()},
        {3, {2, 0,  0, 0, 2, 0,  6, 0,  0,  1, 's'}},
        {7, {32, 0,  1, 0, 9, 9,  0, 0x0800, 0, 0,  1, 0, 9, 9,  2, 0, 0, 0}},
        {8, {6, 0,  0,  1, 0x0102}},
        {11, {1, 0,  0, 0, 16, 0,  0, 0x0800, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0,  2,  1, 2, 3, 4,  9,
              4, 0, 0x100, 0,  0x7292, 0x0025,  80, 0,  '-', 9}},
        {12, {2, 0,  '-', 'o'}},
        {13, {1, 0,  0, 0, 2, 0,  'c', 0}},
        {14, {1, 0,  0, 0x0800, 0, 0,  5, 6, 7, 0x0902}},
        {15, {2, 0,  '1', '2'}},
        {16, {20, 0,  1, 'a', 2,  3, 'b', 5, 0,  0, 'c', 0}},
        {17, {1, 0,  0, 0,  36, 0,  1, 0, 9, 9,  0, 0x0800, 0, 0,  77, 0,  0, 0xFFFF, 4, 9,  2, 0, 0, 0}},
        {19, {1, 0,  0, 0,  4, 0,  2, 0x5025}},
        {21, {3, 0,  9, 9,  0, 0x8002,  0x8000, 3}},
        {22, {4, 0,  0, 4, 8, 12,  18, 0,  1, 'c',  1, 'y',  1, 'o',  2, 'g', 0xFFFD}},
        {23, {8, 0,  0,  2, 1, 2}},
        {24, {8, 0,  0,  2, 1, 2}},
        {25, {2, 0,  0x8002, 1, 0, 0, 0,  3, 4, 0, 0xFFFB, 0x8001}},
        {26, {12, 0,  9,  2, 1, 0, 0, 0}},
        {27, {1, 0,  0, 0x0800, 0, 0,  6, 0,  0xF002, 9,  0xFFFF, 0xFFFF,  2, 0x8000,  0xFFFD, 9}},
        {28, {4, 0,  0, 0, 0, 12,  34, 0,  1,  8, 9, 0x8000, 9, 9,
              2,  5, 9, 0, 9, 9,  8, 9, 0x8000, 9, 9}},
        {29, {4, 0,  0, 0, 0, 12,  44, 0,  1,  5, 9, 0x8000, 9, 9,
              3,  10, 0x8001, 1, 9, 9,  15, 9, 0x8001, 1, 9,  9, 9, 0, 9, 9}},
        {30, {8, 0,  9,  2, 3, 0}},
        {31, {5, 0,  0, 0, 4, 0, 0, 0, 0, 0, 10, 0,  14, 0,  1, 0,  2, 4, 0,  1, 1}},
        {32, {2, 0,  0, 0, 4, 0,  10, 0,  1, 'y',  2, 'i', 'e'}},
        {33, {2, 0,  0x0201}},
        {34, {1, 0,  0, 0, 3, 0,  'n', '1', 0}},
        {35, {2, 0,  0, 4,  8, 0,  1, 'Q',  2, 0x6B6F}},
        {36, {1, 0,  0, 0,  36, 0,  1, 0, 9, 9,  0, 0x0800, 0, 0,  0, 9, 9, 9,  2, 0, 0, 0, 1, 9}},
        {37, {2, 0,  1, 0x0901, 2, 0, 0, 0,  0, 0x0902, 1, 0, 0, 0}},
        {38, {1, 0,  0, 0,  6, 0,  2, 0xFFFF, 0xFFFE}},
        {39, {1, 0,  0, 0,  20, 0,  2, 0, 0, 9, 77, 0, 1, 9,  0, 1}},
        {40, {1, 0,  0, 0,  16, 0,  3, 0,  3, 9, 5, 9, 9, 9}},
        {41, {2, 0,  2, 0, 9, 0,  18, 0,  4, 0x07FF,  5, 0x1008, 0x0002,  6, 0x8800,  7, 0x8003}},
        {42, {2, 0,  0xFFFF, 1}},
        {43, {2, 0,  0, 2}},
        {44, {1, 0,  0, 0, 2, 0,  'w', 0}},
    };
    // clang-format on
}

// The first number, 28, is the byte at which the header starts: 4 bytes for the number itself, 20
// for the five identity numbers and 4 spare ones. A test passes another version or a changed copy
// of the tables to get a model that differs in that one respect.
TBytes HandWrittenModel(uint16_t version = 90, const std::map<int, TUnits>& tables = HandWrittenTables())
{
    // The header stands after four spare bytes. Tables that are not read lead nowhere.
    TUnits units{28, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 9, 9, version, 0, 0x0409, 0};
    TUnits content;
    for (int table = 2; table <= 44; table++) {
        if (tables.contains(table)) {
            // Offsets count bytes from the header, not from the start of the model. Version and
            // language take 8 bytes and the 43 directory entries 4 each, so the content starts at
            // 8 + 172 = 180, and each unit collected so far adds 2. Another entry in the directory
            // would change the 180.
            units.insert(units.end(), {static_cast<uint16_t>(180 + 2 * content.size()), 0});
            content.insert(content.end(), tables.at(table).begin(), tables.at(table).end());
        } else {
            // An absent table still needs its entry, because a table is found by its place in the
            // directory.
            units.insert(units.end(), {0xFFFF, 0xFFFF});
        }
    }
    units.insert(units.end(), content.begin(), content.end());
    return ToBytes(units);
}

// With the low unit first, Noun appears in the tables as 0, 0x0800, 0, 0. Singular and Plural
// belong to type 0, so their number stands at bit 0 and they carry no part of speech.
constexpr CPackedGrammarValue Noun{0x08000000, 0};
constexpr CPackedGrammarValue Singular{1, 0};
constexpr CPackedGrammarValue Plural{2, 0};

// GetNext fills the same form anew on each turn and ends the loop by returning false, so an empty
// list gives an empty vector.
std::vector<CPseudoForm> ListOf(CPseudoFormsIterator iterator)
{
    std::vector<CPseudoForm> forms;
    for (CPseudoForm form; iterator.GetNext(form);) {
        forms.push_back(form);
    }
    return forms;
}

} // namespace

TEST(ModelFormat, HeaderAndGrammar)
{
    const CBuiltModel model(HandWrittenModel());
    EXPECT_EQ(model->GetIdentity(), (TModelIdentity{1, 2, 3, 4, 5}));
    EXPECT_EQ(model->GetLanguage(), Ulmar::Languages::English);
    EXPECT_EQ(model->GetUserWordParadigmId(), 0);
    EXPECT_EQ(model->GetPartOfSpeechCount(), 2);
    EXPECT_CHECK_ERROR(model->GetInvariableGrammarValue(), ERR_LC_BAD_VALUE_OF_CATEGORY);

    const CGrammarModel& grammar = model->GetGrammarModel();
    EXPECT_EQ(grammar.FindCategoryById(30), grammar.FindCategory(u"#"));
    EXPECT_EQ(grammar.FindGrammemeById(32), (CGrammeme{2, 2}));
    // The number is undefined in Noun, so the default, the singular, is put in: 1 at bit 3 of the
    // second word.
    EXPECT_EQ(grammar.FillDefaultValues(Noun), (CPackedGrammarValue{0x08000000, 1 << 3}));
    // Grammeme 32 has two names in the directory, numbers 6 and 2, which are "pl" and "N". The
    // display text takes the second, hence "N, N".
    const CGrammarValue plural = model->MakeGrammarValue({0x08000000, 2 << 3});
    EXPECT_EQ(plural.GetText(), u"N pl");
    EXPECT_EQ(plural.GetDisplayText(), u"N, N");
    EXPECT_EQ(plural.GetMarks(), TGrammarMark::Second);
    // The number 3 can be packed at bit 0 of type 0, but the category "#" has just the values 0 to
    // 2, with 0 the undefined one. A value that leads to no grammeme must raise and not read past
    // the entries.
    EXPECT_CHECK_ERROR(model->MakeGrammarValue({3, 0}).GetText(), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(CGrammemeSet(grammar).ContainsGrammarValue({3, 0}), ERR_LC_INVALID_MODEL_FILE);
}

TEST(ModelFormat, Paradigms)
{
    const CBuiltModel model(HandWrittenModel());
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    const CGParadigm paradigm = paradigms.GetParadigm(0);
    EXPECT_EQ(paradigm.GetName(), u"n1");
    EXPECT_EQ(paradigm.GetGrammarValue().GetPacked(), Noun);
    // The quality is signed and the template id is not: 0xFFFD is read as -3, while 0xF002 keeps
    // its high bit.
    EXPECT_EQ(std::tuple(paradigm.GetAttribute(), paradigm.GetTemplateId(), paradigm.GetBaseQuality()),
              std::tuple(6, 0xF002, -3));
    EXPECT_EQ(paradigm.GetRuleCount(), 2);
    // The quality -5 is stored as 0xFFFB. The unit after it, 0x8001, yields both the case mode 1
    // and the rare mark, so the high bit must not leak into the mode.
    const CGRuleEntry rule = paradigm.GetRule(0);
    EXPECT_EQ(std::tuple(rule.programReference, rule.argumentListId, rule.quality, rule.GetCaseMode(),
                         rule.IsRare()),
              std::tuple(3, 4, -5, 1, true));

    const CStemInflexions inflexions = paradigm.GetRuleInflexions(0);
    EXPECT_EQ(inflexions.GetInflexionKey(), 77);
    EXPECT_EQ(paradigms.GetEnding(inflexions[0].endingId), u"s");
    EXPECT_EQ(inflexions[0].flags, TInflexionFlag::Rare);
    EXPECT_EQ(inflexions.GetLemmaInflexion().flags, TInflexionFlag::Primary);
    EXPECT_EQ(inflexions.GetLemmaInflexion().grammarValue, Singular);
    EXPECT_EQ(paradigms.GetInt16List(0)[1], -2);
    // The keys 3, 5 and 9 come from the list in table 40. The model has just the endings 0 and 1,
    // so a reader that took the keys from the set's own inflexions would fail here.
    for (int key = 0; key <= 10; key++) {
        EXPECT_EQ(model->HasInflexion(0, key), key == 3 || key == 5 || key == 9) << key;
    }

    EXPECT_THAT(ListOf(paradigms.GetPseudoForms(0, TPseudoFormList::Ordinary)), ElementsAre());
    EXPECT_THAT(ListOf(paradigms.GetPseudoForms(0, TPseudoFormList::Marked)),
                ElementsAre(CPseudoForm{4, 2047}));
    // One stored entry can give several forms: 5 with 0x1008, where bits 3 and 12 are set, comes
    // out as two forms, while 7 with 0x8003 comes out as the single value 3 with the flag set.
    EXPECT_THAT(ListOf(paradigms.GetPseudoForms(1, TPseudoFormList::Ordinary)),
                ElementsAre(CPseudoForm{5, 3}, CPseudoForm{5, 12}, CPseudoForm{7, 3, true}));
}

TEST(ModelFormat, ASetTakesTheEndingsOfTheListThatItNamesAndADamagedListRaises)
{
    std::map<int, TUnits> tables = HandWrittenTables();
    // clang-format off
    // Two sets that name each other's list, and one that names a list which lies past the end of its table.
    tables[39] = {3, 0,  0, 0, 20, 0, 40, 0,  60, 0,
                  2, 0, 1, 9, 77, 0, 1, 9, 0, 1,
                  2, 0, 0, 9, 77, 0, 1, 9, 0, 1,
                  2, 0, 2, 9, 77, 0, 1, 9, 0, 1};
    // The lists end at byte 28, so the start 0x1000 of list 2 lies outside. List 1 takes bytes 16
    // to 28 and must stay readable, although the offset that follows its own is the bad one.
    tables[40] = {3, 0,  0, 0, 16, 0, 0x1000, 0,  28, 0,
                  3, 0, 3, 9, 5, 9, 9, 9,
                  2, 0, 4, 9, 6, 9};
    // clang-format on
    const CBuiltModel model(HandWrittenModel(90, tables));
    // Set 0 names list 1 with the keys 4 and 6, and set 1 names list 0. A reader that took the
    // list with the set's own number would swap the two answers.
    for (int key = 0; key <= 10; key++) {
        EXPECT_EQ(model->HasInflexion(0, key), key == 4 || key == 6) << key;
        EXPECT_EQ(model->HasInflexion(1, key), key == 3 || key == 5 || key == 9) << key;
    }
    // The damage shows only when set 2 is asked about; the model has been built and the other sets
    // have answered by then.
    EXPECT_CHECK_ERROR(model->HasInflexion(2, 4), ERR_LC_INVALID_MODEL_FILE);
}

TEST(ModelFormat, ListsThatShareTheirBytesCostNoMoreMemoryThanTheModel)
{
    // Each of 65,535 lists is the same ten thousand keys: a filter for each would take 650 MB.
    constexpr uint32_t KeyCount = 10'000;
    std::map<int, TUnits> tables = HandWrittenTables();
    TUnits& lists = tables[40];
    lists = {0xFFFF, 0};
    // The added offsets are all zero, so every list starts at the same byte. The offset that
    // follows them closes the table at 40,004 bytes: 4 for the count of keys and 4 for each of the
    // 10,000 entries.
    lists.resize(lists.size() + 2 * 0xFFFF);
    const uint32_t length = 4 + 4 * KeyCount;
    lists.insert(lists.end(), {static_cast<uint16_t>(length), static_cast<uint16_t>(length >> 16),
                               static_cast<uint16_t>(KeyCount), static_cast<uint16_t>(KeyCount >> 16)});
    for (uint32_t key = 0; key < KeyCount; key++) {
        lists.insert(lists.end(), {7, 9});
    }
    // The set's list is the last but one.
    tables[39][8] = 0xFFFE;
    const TBytes bytes = HandWrittenModel(90, tables);

    // The sanitizers' allocators count nothing here, so this holds there at once.
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        // Large blocks are mapped apart from the heap and are counted in hblkhd, not in uordblks.
        // Without the second term a large allocation would go unseen.
        return info.uordblks + info.hblkhd;
    };
    // The bytes were made before this reading, so the difference shows what building the model
    // adds.
    const size_t before = inUse();
    const CBuiltModel model(bytes);
    // Table 40 alone takes 302,152 bytes, so the bound is a little over 1.2 MB.
    EXPECT_LT(inUse() - before, 4 * bytes.size());
    EXPECT_TRUE(model->HasInflexion(0, 7));
    EXPECT_FALSE(model->HasInflexion(0, 8));
}

TEST(ModelFormat, RulesAndTheirTemplates)
{
    const CBuiltModel model(HandWrittenModel());
    const CGParadigm paradigm = model->GetParadigmModel().GetParadigm(0);
    // The first rule turns "y" into "ie"; the second is a chain that then adds "y".
    for (const auto& [ruleIndex, stem] : {std::pair(0, u"citie"), std::pair(1, u"citiey")}) {
        // Apply changes the word in place, so each rule needs a fresh buffer; otherwise the second
        // would start from the stem of the first.
        Vexo::CTextBuffer word = u"city";
        EXPECT_TRUE(CGRuleInterpretator::Apply(paradigm.GetRule(ruleIndex), word, paradigm));
        EXPECT_EQ(word.View(), stem);
        CWordList lemmas;
        // The way back is ambiguous: either stem leads to two lemmas, and the order in which they
        // are listed is checked too.
        CGRulesList(paradigm).ReverseApply(stem, ruleIndex, lemmas);
        EXPECT_THAT(std::vector<std::u16string_view>(lemmas.begin(), lemmas.end()),
                    ElementsAre(u"city", u"cito"));
    }
    // Template 0xF002 is also the one the paradigm names, so it accepts "city" and "cito" as
    // lemmas above. "pity" has the same ending as "city", so its refusal shows that the ending
    // alone does not decide.
    EXPECT_TRUE(model->MatchesTemplate(u"go", paradigm.GetTemplateId()));
    EXPECT_FALSE(model->MatchesTemplate(u"go", 1));
    EXPECT_FALSE(model->MatchesTemplate(u"pity", paradigm.GetTemplateId()));
}

TEST(ModelFormat, CompositeRules)
{
    using enum TCompoundSide;
    const CBuiltModel model(HandWrittenModel());
    const CCompositeRule rule = model->GetCompositeRule(0);
    EXPECT_EQ(model->GetCompositeRuleName(0), u"c");
    EXPECT_EQ(model->GetLinkingLetters(), u"-o");
    EXPECT_EQ(std::tuple(rule.GetPartValues(Left)[0], rule.GetPartValues(Right)[0], rule.GetGrammarValue()),
              std::tuple(Noun, Plural, Noun));
    EXPECT_EQ(std::tuple(rule.GetSideValue(Left), rule.GetSideValue(Right)), std::tuple(Singular, Plural));
    EXPECT_EQ(std::tuple(rule.GetChanges()[0].category, rule.GetChanges()[0].value), std::tuple(2, 1));
    // The four ids are all different, so a mix-up of the sides or of including and excluding
    // cannot pass unnoticed.
    EXPECT_EQ(std::tuple(rule.GetIncludingTemplateId(Left), rule.GetExcludingTemplateId(Left),
                         rule.GetIncludingTemplateId(Right), rule.GetExcludingTemplateId(Right)),
              std::tuple(1, 2, 3, 4));
    EXPECT_EQ(std::tuple(rule.GetRequiredCaseClass(Left), rule.GetRequiredCaseClass(Right),
                         rule.GetCompoundCaseClass()),
              std::tuple(1, 5, 4));
    EXPECT_EQ(rule.GetHeadSide(), TCompoundHead::Right);
    EXPECT_EQ(rule.GetRequiredPartKind(Left), TRequiredPartKind::DictionaryWord);
    EXPECT_EQ(rule.GetRequiredPartKind(Right), TRequiredPartKind::Compound);
    EXPECT_TRUE(rule.JoinsInsideWord() && rule.ReplacesMarkedValues());
    EXPECT_EQ(std::tuple(rule.GetConfidenceMode(), rule.GetConfidencePercent(), rule.GetLinkingLetter()),
              std::tuple(TConfidenceMode::Average, 80, u'-'));

    // Category 40 does not exist, and so cannot disagree.
    EXPECT_EQ(rule.GetAgreementCategories(), 0x100'0000'0004U);
    // The plural stands at bit 3 of the second word in the noun and at bit 0 of the first in
    // Plural, so the categories are compared by value and not by their bits.
    EXPECT_TRUE(rule.AgreesOnCategories({0x08000000, 2 << 3}, Plural));
    // Noun leaves the number undefined, and undefined does not agree with plural.
    EXPECT_FALSE(rule.AgreesOnCategories(Noun, Plural));
}

TEST(ModelFormat, TemplatesModifiersAndPages)
{
    const CBuiltModel model(HandWrittenModel());
    const CWordTemplate word = model->GetWordTemplates()[0];
    EXPECT_EQ(std::tuple(word.grammarValue, word.prefixListId, word.suffixListId, word.middleListId),
              std::tuple(Noun, 5, 6, 7));
    EXPECT_EQ(word.flags, TWordTemplateFlag::Ordinary);
    EXPECT_EQ(model->GetWordTemplateName(0), u"w");
    // Table 15 lists "1" and "2". The count stops at the first letter that is not listed, the "s"
    // here, and in the next case runs to the end of the word.
    EXPECT_EQ(model->CountLeadingListedLetters(u"21st"), 2);
    EXPECT_EQ(model->CountLeadingListedLetters(u"121"), 3);

    // The first program, "1, 'a', 2", has one step, "3, 'b', 5, 0"; the second has none. A program
    // without steps must still be returned before GetNext says that there are no more.
    CModifierProgramIterator programs = model->GetModifierPrograms();
    CModifierProgram program;
    ASSERT_TRUE(programs.GetNext(program));
    const CModifierStep step = program.steps[0];
    EXPECT_EQ(std::tuple(program.anchorLetter, program.type, step.opcode, step.letter, step.argument),
              std::tuple(u'a', 2, TModifierOpcode::Delete, u'b', 5));
    EXPECT_TRUE(programs.GetNext(program) && program.anchorLetter == u'c' && !programs.GetNext(program));

    const CVParadigm page = model->GetVParadigm(0);
    // 0xFFFF must come back as it is, and not as -1.
    EXPECT_EQ(std::tuple(page.grammarValue, page.inflexionKey, page.shortPageTemplateId, page.lemmaTemplateId,
                         page.cells[0]),
              std::tuple(Noun, 77, 0xFFFF, 4, Plural));
    EXPECT_EQ(model->GetPageTemplate(page.pageTemplateId), "%P");

    const CGrammarQuestion question = model->GetQuestion(0);
    EXPECT_EQ(std::tuple(question.grammarValue, question.answers[0].grammarValue), std::tuple(Noun, Plural));
    EXPECT_EQ(model->GetStringText(question.labelStringId), "Q");
    EXPECT_EQ(model->GetStringText(question.answers[0].textStringId), "ok");
}

TEST(ModelFormat, ReservedIdsAreTheCallersFaultAndOthersAreDamage)
{
    const CBuiltModel model(HandWrittenModel());
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    // These ids can never name an entry, so they raise an internal error; the ids further down
    // look valid but lead outside this model.
    EXPECT_INTERNAL_ERROR(model->GetDataAt(-1));
    EXPECT_INTERNAL_ERROR(model->GetCompoundPartData(0xFFFF));
    EXPECT_INTERNAL_ERROR(model->GetStringText(-1));
    EXPECT_INTERNAL_ERROR(paradigms.GetParadigm(32767));
    EXPECT_INTERNAL_ERROR(paradigms.GetStemInflexions(-1));
    // A stem that takes its paradigm from a base stem has no inflexions of its own.
    EXPECT_EQ(paradigms.GetStemInflexions(CStemAttributes::NoInflexionSet).Size(), 0);
    EXPECT_FALSE(paradigms.GetStemInflexions(CStemAttributes::NoInflexionSet).HasLemma());
    EXPECT_FALSE(model->HasInflexion(CStemAttributes::NoInflexionSet, 0));

    // Several of these ids are the first past the end, where a wrong comparison would show: table
    // 7 holds 32 bytes, and there are two strings, one paradigm, two endings and one inflexion
    // set.
    EXPECT_CHECK_ERROR(model->GetDataAt(32), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(model->GetStringText(2), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(paradigms.GetParadigm(1), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(paradigms.GetEnding(2), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(model->HasInflexion(1, 0), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(paradigms.GetPseudoForms(1, TPseudoFormList::Marked), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(paradigms.GetParadigm(0).GetRule(2), ERR_LC_INVALID_MODEL_FILE);
    // The version is checked while the model is being built, and both neighbours of 90 are
    // refused.
    EXPECT_CHECK_ERROR(CBuiltModel(HandWrittenModel(89)), ERR_LC_INVALID_MODEL_FILE);
    EXPECT_CHECK_ERROR(CBuiltModel(HandWrittenModel(91)), ERR_LC_INVALID_MODEL_FILE);
}

TEST(ModelFormat, PartsThatContradictEachOtherAreDamage)
{
    // The unit is an index into the table as written above, with the count included; the values
    // overwrite the units from there on.
    struct CDamage {
        int table;
        int unit;
        TUnits values;
        std::function<void(const CMorphologicalLanguageModel&)> use;
    };
    const auto readPrograms = [](const CMorphologicalLanguageModel& model) {
        // The walk has to go to the end, because the second case damages the last program, which
        // is not reached until the first has been read.
        CModifierProgramIterator programs = model.GetModifierPrograms();
        for (CModifierProgram program; programs.GetNext(program);) {
        }
    };
    const auto countRules = [](const CMorphologicalLanguageModel& model) {
        model.GetParadigmModel().GetParadigm(0).GetRuleCount();
    };
    const CDamage damages[] = {
        {16, 4, {3}, readPrograms},             // a program for no letter case
        {16, 11, {0xFFFF}, readPrograms},       // the same in the last program
        {27, 12, {0xFFFF, 0xFFFF}, countRules}, // the id that stands for no rule list
    };
    for (const auto& [table, unit, values, use] : damages) {
        std::map<int, TUnits> tables = HandWrittenTables();
        // The units are replaced and none is added, so counts and offsets stay right and the
        // contradiction is the only damage.
        std::ranges::copy(values, tables.at(table).begin() + unit);
        // The model is built outside the expectation: it must accept these tables and raise when
        // they are used.
        const CBuiltModel model(HandWrittenModel(90, tables));
        EXPECT_CHECK_ERROR(use(*model), ERR_LC_INVALID_MODEL_FILE) << table << " " << unit;
    }
}

TEST(ModelFormat, AModelWithoutAHeaderIsEmpty)
{
    // Where the offset of the header would stand there are only ones, which means that there is
    // none. The identity comes before the header and is still read.
    const CBuiltModel model(ToBytes({0xFFFF, 0xFFFF, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0}));
    EXPECT_TRUE(model->IsEmpty());
    EXPECT_EQ(model->GetIdentity(), (TModelIdentity{1, 2, 3, 4, 5}));
    EXPECT_EQ(model->GetLanguage(), 255);
    EXPECT_EQ(model->GetPartOfSpeechCount(), 1);
    EXPECT_EQ(model->GetCompositeRuleCount() + model->GetVParadigmCount(), 0);
    EXPECT_TRUE(model->GetFunctionWordPartsOfSpeech().empty());
}

// The four offsets count bytes from the start of the section: 12 spare bytes and the offsets
// themselves make 28, the endings add 12, the paradigms 8 and the deltas 18, which gives 40, 48
// and 66. The trie counts from its own start: 28, 52, 56 and 64. The two units made from 'c' are
// one 32-bit number, 'c' << 10 | 1, whose seventeenth bit has moved into the second unit.
TEST(ModelFormat, GuessScores)
{
    // clang-format off
    const TBytes section = ToBytes({
        9, 9, 9, 9, 9, 9,  28, 0, 40, 0, 48, 0, 66, 0,
        2, 0,  1, 0, 2, 0,                                      // endings
        1, 0,  10, 0,                                           // paradigms
        1, 0,  0, 0,  6, 0,  1, 1, 20,                          // deltas
        28, 0, 52, 0, 56, 0, 64, 0, 1, 0, 24, 0,                // trie
        0, 3,                                                   // root keys
        2, 0, 0, 0, 1, 0,  1 | ('c' << 10 & 0xFFFF), 1, 0xFFFF, 0xFFFF, 3, 0,
        0, 'b',
        0xFFFF, 0xFFFF, 1, 0,
        100, 200, 300, 400});
    // clang-format on
    const CPseudoLemmatizationModel scores(section);
    // The score is a sum: 10 for the paradigm and 1 for the ending 0. The trie adds nothing here.
    EXPECT_EQ(scores.GetScore(0, 0, 0, u"b"), 11);
    // Only the low half of 0x70001 selects the ending, which is 1: 10 for the paradigm, 2 for the
    // ending and 20 from the deltas make 32.
    EXPECT_EQ(scores.GetScore(0, 0, 0x70001, u"b"), 32);
    // Each score is 11 plus a value from the trie, which matches the stem from its end and keeps
    // the longest match: "xb" gets the 300 of "b", and "ccb" the 400 of "cb". An unknown last
    // letter gives 100, and an empty stem has its own value, 200.
    const std::pair<std::u16string_view, int> cases[] = {{u"x", 111},  {u"", 211},   {u"b", 311},
                                                         {u"xb", 311}, {u"cb", 411}, {u"ccb", 411}};
    for (const auto& [stem, score] : cases) {
        EXPECT_EQ(scores.GetScore(0, 3, 0, stem), score) << Vexo::ToUtf8(stem);
    }
}
