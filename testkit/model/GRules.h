#pragma once

#include "testkit/model/GRule.h"

/// The common ways from a lemma to a stem, each with its way back. Join them with `CGRule::Then`. A rule that
/// names letters of the lemma gives no stem for a lemma without them. Korean text is written as usual, with a
/// lone consonant as a compatibility jamo.
namespace TestKit::GRules {

/// "walk" stays "walk".
CGRule Identity();

/// `CutEnding(u"e")` turns "bake" into "bak".
CGRule CutEnding(std::u16string_view ending);

/// `ReplaceEnding(u"y", u"i")` turns "try" into "tri". Either ending may be empty.
CGRule ReplaceEnding(std::u16string_view lemmaEnding, std::u16string_view stemEnding);

/// "stop" becomes "stopp".
CGRule DoubleLastLetter();

/// `AddPrefix(u"ge")` turns "mach" into "gemach".
CGRule AddPrefix(std::u16string_view prefix);

/// `Alternate({{u"a", u"e"}, {u"oo", u"ee"}})` turns "man" into "men" and "foot" into "feet": the occurrence
/// that ends last is replaced. The way back offers, from the right, each occurrence undone and then the stem
/// as it is.
CGRule Alternate(const std::vector<std::pair<std::u16string, std::u16string>>& lemmaAndStemLetters);

/// `ReplaceWord(u"go", u"went")`. Every lemma becomes that stem, and every stem leads back to that lemma.
CGRule ReplaceWord(std::u16string_view lemma, std::u16string_view stem);

/// Moves the letters of a root from one diacritic template into another, as Arabic does.
CGRule ChangePattern(std::u16string_view lemmaTemplate, std::u16string_view stemTemplate);

} // namespace TestKit::GRules
