// The templates of paradigm pages, in which "%P" stands for the lemma, "%G" for the grammar value and "%3%"
// for the forms of cell 3. These functions keep no state.
#pragma once

#include "forms/Lexeme.h"
#include "model/paradigms/PageRecords.h"

#include <vector>

namespace Morphology {

inline constexpr std::u16string_view LemmaPlaceholder = u"%P";
inline constexpr std::u16string_view GrammarPlaceholder = u"%G";
inline constexpr char16_t PlaceholderMark = u'%';
/// Stands for the forms of a cell that has none.
inline constexpr std::u16string_view NoFormsText = u"-";
inline constexpr std::u16string_view RareFormMark = u"*";

enum class TPageView { Full, Short };

/// The full template also serves a V-paradigm that has no short one.
Vexo::CUnicodeString LoadPageTemplate(const CMorphologicalLanguageModel& model, const CVParadigm& vParadigm,
                                      TPageView view);

/// What takes the place of one placeholder.
struct CPageField {
    enum class TOccurrences { First, All };

    /// Inserted as it is, so already escaped.
    Vexo::CUnicodeString markup{};
    TOccurrences occurrences = TOccurrences::All;
    /// Set by `FillPageTemplate`.
    bool isPlaced = false;
};

struct CPageFields {
    CPageField lemma{};
    CPageField grammar{};
    std::vector<CPageField> cells{};
};

/// Works in one pass, so that no inserted text is taken for a placeholder. A slot without a cell stays.
Vexo::CUnicodeString FillPageTemplate(std::u16string_view pageTemplate, CPageFields& fields);

/// The forms that have every grammeme of the value.
CInternalFormArray GetCellForms(const CLexeme& lexeme, CPackedGrammarValue value);
/// Raises the memory exception, as asking for all the forms of the lexeme does, where a lexeme has more forms
/// than one may have: a compound of many parts whose every part inflects. Its cells, asked one by one, would
/// each make every form again before they could be told apart.
void CheckFormCount(const CLexeme& lexeme);

enum class TRepeatedForms { Drop, Keep };

/// The forms as an escaped list, in which the rare ones are marked and come last.
Vexo::CUnicodeString ListCellForms(const CInternalFormArray& forms, TRepeatedForms repeatedForms);

/// Puts a comma between the two, unless either is empty.
void AppendToList(Vexo::CUnicodeString& list, std::u16string_view item);

} // namespace Morphology
