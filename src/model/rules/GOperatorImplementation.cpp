/*
 * Builds the constant table that turns an opcode into the functions that carry it out. Two
 * templates fill most rows from operator classes, detecting with `requires` which optional
 * functions a class has. The interpreter indexes the table by the opcode's number and picks its
 * path from the kind and from which pointers are null.
 */
#include "model/rules/GOperatorImplementation.h"

#include "model/rules/DiacriticOperators.h"
#include "model/rules/EditOperators.h"
#include "model/rules/ValueOperators.h"

namespace Morphology {

namespace {

template<class TOperator>
constexpr CGOperatorImplementation Value(std::u16string_view name,
                                         TGOperatorKind kind = TGOperatorKind::Value)
{
    // The forward function stands in for the reverse one until a `ReverseApply` replaces it, so
    // `reverseEvaluate` is never null in these rows.
    CGOperatorImplementation row{name, kind, TOperator::Apply, TOperator::Apply};
    if constexpr (requires { TOperator::ReverseApply; }) {
        row.reverseEvaluate = TOperator::ReverseApply;
    }
    return row;
}

template<class TOperator>
constexpr CGOperatorImplementation Edit(std::u16string_view name = {})
{
    CGOperatorImplementation row{.name = name, .kind = TGOperatorKind::Edit, .edit = TOperator::Apply};
    // Left null, it makes a reverse run apply `edit` in place, which gives at most one word for
    // each word.
    if constexpr (requires { TOperator::ReverseApply; }) {
        row.reverseEdit = TOperator::ReverseApply;
    }
    if constexpr (requires { TOperator::CheckParameters; }) {
        row.check = TOperator::CheckParameters;
    }
    return row;
}

} // namespace

// Rows must stand in the order of `TGOpcode`: `Substitute` has the value 2 and so the third row. A
// row left out would still compile, since the array fills its end with empty rows. Else and EndIf
// need no functions, because the interpreter handles them by kind alone.
constinit const std::array<CGOperatorImplementation, GOpcodeCount> GOperators = {
    Value<CSeekForwardsGOperator>(u"SeekForwards"),
    Value<CSeekBackwardsGOperator>(u"SeekBackwards"),
    Edit<CSubstituteGOperator>(u"Substitute"),
    Edit<CInsertGOperator>(u"Insert"),
    Edit<CCutStringForwardsGOperator>(u"CutStringForwards"),
    Edit<CCutStringBackwardsGOperator>(u"CutStringBackwards"),
    Edit<CCutForwardsGOperator>(u"CutForwards"),
    Edit<CCutBackwardsGOperator>(u"CutBackwards"),
    Edit<CAffixGOperator>(u"Affix"),
    Edit<CAppendGOperator>(u"Append"),
    Value<CAssignPositionBackwardsGOperator>(u"AssignPositionBackwards"),
    Value<CMovePositionForwardsGOperator>(u"MovePositionForwards"),
    Value<CMovePositionBackwardsGOperator>(u"MovePositionBackwards"),
    Value<CGetSymbolGOperator>(u"GetSymbol"),
    Edit<CInsertOneOfGOperator>(u"InsertOneOf"),
    Edit<CDeleteGOperator>(u"Delete"),
    Value<CSubtractGOperator>(u"Subtract"),
    Value<CGetStringGOperator>(u"GetString"),
    Value<CStepCharCellsForwardGOperator>(u"StepCharCellForward"),
    Value<CStepCharCellsBackwardGOperator>(u"StepCharCellBackward"),
    Edit<CChangeDiacriticsGOperator>(u"ChangeDiacritics"),
    Edit<CChangePartialDiacriticsGOperator>(u"ChangePartialDiacritics"),
    Edit<CDeleteCharCellGOperator>(u"DeleteCharCell"),
    Edit<CDiacriticTemplateGOperator>(u"DiacriticTemplate"),
    Edit<CDiacriticTemplateSrcDstGOperator>(u"DiacriticTemplateSrcDst"),
    Value<CIsOneOfGOperator>(u"If_IsOneOf", TGOperatorKind::If),
    CGOperatorImplementation{u"Else", TGOperatorKind::Else},
    CGOperatorImplementation{u"EndIf", TGOperatorKind::EndIf},
    Edit<CFixedStringOperator>(),
    Edit<CPrefixSuffixOperator>(),
    Edit<CTemplateStemOperator>(),
};

} // namespace Morphology
