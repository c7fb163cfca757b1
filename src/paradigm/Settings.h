// The settings that shape the pages of the paradigm builder. Any thread may read and set them.
#pragma once

#include "paradigm/PageTemplate.h"
#include "vexo/runtime/Setup.h"

namespace Morphology {

/// Whether forms are chosen in a table of the paradigm, rather than one at a time.
inline Vexo::CCacheSetup<bool>& AddWordViewInTable()
{
    static Vexo::CCacheSetup<bool> setting(u"Options", u"AddWordViewInTable", true);
    return setting;
}

/// Whether tables are shown in their short view.
inline Vexo::CCacheSetup<bool>& AddWordShortView()
{
    static Vexo::CCacheSetup<bool> setting(u"Options", u"AddWordShortView", true);
    return setting;
}

inline TPageView GetBuilderPageView()
{
    return AddWordShortView().Get() ? TPageView::Short : TPageView::Full;
}

} // namespace Morphology
