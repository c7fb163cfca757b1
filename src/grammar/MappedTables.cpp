/*
 * Finds strings in a mapped table by index, taking the bounds of each from two neighbouring
 * offsets.
 */
#include "grammar/MappedTables.h"

#include "base/Identifiers.h"

namespace Morphology {

bool IsInvalidModelError(const Vexo::CCheckException& exception)
{
    return exception.Is(ERR_LC_INVALID_MODEL_FILE);
}

// The sum is 64-bit, so that a stored count of 0xFFFFFFFF does not wrap to 0.
CMappedStringArray::CMappedStringArray(CByteView bytes)
    : offsets(bytes.Table<uint32_t>(SizeOf<uint32_t>, int64_t{bytes.Read<uint32_t>(0)} + 1)),
      letters(bytes.From(SizeOf<uint32_t> + offsets.View().Size()))
{
    count = offsets.Size() - 1;
}

std::u16string_view CMappedStringArray::operator[](int index) const
{
    Vexo::Assert(index >= 0 && index < count);
    const int64_t start = offsets[index];
    // Offsets count letters, terminators included: 0 and 4 bound a string of three letters.
    const int64_t terminator = int64_t{offsets[index + 1]} - 1;
    return letters.Text(start * SizeOf<char16_t>, terminator - start);
}

std::u16string_view CMappedStringArray::GetStored(int index) const
{
    letters.Check(index >= 0 && index < count);
    return (*this)[index];
}

} // namespace Morphology
