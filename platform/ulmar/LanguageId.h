// Language identifiers. What is known about each language is in `ulmar/Languages.h`.
#pragma once

#include <cstdint>

/// Identifies a language or a regional variant of one. The values are stored in files.
using TLanguageId = std::uint16_t;

namespace Ulmar::Languages {

/// No language at all; not a valid identifier.
inline constexpr TLanguageId None = 0;
/// The rules that hold whatever the language.
inline constexpr TLanguageId Neutral = 255;
/// The primary language of every written form of Chinese.
inline constexpr TLanguageId Chinese = 0x0004;

// The numbers are laid out like Windows language identifiers: the low ten bits give the language
// and the six bits above them the variant. German, 0x0407, is thus language 0x07 in variant 1.
// Since files hold these values, an existing one must not be changed or given to another language.
inline constexpr TLanguageId Arabic = 0x0401;
inline constexpr TLanguageId Bulgarian = 0x0402;
inline constexpr TLanguageId Catalan = 0x0403;
inline constexpr TLanguageId ChineseTaiwan = 0x0404;
inline constexpr TLanguageId Czech = 0x0405;
inline constexpr TLanguageId Danish = 0x0406;
inline constexpr TLanguageId German = 0x0407;
inline constexpr TLanguageId Greek = 0x0408;
inline constexpr TLanguageId English = 0x0409;
inline constexpr TLanguageId Spanish = 0x040A;
inline constexpr TLanguageId Finnish = 0x040B;
inline constexpr TLanguageId French = 0x040C;
inline constexpr TLanguageId Hebrew = 0x040D;
inline constexpr TLanguageId Hungarian = 0x040E;
// The numbers have gaps, here at 0x040F, so an identifier cannot serve as an array index.
inline constexpr TLanguageId Italian = 0x0410;
inline constexpr TLanguageId Japanese = 0x0411;
inline constexpr TLanguageId Korean = 0x0412;
inline constexpr TLanguageId Dutch = 0x0413;
inline constexpr TLanguageId NorwegianBokmal = 0x0414;
inline constexpr TLanguageId Polish = 0x0415;
inline constexpr TLanguageId PortugueseBrazilian = 0x0416;
inline constexpr TLanguageId Romanian = 0x0418;
inline constexpr TLanguageId Russian = 0x0419;
inline constexpr TLanguageId Croatian = 0x041A;
inline constexpr TLanguageId Slovak = 0x041B;
inline constexpr TLanguageId Swedish = 0x041D;
inline constexpr TLanguageId Thai = 0x041E;
inline constexpr TLanguageId Turkish = 0x041F;
inline constexpr TLanguageId Indonesian = 0x0421;
inline constexpr TLanguageId Ukrainian = 0x0422;
inline constexpr TLanguageId Belarusian = 0x0423;
inline constexpr TLanguageId Slovenian = 0x0424;
inline constexpr TLanguageId Estonian = 0x0425;
inline constexpr TLanguageId Latvian = 0x0426;
inline constexpr TLanguageId Lithuanian = 0x0427;
inline constexpr TLanguageId Tajik = 0x0428;
inline constexpr TLanguageId Farsi = 0x0429;
inline constexpr TLanguageId Vietnamese = 0x042A;
inline constexpr TLanguageId ArmenianEastern = 0x042B;
inline constexpr TLanguageId AzeriLatin = 0x042C;
inline constexpr TLanguageId Georgian = 0x0437;
inline constexpr TLanguageId Hindi = 0x0439;
inline constexpr TLanguageId Kazakh = 0x043F;
inline constexpr TLanguageId UzbekLatin = 0x0443;
inline constexpr TLanguageId Tatar = 0x0444;
inline constexpr TLanguageId Burmese = 0x0455;
inline constexpr TLanguageId Latin = 0x0476;
// The low ten bits are 0x219. Windows leaves languages from 0x200 to 0x3FF to applications, so
// such a number means nothing to the system.
inline constexpr TLanguageId Bashkir = 0x0619;
inline constexpr TLanguageId Kirgiz = 0x063B;
inline constexpr TLanguageId Universal = 0x0675;
inline constexpr TLanguageId Pinyin = 0x0676;
inline constexpr TLanguageId TurkmenLatin = 0x0678;
// Variant 2 of language 0x04: 2 * 0x400 + 4 = 0x0804. `ChineseTaiwan` is variant 1 of the same
// language, and `Chinese` has no variant bits.
inline constexpr TLanguageId ChinesePRC = 0x0804;
inline constexpr TLanguageId NorwegianNynorsk = 0x0814;
inline constexpr TLanguageId PortugueseStandard = 0x0816;
// The low ten bits, 0x1A, are also those of `Croatian`, so masking out the variant does not tell
// the two apart. `GetPrimaryLanguage` looks the answer up instead.
inline constexpr TLanguageId SerbianCyrillic = 0x0C1A;
inline constexpr TLanguageId GermanLuxembourg = 0x1007;
// From here on the highest bit is set, which makes the variant 0x20 or more, the range Windows
// leaves to applications. The low ten bits remain those of the modern language, 0x09 for English.
inline constexpr TLanguageId OldEnglish = 0x8009;
inline constexpr TLanguageId OldSpanish = 0x800A;
inline constexpr TLanguageId OldFrench = 0x800C;
inline constexpr TLanguageId OldItalian = 0x8010;
inline constexpr TLanguageId RussianOldSpelling = 0x8019;
inline constexpr TLanguageId ArmenianWestern = 0x802B;
// Variant 0x21 of language 0x07, since 0x8407 is 0x8000 + 0x0407.
inline constexpr TLanguageId OldGerman = 0x8407;
inline constexpr TLanguageId ArmenianGrabar = 0x842B;

} // namespace Ulmar::Languages
