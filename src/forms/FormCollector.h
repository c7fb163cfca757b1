#pragma once

#include "forms/InternalForm.h"

namespace Morphology {

/// Receives the forms of a paradigm. Lives on the stack of one enumeration.
struct IInternalFormCollector {
    virtual void AddForm(Vexo::CPtr<CInternalForm> form) = 0;

protected:
    ~IInternalFormCollector() = default;
};

/// Appends the forms to an array.
template<class TForm>
class CFormArrayCollector final : public IInternalFormCollector {
public:
    explicit CFormArrayCollector(Vexo::CArray<Vexo::CPtr<TForm>>& forms) : forms(forms) {}

    void AddForm(Vexo::CPtr<CInternalForm> form) override { forms.Append(std::move(form)); }

private:
    Vexo::CArray<Vexo::CPtr<TForm>>& forms;
};

using CFormListCollector = CFormArrayCollector<IForm>;
using CInternalFormListCollector = CFormArrayCollector<CInternalForm>;

} // namespace Morphology
