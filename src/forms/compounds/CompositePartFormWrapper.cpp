/*
 * Narrows a finished form to some of its variants: the constructor copies these and notes where
 * each stood, and `ToWrapped` turns a variant number back into the inner form's.
 */
#include "forms/compounds/CompositePartFormWrapper.h"

namespace Morphology {

CCompositePartFormWrapper::CCompositePartFormWrapper(Vexo::CPtr<CInternalForm> form,
                                                     const CVariantSet& acceptedVariants)
    : CInternalForm(form->GetLanguageData(), form->GetFormType(), form->GetLanguage()),
      wrapped(std::move(form))
{
    // Accepting variants 1 and 3 gives `wrappedIndexes` {1, 3}, so variant 1 here is 3 inside.
    // Both lists must grow together.
    for (const int index : acceptedVariants) {
        const CFormVariant& variant = wrapped->GetVariant(index);
        Vexo::Assert(AddVariant({variant.value, variant.flags}));
        wrappedIndexes.Add(index);
    }
    FinishVariants();
    SetCoveredLength(wrapped->GetCoveredLength());
}

const CInternalForm& CCompositePartFormWrapper::GetInnermostForm() const
{
    const auto* const inner = dynamic_cast<const CCompositePartFormWrapper*>(wrapped.Get());
    return inner != nullptr ? inner->GetInnermostForm() : *wrapped;
}

int CCompositePartFormWrapper::ToWrapped(int variant) const
{
    CheckVariantIndex(variant);
    return wrappedIndexes[variant];
}

} // namespace Morphology
