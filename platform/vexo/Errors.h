#pragma once

// Errors and messages. Exceptions are thrown by value and own all their texts, so they stay readable after
// the module that raised them is unloaded. Identifiers are constants that any thread may use.

#include "vexo/UnicodeString.h"

#include <array>
#include <exception>
#include <source_location>

namespace Vexo {

/// A text for a user, known by its identifier. "%0" to "%9" in the text stand for parameters.
class CMessage {
public:
    constexpr CMessage(std::u16string_view id, std::u16string_view text) : id(id), text(text) {}

    constexpr std::u16string_view GetId() const { return id; }
    CUnicodeString UnicodeStr() const { return text; }
    CUnicodeString SubstParam(std::span<const CUnicodeString> parameters) const;
    CUnicodeString SubstParam(std::initializer_list<std::u16string_view> parameters) const;

private:
    std::u16string_view id;
    std::u16string_view text;
};

/// A failure that a host or a user is to see; `GenerateCheck` raises it.
class CError : public CMessage {
public:
    using CMessage::CMessage;
};

inline constexpr CError ERR_BAD_ARCHIVE{u"ERR_BAD_ARCHIVE", u"The data in \"%0\" is damaged."};
inline constexpr CError ERR_SYSTEM_CALL{u"ERR_SYSTEM_CALL", u"The operating system reported an error: %0."};

/// The base of every exception that the libraries raise. `what()` is a sentence in UTF-8.
class CException : public std::exception {
public:
    const char* what() const noexcept override;
    CUnicodeString MessageText() const;
    /// Reports the exception through `Vexo::Warning`.
    void Warning() const noexcept;

protected:
    explicit CException(std::u16string_view message);

private:
    std::string message;
};

/// A failed check on outside data: an error identifier with its parameters.
class CCheckException : public CException {
public:
    static constexpr int ParameterCount = 3;

    CCheckException(const CError& error, std::u16string_view p0, std::u16string_view p1,
                    std::u16string_view p2);
    ~CCheckException() override;

    const CUnicodeString& GetId() const { return id; }
    bool Is(const CError& error) const { return id == error.GetId(); }
    /// The text that stands for "%0", "%1" or "%2"; empty when the error has no such parameter.
    const CUnicodeString& GetParameter(int index) const;

private:
    CUnicodeString id;
    std::array<CUnicodeString, ParameterCount> parameters;
};

/// A broken precondition or invariant: a fault of the caller or of the library, never of the data.
class CInternalError : public CException {
public:
    CInternalError(std::u16string_view detail, const std::source_location& location);
    ~CInternalError() override;

    const std::string& GetFileName() const { return fileName; }
    int GetLine() const { return line; }

private:
    std::string fileName;
    int line;
};

enum class TFileCause {
    Other = 1,
    FileNotFound = 2,
    FolderNotFound = 3,
    AccessDenied = 5,
    BadSeek = 9,
    SharingViolation = 11,
    DiskFull = 13,
    EndOfFile = 14,
};

/// A failed operation on a file or a folder.
class CFileException : public CException {
public:
    /// `systemError` is the `errno` behind the failure, or 0.
    CFileException(TFileCause cause, std::u16string_view path, int systemError = 0);
    ~CFileException() override;

    TFileCause GetCause() const { return cause; }
    const CUnicodeString& GetPath() const { return path; }
    /// Whether the file, or the folder that should hold it, does not exist.
    bool IsMissing() const
    {
        return cause == TFileCause::FileNotFound || cause == TFileCause::FolderNotFound;
    }

private:
    TFileCause cause;
    CUnicodeString path;
};

/// A request for more memory than there is, or than a container can index.
class CMemoryException : public CException {
public:
    CMemoryException();
    ~CMemoryException() override;
};

[[noreturn, gnu::cold]] void GenerateCheck(const CError& error, std::u16string_view p0 = {},
                                           std::u16string_view p1 = {}, std::u16string_view p2 = {});
/// Raises an `errno` value: the memory exception for ENOMEM, otherwise `ERR_SYSTEM_CALL`.
[[noreturn, gnu::cold]] void GenerateCheckLastError(int systemError);
[[noreturn, gnu::cold]] void
GenerateInternalError(std::u16string_view detail = {},
                      std::source_location location = std::source_location::current());
[[noreturn, gnu::cold]] void ThrowFileException(TFileCause cause, std::u16string_view path,
                                                int systemError = 0);
[[noreturn, gnu::cold]] void ThrowMemoryException();

/// Raises an internal error, with the caller's file and line, unless the condition holds. Always on.
constexpr void Assert(bool condition, std::source_location location = std::source_location::current())
{
    if (!condition) [[unlikely]] {
        GenerateInternalError({}, location);
    }
}

/// Raises `error` unless the condition holds.
constexpr void Check(bool condition, const CError& error, std::u16string_view p0 = {},
                     std::u16string_view p1 = {}, std::u16string_view p2 = {})
{
    if (!condition) [[unlikely]] {
        GenerateCheck(error, p0, p1, p2);
    }
}

/// Receives the failures that cannot be thrown, on the thread where they happen.
using TWarningHandler = void (*)(const CException& exception);

/// Sets the process-wide handler and answers the previous one. With none, warnings go to standard error.
TWarningHandler SetWarningHandler(TWarningHandler handler);
/// Reports a failure that cannot be thrown, as in a destructor. A warning raised while this thread is
/// reporting another is dropped.
void Warning(const CException& exception) noexcept;
bool IsInsideWarning();

} // namespace Vexo
