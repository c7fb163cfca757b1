#pragma once

#include "vexo/UnicodeString.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

// What the file classes share in talking to the operating system. Not for use outside this folder.

namespace Vexo::SystemCalls {

/// The path as the system takes it; nothing unless it has no zero inside and every surrogate paired.
std::optional<std::string> TryToNativePath(std::u16string_view path);
/// The path as the system takes it. Any other raises, as it would name another file.
std::string ToNativePath(std::u16string_view path);
/// Raises the file or memory exception that stands for an `errno` value.
[[noreturn]] void ThrowSystemError(int error, std::u16string_view path);
/// Empty when the variable is not set, or the process runs with privileges that its user lacks.
CUnicodeString GetEnvironmentVariable(const char* name);
/// `prefix`, random letters, and the extension, in the folder.
CUnicodeString MakeUniquePath(std::u16string_view folder, std::u16string_view prefix,
                              std::u16string_view extension);

/// Repeats a system call for as long as signals interrupt it.
template<class TCall>
auto Retry(TCall call)
{
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// Returns the result of a system call, or raises its error.
template<class TResult>
TResult CheckCall(TResult result, std::u16string_view path)
{
    if (result < 0) {
        ThrowSystemError(errno, path);
    }
    return result;
}

} // namespace Vexo::SystemCalls
