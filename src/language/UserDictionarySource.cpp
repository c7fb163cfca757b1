#include "language/UserDictionarySource.h"

namespace Morphology {

void CUserDictionarySource::SetLoadedDictionary(const Vexo::CPtr<const ILoadedStemDictionary>& dictionary)
{
    // Allocating first means that a failure changes no stripe.
    std::array<CUserDictionaryRef, ThreadStripeCount> references;
    if (dictionary) {
        for (CUserDictionaryRef& reference : references) {
            const auto lease = Vexo::MakePtr<CUserDictionaryRef::CLease>();
            lease->dictionary = dictionary;
            reference.lease = lease;
        }
    }
    for (int i = 0; i < ThreadStripeCount; i++) {
        current.Set(i, std::move(references[i]));
    }
    isLoaded.store(static_cast<bool>(dictionary), std::memory_order_release);
}

} // namespace Morphology
