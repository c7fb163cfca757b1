/*
 * Gives a test a new folder on disk, with helpers that name, write, read and count the files in
 * it. The folder exists from construction to destruction, so paths taken from it are of use only
 * while the object lives.
 */
#pragma once

#include "vexo/Errors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

/// A private folder for one test, removed with all that it holds.
class CTestFolder {
public:
    CTestFolder()
    {
        // `mkdtemp` overwrites the six X's in place, so the name is final only after the call.
        std::string name = std::filesystem::temp_directory_path() / "morphology-test-XXXXXX";
        Vexo::Assert(mkdtemp(name.data()) != nullptr);
        folder = name;
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;
    ~CTestFolder()
    {
        // With an error code `remove_all` reports a failure there instead of throwing a file
        // system error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Vexo::CUnicodeString Path() const { return Vexo::FromUtf8(folder.native()); }
    Vexo::CUnicodeString Path(std::u16string_view name) const { return Vexo::Concat({Path(), u"/", name}); }

    /// Creates or replaces a file and answers its path.
    Vexo::CUnicodeString Write(std::u16string_view name, std::span<const std::byte> bytes) const
    {
        // The stream is a temporary, closed at the end of this statement, so the file is written
        // out before its path is returned.
        std::ofstream(Vexo::ToUtf8(Path(name)), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return Path(name);
    }
    Vexo::CUnicodeString Write(std::u16string_view name, std::string_view bytes) const
    {
        return Write(name, std::as_bytes(std::span(bytes)));
    }
    std::string Read(std::u16string_view name) const
    {
        std::ifstream file(Vexo::ToUtf8(Path(name)), std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }
    int CountEntries() const
    {
        // Counts direct entries only: a subfolder is one, whatever it holds.
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

private:
    std::filesystem::path folder;
};
