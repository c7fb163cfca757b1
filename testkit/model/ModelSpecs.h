#pragma once

#include "model/CompositeRule.h"
#include "model/ModifierProgram.h"
#include "model/paradigms/PageRecords.h"
#include "model/paradigms/ParadigmRecords.h"
#include "model/templates/WordTemplate.h"
#include "morphology/CaseType.h"
#include "testkit/model/GRule.h"
#include "testkit/model/GrammarWriter.h"
#include "testkit/model/TemplateWriter.h"

// What `CModelWriter` is told, as plain values meant for designated initialisers. Every default is the
// harmless choice. Grammar values are written as for `CGrammarWriter::Value`; qualities and weights are on
// the compact log scale, where 0 is neutral.

namespace TestKit {

struct CInflexionSpec {
    /// In the letters that dictionaries are keyed by: lower case, and for Korean jamo.
    std::u16string ending{};
    std::u16string value{};
    Morphology::TInflexionFlags flags{};
    /// A set in which no inflexion has a weight has no list of weights: its forms are equally likely.
    std::optional<int> weight{};
    /// For a form that does not exist: `NoEndingId` or `FirstSpecialEndingId`, stored in place of the ending.
    std::optional<int> specialEndingId{};
};

/// The lemma position of a stem from which the lemma is not made.
inline constexpr int NoLemma = Morphology::CInflexionSetRecord::NoLemmaPosition;

struct CRuleSpec {
    /// By default the stem is the lemma.
    CGRule rule{};
    std::vector<CInflexionSpec> inflexions{};
    /// Which inflexion makes the lemma. Unless given: the first of the paradigm's first rule, and no other.
    std::optional<int> lemmaPosition{};
    /// What all the forms of the rule have in common.
    std::u16string value{};
    int quality = 0;
    /// Unless given, the stem is written like its source.
    std::optional<Morphology::TCaseMode> caseMode{};
    bool isRare = false;
    int32_t inflexionKey = 0;
};

struct CParadigmSpec {
    std::u16string name{};
    std::u16string value{};
    std::vector<CRuleSpec> rules{};
    /// What every lemma must match.
    uint16_t templateId = Morphology::AnyWordTemplateId;
    int32_t attribute = 1;
    int baseQuality = 0;
    /// Whether unknown words with the paradigm's endings are guessed to belong to it.
    bool isGuessed = false;
};

struct CCompoundPartSpec {
    /// The part must say all that one of these says. The analysis of a word takes only parts whose part of
    /// speech is listed. Unless given: the empty value, and each part of speech that the grammar has so far.
    TNames values{};
    /// What the part is when the forms of the compound are generated.
    std::u16string sideValue{};
    uint16_t includingTemplateId = Morphology::AnyWordTemplateId;
    uint16_t excludingTemplateId = CTemplateWriter::NoWordTemplateId;
    /// Unless given, any.
    std::optional<Morphology::TCaseMode> caseClass{};
    Morphology::TRequiredPartKind kind = Morphology::TRequiredPartKind::Any;
};

struct CCompositeRuleSpec {
    std::u16string name{};
    CCompoundPartSpec left{};
    CCompoundPartSpec right{};
    /// It is added to the linking letters of the model.
    char16_t linkingLetter = 0;
    Morphology::TCompoundHead head = Morphology::TCompoundHead::Right;
    std::u16string value{};
    /// Grammemes that the compound gets instead of those of its head, a grammatical type first. The name of a
    /// category clears that category.
    TNames changes{};
    /// The categories in which the parts must agree.
    TNames agreement{};
    /// Unless given, it follows from those of the parts.
    std::optional<Morphology::TCaseMode> caseClass{};
    bool joinsInsideWord = true;
    bool replacesMarkedValues = false;
    Morphology::TConfidenceMode confidenceMode = Morphology::TConfidenceMode::Minimum;
    int confidencePercent = 100;
};

/// Without prefixes, a template of whole words.
struct CWordTemplateSpec {
    std::u16string name{};
    std::u16string value{};
    TNames words{};
    TNames prefixes{};
    std::u16string middleLetters{};
    TNames suffixes{u""};
    Morphology::TWordTemplateFlags flags{Morphology::TWordTemplateFlag::Selected,
                                         Morphology::TWordTemplateFlag::Ordinary};
};

struct CModifierProgramSpec {
    char16_t anchorLetter = 0;
    int type = 0;
    std::vector<Morphology::CModifierStep> steps{};
};

struct CVParadigmSpec {
    std::u16string value{};
    TNames cells{};
    /// HTML or XML, in which "%0%" stands for the forms of the first cell.
    std::u16string page{};
    std::optional<std::u16string> shortPage{};
    int32_t inflexionKey = Morphology::CVParadigmRecord::AnyInflexionKey;
    uint16_t lemmaTemplateId = Morphology::AnyWordTemplateId;
};

/// Its texts are bytes in the code page of the language.
struct CQuestionSpec {
    struct CAnswer {
        std::string text{};
        std::u16string value{};
    };

    std::string label{};
    std::u16string value{};
    std::vector<CAnswer> answers{};
};

} // namespace TestKit
