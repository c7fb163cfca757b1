// Symbols that the engine and its callers know by name. None of them has a letter case.
#pragma once

namespace Ulmar::Symbols {

/// "NewLine": a line break inside a word (the line separator).
inline constexpr char16_t NewLine = u'\u2028';
/// "CARRY": the hyphen that carries a word over to the next line (the soft hyphen).
inline constexpr char16_t Carry = u'\u00AD';
/// "UNKNOWN": a letter that could not be recognised (the object replacement character).
inline constexpr char16_t Unknown = u'\uFFFC';
/// "--": the em dash.
inline constexpr char16_t Dash = u'\u2014';
/// "SPACE".
inline constexpr char16_t Space = u' ';

// A printable ASCII character is its own name.
inline constexpr char16_t Hyphen = u'-';
inline constexpr char16_t Apostrophe = u'\'';
inline constexpr char16_t Period = u'.';
inline constexpr char16_t Slash = u'/';

} // namespace Ulmar::Symbols
