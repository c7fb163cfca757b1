#include "ulmar/UnicodeScripts.h"

#include "vexo/Errors.h"

#include <algorithm>

namespace Ulmar::UnicodeScripts {

namespace {

struct CScript {
    TScriptId id;
    std::string_view name;
    CLetterRange range;
};

constexpr CScript Scripts[] = {
    {TScriptId::Latin, "Latin", {0x0041, 0x024F}},
    {TScriptId::Greek, "Greek", {0x0370, 0x03FF}},
    {TScriptId::Cyrillic, "Cyrillic", {0x0400, 0x04FF}},
    {TScriptId::Armenian, "Armenian", {0x0530, 0x058F}},
    {TScriptId::Hebrew, "Hebrew", {0x0590, 0x05FF}},
    {TScriptId::Arabic, "Arabic", {0x0600, 0x06FF}},
    {TScriptId::Devanagari, "Devanagari", {0x0900, 0x097F}},
    {TScriptId::Thai, "Thai", {0x0E00, 0x0E7F}},
    {TScriptId::Myanmar, "Myanmar", {0x1000, 0x109F}},
    {TScriptId::Georgian, "Georgian", {0x10A0, 0x10FF}},
    {TScriptId::HangulJamo, "HangulJamo", {0x1100, 0x11FF}},
    {TScriptId::Hiragana, "Hiragana", {0x3040, 0x309F}},
    {TScriptId::Katakana, "Katakana", {0x30A0, 0x30FF}},
    {TScriptId::Han, "Han", {0x4E00, 0x9FFF}},
    {TScriptId::HangulSyllables, "HangulSyllables", {0xAC00, 0xD7AF}},
};

} // namespace

TScriptId GetId(std::string_view name)
{
    const CScript* script = std::ranges::find(Scripts, name, &CScript::name);
    return script != std::end(Scripts) ? script->id : TScriptId::None;
}

CLetterRange GetRange(TScriptId script)
{
    const CScript* found = std::ranges::find(Scripts, script, &CScript::id);
    Vexo::Assert(found != std::end(Scripts));
    return found->range;
}

} // namespace Ulmar::UnicodeScripts
