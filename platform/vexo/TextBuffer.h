#pragma once

#include "vexo/containers/FastArray.h"

#include <compare>
#include <string_view>

namespace Vexo {

/// A string, a literal, a view or a text buffer.
template<class T>
concept Text = std::is_convertible_v<const T&, std::u16string_view>;

/// The difference of the first code units that differ, or else of the lengths.
inline int CompareCharArrays(std::u16string_view left, std::u16string_view right)
{
    const size_t commonLength = std::min(left.size(), right.size());
    for (size_t i = 0; i < commonLength; i++) {
        if (left[i] != right[i]) {
            return left[i] - right[i];
        }
    }
    return static_cast<int>(left.size()) - static_cast<int>(right.size());
}

/// A zero-terminated text for words, stems and affixes: up to 19 letters need no heap.
///
/// A text argument may be a view of the buffer itself. Valid positions are the caller's duty. A buffer
/// that was moved from holds the empty text. Several threads may read it while none changes it.
class CTextBuffer {
public:
    /// The code units inside the object, the terminator included.
    static constexpr int InlineSize = 20;

    CTextBuffer() noexcept { SetEmptyText(); }
    CTextBuffer(std::u16string_view text) : CTextBuffer() { AssignText(text); }
    CTextBuffer(const char16_t* text) : CTextBuffer(std::u16string_view(text)) {}
    CTextBuffer(std::u16string_view first, std::u16string_view second) : CTextBuffer(first)
    {
        AppendText(second);
    }
    CTextBuffer(const CTextBuffer&) = default;
    CTextBuffer(CTextBuffer&& other) noexcept : units(std::move(other.units)) { other.SetEmptyText(); }

    CTextBuffer& operator=(const CTextBuffer& other)
    {
        AssignText(other);
        return *this;
    }

    CTextBuffer& operator=(CTextBuffer&& other) noexcept
    {
        other.MoveTo(*this);
        return *this;
    }

    template<Text TText>
    CTextBuffer& operator=(const TText& text)
    {
        AssignText(text);
        return *this;
    }

    /// The number of letters, without the terminator.
    int Length() const { return units.Size() - 1; }
    bool IsEmpty() const { return Length() == 0; }
    /// The code units that fit without a reallocation, the terminator included.
    int BufferSize() const { return units.BufferSize(); }

    std::u16string_view View() const { return {units.GetPtr(), static_cast<size_t>(Length())}; }
    operator std::u16string_view() const { return View(); }
    char16_t* GetPtr() { return units.GetPtr(); }
    const char16_t* GetPtr() const { return units.GetPtr(); }

    /// Position `Length()` reads the terminator.
    char16_t operator[](int position) const { return units[position]; }
    char16_t& operator[](int position) { return units[position]; }
    char16_t First() const { return units[0]; }
    char16_t Last() const { return units[Length() - 1]; }

    char16_t* begin() { return units.begin(); }
    const char16_t* begin() const { return units.begin(); }
    char16_t* end() { return units.end() - 1; }
    const char16_t* end() const { return units.end() - 1; }

    void SetEmptyText() { SetLength(0); }

    /// Cuts the text, or lengthens it by letters that the caller must then write.
    void SetLength(int length)
    {
        assert(length >= 0);
        units.Grow(int64_t{length} + 1);
        units.SetSize(length + 1);
        units[length] = 0;
    }

    void AssignText(std::u16string_view text) { ReplaceTail(0, text); }
    void AppendText(std::u16string_view text) { ReplaceTail(Length(), text); }

    void AppendChar(char16_t letter)
    {
        units.Add(0);
        units[Length() - 1] = letter;
    }

    CTextBuffer& operator+=(std::u16string_view text)
    {
        AppendText(text);
        return *this;
    }

    CTextBuffer& operator+=(char16_t letter)
    {
        AppendChar(letter);
        return *this;
    }

    void InsertText(std::u16string_view text, int position)
    {
        assert(position <= Length());
        units.InsertAt(std::span(text), position);
    }

    void InsertChar(char16_t letter, int position)
    {
        assert(position <= Length());
        units.InsertAt(letter, position);
    }

    void DeleteTextAt(int position, int length)
    {
        assert(position + length <= Length());
        units.DeleteAt(position, length);
    }

    /// Puts `text` in the place of the `length` letters at `position`.
    void ReplaceText(int position, int length, std::u16string_view text)
    {
        InsertText(text, position + length);
        DeleteTextAt(position, length);
    }

    void MoveTo(CTextBuffer& target) noexcept
    {
        if (&target != this) {
            units.MoveTo(target.units);
            SetEmptyText();
        }
    }

    template<Text TText>
    bool operator==(const TText& text) const
    {
        return View() == std::u16string_view(text);
    }

    template<Text TText>
    std::strong_ordering operator<=>(const TText& text) const
    {
        return CompareCharArrays(View(), text) <=> 0;
    }

private:
    CFastArray<char16_t, InlineSize> units;

    void ReplaceTail(int position, std::u16string_view text)
    {
        if (text.size() >= static_cast<size_t>(units.BufferSize() - position)) [[unlikely]] {
            GrowAndReplaceTail(position, text);
            return;
        }
        std::char_traits<char16_t>::move(GetPtr() + position, text.data(), text.size());
        SetLength(position + static_cast<int>(text.size()));
    }

    void GrowAndReplaceTail(int position, std::u16string_view text);
};

} // namespace Vexo
