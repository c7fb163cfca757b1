#pragma once

// Trees and stem dictionaries compiled in memory, for tests that need no whole language.

#include "base/Identifiers.h"
#include "dictionary/building/IndexTreeBuilder.h"
#include "testkit/ByteWriter.h"
#include "vexo/io/archive/ArchiveToBytes.h"

#include <map>
#include <random>
#include <string>

using TTreeContents = std::map<std::u16string, std::vector<uint32_t>>;

/// Bytes from 16-bit units, in which the dictionary formats are easiest to read.
inline TestKit::TBytes Units(std::initializer_list<uint16_t> units)
{
    const auto bytes = std::as_bytes(std::span(units));
    return {bytes.begin(), bytes.end()};
}

/// A view whose damage raises `ERR_LC_INVALID_DICTIONARY_FILE`.
inline Morphology::CByteView DictionaryBytes(const TestKit::TBytes& bytes)
{
    static const Morphology::CByteSource source(Morphology::ERR_LC_INVALID_DICTIONARY_FILE);
    return {bytes, source};
}

inline TestKit::TBytes CompileTree(const TTreeContents& contents)
{
    Morphology::CIndexTreeWriter writer;
    for (const auto& [key, entries] : contents) {
        for (const uint32_t entry : entries) {
            writer.Add(key, entry);
        }
    }
    return Vexo::ArchiveToBytes([&](Vexo::CArchive& archive) { writer.SaveTree(archive); });
}

inline bool IsEarlierStem(const Morphology::CStem& left, const Morphology::CStem& right)
{
    return Morphology::CStem::Compare(left, right) < 0;
}

inline TestKit::TBytes CompileStems(std::vector<Morphology::CStem> stems)
{
    std::sort(stems.begin(), stems.end(), IsEarlierStem);
    Morphology::CIndexTreeBuilder builder;
    for (const Morphology::CStem& stem : stems) {
        builder.Add(stem);
    }
    return Vexo::ArchiveToBytes(
        [&](Vexo::CArchive& archive) { builder.Write(Morphology::TDictionaryKind::Main, archive); });
}

/// Owns bytes together with the view of them.
template<class TView>
struct CCompiled {
    const TestKit::TBytes bytes;
    const TView view{DictionaryBytes(bytes)};

    explicit CCompiled(TestKit::TBytes compiled) : bytes(std::move(compiled)) {}
    CCompiled(const CCompiled&) = delete;
};

inline std::u16string RandomText(std::mt19937& random, std::u16string_view letters, int minLength,
                                 int maxLength)
{
    std::u16string text(minLength + random() % (maxLength - minLength + 1), 0);
    std::generate(text.begin(), text.end(), [&] { return letters[random() % letters.size()]; });
    return text;
}

/// Calls `use(bytes)` on each truncation of the bytes and on several changes of each byte, and returns how
/// many of them it refused as damaged. Any other exception passes.
template<class TUse>
int CountRefusedDamage(const TestKit::TBytes& bytes, TUse use)
{
    int refused = 0;
    const auto tryUsing = [&](const TestKit::TBytes& damaged) {
        try {
            use(DictionaryBytes(damaged));
        } catch (const Vexo::CCheckException& exception) {
            Vexo::Assert(exception.Is(Morphology::ERR_LC_INVALID_DICTIONARY_FILE));
            refused++;
        }
    };
    for (int i = 0; i < std::ssize(bytes); i++) {
        tryUsing(TestKit::TBytes(bytes.begin(), bytes.begin() + i));
        for (const std::byte change :
             {std::byte{0x01}, std::byte{0x40}, std::byte{0x80}, ~bytes[i], bytes[i]}) {
            TestKit::TBytes damaged = bytes;
            damaged[i] ^= change;
            tryUsing(damaged);
        }
    }
    return refused;
}
