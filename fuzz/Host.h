#pragma once

#include "fuzz/Targets.h"
#include "morphology/Morphology.h"
#include "tests/support/TemporaryFolder.h"
#include "userdict/WordListIterator.h"

namespace Fuzz {

/// The engine, with the tiny languages in a private folder. One for the process, used by one thread.
struct CHost {
    CTestFolder folder;
    Vexo::CPtr<Morphology::IEngine> engine;
    Vexo::CPtr<Morphology::IRecognitionRequestProcessor> recognition;

    static CHost& Get();
    /// One of the tiny languages, by any number. Each has a few user words.
    Vexo::CPtr<Morphology::ILanguageProcessor> Open(unsigned number) const;

private:
    CHost();
};

/// Runs `action`, which may refuse its input with an error that is meant for a user. An internal error is a
/// finding, whatever the input: damage of a file raises that file's own error.
template<class TAction>
void Attempt(TAction&& action)
{
    try {
        action();
    } catch (const Vexo::CCheckException&) {
    } catch (const Vexo::CFileException&) {
    } catch (const Vexo::CMemoryException&) {
    }
}

/// Takes an input apart. What is missing reads as zeros.
class CInputReader {
public:
    explicit CInputReader(TInput input) : rest(input) {}

    template<class T>
    T Read()
    {
        T value{};
        const size_t size = std::min(sizeof(T), rest.size());
        std::copy_n(rest.data(), size, reinterpret_cast<std::byte*>(&value));
        rest = rest.subspan(size);
        return value;
    }
    /// The rest as UTF-16 code units, whatever they are.
    std::u16string ReadText()
    {
        std::u16string text;
        while (rest.size() >= sizeof(char16_t)) {
            text += Read<char16_t>();
        }
        return text;
    }

private:
    TInput rest;
};

TestKit::TBytes ReadFile(std::u16string_view path);

} // namespace Fuzz
