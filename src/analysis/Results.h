// The analysers fill `TFormArray` and `TLexemeArray`, the arrays of the public interfaces, so that results go
// straight to the host. Every form in them is a `CInternalForm`.
#pragma once

#include "morphology/LanguageProcessor.h"
