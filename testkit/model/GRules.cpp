/*
 * Puts together rules out of two programs, the first from lemma to stem and the second from stem
 * to lemma, and the texts that both read from the registers, numbered from 0. Nothing is run here,
 * so each pair of programs has to be kept in step by hand.
 */
#include "testkit/model/GRules.h"

// Texts go in as arguments where they can, so that all the rules of one kind share their programs.

namespace TestKit::GRules {

using enum Morphology::TGOpcode;

CGRule Identity()
{
    return {};
}

CGRule CutEnding(std::u16string_view ending)
{
    return {{Do(CutStringBackwards, Reg(0))}, {Do(Affix, Reg(0))}, {ending}};
}

CGRule ReplaceEnding(std::u16string_view lemmaEnding, std::u16string_view stemEnding)
{
    if (stemEnding.empty()) {
        return CutEnding(lemmaEnding);
    }
    return {{Do(CutStringBackwards, Reg(0)), Do(Affix, Reg(1))},
            {Do(CutStringBackwards, Reg(1)), Do(Affix, Reg(0))},
            {lemmaEnding, stemEnding}};
}

CGRule DoubleLastLetter()
{
    // For "stop" the letter at position 1 from the end, "p", is appended. In "stopp" the way back
    // reads position 2, the letter before the added one, and cuts that letter off the end.
    return {{Let(0, AssignPositionBackwards, 1), Let(1, GetSymbol, Reg(0)), Do(Affix, Reg(1))},
            {Let(0, AssignPositionBackwards, 2), Let(1, GetSymbol, Reg(0)), Do(CutStringBackwards, Reg(1))}};
}

CGRule AddPrefix(std::u16string_view prefix)
{
    return {{Do(Insert, Reg(0), 0)}, {Do(CutStringForwards, Reg(0))}, {prefix}};
}

CGRule Alternate(const std::vector<std::pair<std::u16string, std::u16string>>& lemmaAndStemLetters)
{
    // The lists run in parallel: {a, e} and {oo, ee} give [a, oo] and [e, ee], so a pair keeps one
    // index in both.
    CGOperand inLemma = List({});
    CGOperand inStem = List({});
    for (const auto& [lemmaLetters, stemLetters] : lemmaAndStemLetters) {
        inLemma.items.emplace_back(lemmaLetters);
        inStem.items.emplace_back(stemLetters);
    }
    return {{Let(0, SeekBackwards, inLemma), Do(Substitute, inLemma, inStem, Reg(0))},
            {Let(0, SeekBackwards, inStem), Do(Substitute, inStem, inLemma, Reg(0))}};
}

CGRule ReplaceWord(std::u16string_view lemma, std::u16string_view stem)
{
    // Both directions share this program, so the stem must stay in register 0 and the lemma in
    // register 1.
    const TGInstructions program = {Do(FixedString, Reg(0), Reg(1))};
    return {program, program, {stem, lemma}};
}

CGRule ChangePattern(std::u16string_view lemmaTemplate, std::u16string_view stemTemplate)
{
    const TGInstructions program = {Do(DiacriticTemplateSrcDst, Reg(0), Reg(1))};
    return {program, program, {lemmaTemplate, stemTemplate}};
}

} // namespace TestKit::GRules
