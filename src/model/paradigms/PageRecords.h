#pragma once

#include "grammar/GrammarValue.h"

// What a model holds for paradigm pages and for the paradigm builder. The records are laid out as in the
// file; docs/formats/model.md describes them. The views are immutable.

namespace Morphology {

/// Opens the record of a V-paradigm; the grammar value of each cell follows.
struct CVParadigmRecord {
    static constexpr int32_t AnyInflexionKey = -1;
    static constexpr uint16_t NoPageTemplateId = 0xFFFF;

    int32_t cellCount = 0;
    uint32_t reserved = 0;
    CPackedGrammarValue grammarValue;
    int32_t inflexionKey = AnyInflexionKey;
    uint16_t pageTemplateId = 0;
    uint16_t shortPageTemplateId = NoPageTemplateId;
    /// What the lemma must match; 0 for no condition.
    uint16_t lemmaTemplateId = 0;
    uint16_t padding = 0;
};
static_assert(sizeof(CVParadigmRecord) == 28);

/// A visual paradigm: how to lay out the forms of some class of lexemes on a page.
struct CVParadigm : CVParadigmRecord {
    CGrammarValueList cells;
};

/// Opens the record of a question; its answers follow.
struct CGrammarQuestionRecord {
    int32_t answerCount = 0;
    uint32_t reserved = 0;
    /// The question is for words compatible with this value, which also stands in for an answer's empty one.
    CPackedGrammarValue grammarValue;
    int16_t labelStringId = 0;
    std::array<uint16_t, 3> padding{};
};
static_assert(sizeof(CGrammarQuestionRecord) == 24);

struct CGrammarAnswer {
    CPackedGrammarValue grammarValue;
    int16_t textStringId = 0;
    uint16_t padding = 0;
};
static_assert(sizeof(CGrammarAnswer) == 12);

/// A question by which the paradigm builder tells candidates apart, such as the gender of a noun.
struct CGrammarQuestion : CGrammarQuestionRecord {
    CTableView<CGrammarAnswer> answers;
};

} // namespace Morphology
