// The arrays that the analysers fill. They are those of the public interfaces, so that results go straight to
// the host. Every form in them is a `CInternalForm`.
#pragma once

#include "morphology/Lexeme.h"

namespace Morphology {

using TFormArray = Vexo::CArray<Vexo::CPtr<IForm>>;
using TLexemeArray = Vexo::CArray<Vexo::CPtr<ILexeme>>;

} // namespace Morphology
