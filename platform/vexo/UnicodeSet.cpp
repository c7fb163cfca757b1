/*
 * Keeps 16-bit code units as bit pages made on demand: `slots` maps a page number to a place in
 * `pages`, so the two must change together. Comparisons and searches use FindPage and treat a
 * missing page like an empty one, while bits are changed through MakePage, which calls AddPage for
 * an unused page. Deletions and intersections clear bits but keep the page, so a page's presence
 * does not prove that it has elements.
 */
#include "vexo/UnicodeSet.h"

namespace Vexo {

// The source's slots are cleared along with its pages, since a slot left behind would point at a
// page that has moved away.
CUnicodeSet::CUnicodeSet(CUnicodeSet&& other) noexcept
    : slots(std::exchange(other.slots, {})), pages(std::move(other.pages))
{}

CUnicodeSet& CUnicodeSet::operator=(const CUnicodeSet& other)
{
    // By way of a copy, so that a failed allocation cannot leave slots without their pages.
    return *this = CUnicodeSet(other);
}

CUnicodeSet& CUnicodeSet::operator=(CUnicodeSet&& other) noexcept
{
    // Moving a set onto itself changes nothing: the exchange hands the old slots back, and MoveTo
    // ignores its own array.
    slots = std::exchange(other.slots, {});
    other.pages.MoveTo(pages);
    return *this;
}

bool CUnicodeSet::IsEmpty() const
{
    return std::all_of(pages.begin(), pages.end(), [](const CPage& page) { return page.IsEmpty(); });
}

int CUnicodeSet::ElementCount() const
{
    int count = 0;
    for (const CPage& page : pages) {
        count += page.ElementCount();
    }
    return count;
}

bool CUnicodeSet::Intersects(const CUnicodeSet& other) const
{
    for (int i = 0; i < PageCount; i++) {
        const CPage* const page = FindPage(i);
        const CPage* const otherPage = other.FindPage(i);
        if (page != nullptr && otherPage != nullptr && page->Intersects(*otherPage)) {
            return true;
        }
    }
    return false;
}

bool CUnicodeSet::HasAll(const CUnicodeSet& other) const
{
    for (int i = 0; i < PageCount; i++) {
        const CPage* const page = FindPage(i);
        const CPage* const otherPage = other.FindPage(i);
        // A page missing here passes if the other one is empty, so equality does not depend on
        // which pages were allocated.
        if (otherPage != nullptr && !(page != nullptr ? page->HasAll(*otherPage) : otherPage->IsEmpty())) {
            return false;
        }
    }
    return true;
}

int CUnicodeSet::FindFirstFromPage(int pageIndex) const
{
    for (int i = pageIndex; i < PageCount; i++) {
        if (const CPage* const page = FindPage(i)) {
            if (const int element = page->FindFirstElement(); element != NotFound) {
                return i * PageSize + element;
            }
        }
    }
    return NotFound;
}

int CUnicodeSet::FindNextElement(int letter) const
{
    // Code unit 1072 gives page 1, bit 48. `letter` must lie from 0 to 65535, since the quotient
    // indexes the 64 slots.
    const int pageIndex = letter / PageSize;
    if (const CPage* const page = FindPage(pageIndex)) {
        if (const int element = page->FindNextElement(letter % PageSize); element != NotFound) {
            return pageIndex * PageSize + element;
        }
    }
    return FindFirstFromPage(pageIndex + 1);
}

void CUnicodeSet::Add(std::u16string_view letters)
{
    for (const char16_t letter : letters) {
        Add(letter);
    }
}

void CUnicodeSet::AddRange(char16_t first, char16_t last)
{
    // The `int` counter can pass 0xFFFF and end the loop, where a char16_t would wrap to 0. The
    // range 1000 to 2100 is set in runs of 24, 1024 and 53 bits.
    for (int letter = first; letter <= last;) {
        const int offset = letter % PageSize;
        const int count = std::min(PageSize - offset, last - letter + 1);
        MakePage(letter / PageSize).SetRange(offset, count);
        letter += count;
    }
}

void CUnicodeSet::Delete(char16_t letter)
{
    // Without this test, MakePage could allocate a page just to clear a bit in it.
    if (Has(letter)) {
        MakePage(letter / PageSize).Reset(letter % PageSize);
    }
}

void CUnicodeSet::DeleteAll()
{
    slots = {};
    pages.FreeBuffer();
}

CUnicodeSet& CUnicodeSet::operator|=(const CUnicodeSet& other)
{
    for (int i = 0; i < PageCount; i++) {
        const CPage* const otherPage = other.FindPage(i);
        if (otherPage != nullptr && !otherPage->IsEmpty()) {
            MakePage(i) |= *otherPage;
        }
    }
    return *this;
}

CUnicodeSet& CUnicodeSet::operator&=(const CUnicodeSet& other)
{
    for (int i = 0; i < PageCount; i++) {
        if (FindPage(i) != nullptr) {
            const CPage* const otherPage = other.FindPage(i);
            MakePage(i) &= otherPage != nullptr ? *otherPage : CPage();
        }
    }
    return *this;
}

CUnicodeSet& CUnicodeSet::operator-=(const CUnicodeSet& other)
{
    for (int i = 0; i < PageCount; i++) {
        const CPage* const otherPage = other.FindPage(i);
        if (otherPage != nullptr && FindPage(i) != nullptr) {
            MakePage(i) -= *otherPage;
        }
    }
    return *this;
}

CUnicodeSet CUnicodeSet::operator|(const CUnicodeSet& other) const
{
    CUnicodeSet result = *this;
    result |= other;
    return result;
}

CUnicodeSet CUnicodeSet::operator&(const CUnicodeSet& other) const
{
    CUnicodeSet result = *this;
    result &= other;
    return result;
}

CUnicodeSet CUnicodeSet::operator-(const CUnicodeSet& other) const
{
    CUnicodeSet result = *this;
    result -= other;
    return result;
}

CUnicodeSet::CPage& CUnicodeSet::AddPage(int pageIndex)
{
    // Append comes first, so that if it throws, the slot still says NoSlot. The first page gets
    // slot 1 and is read as `pages[0]`.
    CPage& page = pages.Append();
    slots[pageIndex] = static_cast<uint8_t>(pages.Size());
    return page;
}

} // namespace Vexo
