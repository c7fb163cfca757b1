#include "recognition/patterns/Modifier.h"

namespace Morphology {

namespace {

/// A text under edit. After a deletion the cursor may stand at its end, where the letter is 0.
class CModifier {
public:
    CModifier(std::u16string_view text, int cursor) : text(text), cursor(cursor) {}

    const Vexo::CTextBuffer& GetText() const { return text; }

    bool Apply(const CModifierStep& step)
    {
        const char16_t letter = step.letter != 0 ? step.letter : remembered;
        switch (step.opcode) {
        case TModifierOpcode::Move:
            return Move(step.argument);
        case TModifierOpcode::Store:
            remembered = step.letter != 0 ? step.letter : text[cursor];
            return true;
        case TModifierOpcode::Compare:
            return text[cursor] == letter;
        case TModifierOpcode::Delete:
            return Delete(step.argument);
        case TModifierOpcode::Insert:
            return Insert(letter);
        }
        return false;
    }

private:
    Vexo::CTextBuffer text;
    int cursor;
    char16_t remembered = 0;

    // `CModifierStep::NoArgument` is beyond any text, and so fails these two.

    bool Move(int distance)
    {
        if (distance < -cursor || distance >= text.Length() - cursor) {
            return false;
        }
        cursor += distance;
        return true;
    }

    bool Delete(int count)
    {
        if (count < 0 || count > text.Length() - cursor) {
            return false;
        }
        text.DeleteTextAt(cursor, count);
        return true;
    }

    bool Insert(char16_t letter)
    {
        if (letter == 0) {
            return false;
        }
        text.InsertChar(letter, cursor);
        return true;
    }
};

} // namespace

std::optional<Vexo::CTextBuffer> RunModifierProgram(const CModifierProgram& program, std::u16string_view text)
{
    const size_t anchor = text.find(program.anchorLetter);
    if (anchor == text.npos) {
        return std::nullopt;
    }
    CModifier modifier(text, static_cast<int>(anchor));
    for (const CModifierStep step : program.steps) {
        if (!modifier.Apply(step)) {
            return std::nullopt;
        }
    }
    return modifier.GetText();
}

} // namespace Morphology
