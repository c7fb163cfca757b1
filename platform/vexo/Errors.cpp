/*
 * Builds the exceptions that the libraries throw, and reports failures that cannot be thrown. The
 * Generate and Throw functions end in constructing an exception class, whose constructor composes
 * the whole sentence and passes it to CException, which keeps it as UTF-8. Warnings take another
 * path: they go to one handler shared by the process, or to standard error when there is none. A
 * flag for each thread stops a handler's own warnings from recursing.
 */
#include "vexo/Errors.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Vexo {

namespace {

// Atomic, because one thread may replace the handler while another is reporting a warning.
std::atomic<TWarningHandler> warningHandler = nullptr;
thread_local bool isInsideWarning = false;

CUnicodeString DescribeSystemError(int systemError)
{
    // The generic category reads the number as an `errno` value.
    return FromUtf8(std::generic_category().message(systemError));
}

CUnicodeString DescribeInternalError(std::u16string_view detail, const std::source_location& location)
{
    return Concat({u"Internal error in ", FromUtf8(location.file_name()), u", line ",
                   UnicodeStr(location.line()), detail.empty() ? u"" : u": ", detail, u"."});
}

CUnicodeString DescribeFileCause(TFileCause cause, int systemError)
{
    switch (cause) {
    case TFileCause::FileNotFound:
        return u"there is no such file";
    case TFileCause::FolderNotFound:
        return u"there is no such folder";
    case TFileCause::AccessDenied:
        return u"access is denied";
    case TFileCause::BadSeek:
        return u"a position lies outside the file";
    case TFileCause::SharingViolation:
        return u"it is in use elsewhere";
    case TFileCause::DiskFull:
        return u"the disk is full";
    case TFileCause::EndOfFile:
        return u"it ends too early";
    case TFileCause::Other:
        break;
    }
    // The named causes have returned by now, so the system's own words appear only for `Other`; 0
    // means that there is no `errno` to describe.
    return systemError != 0 ? DescribeSystemError(systemError) : u"the operation failed";
}

} // namespace

CUnicodeString CMessage::SubstParam(std::span<const CUnicodeString> parameters) const
{
    return UnicodeStr().SubstParam(parameters);
}

CUnicodeString CMessage::SubstParam(std::initializer_list<std::u16string_view> parameters) const
{
    return UnicodeStr().SubstParam(parameters);
}

// Converted here rather than in `what()`, which may not throw and answers a pointer into this
// string.
CException::CException(std::u16string_view message) : message(ToUtf8(message)) {}

const char* CException::what() const noexcept
{
    return message.c_str();
}

CUnicodeString CException::MessageText() const
{
    return FromUtf8(message);
}

void CException::Warning() const noexcept
{
    Vexo::Warning(*this);
}

CCheckException::CCheckException(const CError& error, std::u16string_view p0, std::u16string_view p1,
                                 std::u16string_view p2)
    : CException(error.SubstParam({p0, p1, p2})), id(error.GetId()), parameters{p0, p1, p2}
{}

// The destructors are defined here so that each class has its type information in this library, where it
// outlives every module.
CCheckException::~CCheckException() = default;
CInternalError::~CInternalError() = default;
CFileException::~CFileException() = default;
CMemoryException::~CMemoryException() = default;

const CUnicodeString& CCheckException::GetParameter(int index) const
{
    Assert(index >= 0 && index < ParameterCount);
    return parameters[index];
}

CInternalError::CInternalError(std::u16string_view detail, const std::source_location& location)
    : CException(DescribeInternalError(detail, location)),
      fileName(location.file_name()),
      line(static_cast<int>(location.line()))
{}

// `FileNotFound` with the path a.txt reads: Cannot use "a.txt": there is no such file.
CFileException::CFileException(TFileCause cause, std::u16string_view path, int systemError)
    : CException(Concat({u"Cannot use \"", path, u"\": ", DescribeFileCause(cause, systemError), u"."})),
      cause(cause),
      path(path)
{}

CMemoryException::CMemoryException() : CException(u"There is not enough memory.") {}

void GenerateCheck(const CError& error, std::u16string_view p0, std::u16string_view p1,
                   std::u16string_view p2)
{
    throw CCheckException(error, p0, p1, p2);
}

void GenerateCheckLastError(int systemError)
{
    if (systemError == ENOMEM) {
        ThrowMemoryException();
    }
    GenerateCheck(ERR_SYSTEM_CALL, DescribeSystemError(systemError));
}

void GenerateInternalError(std::u16string_view detail, std::source_location location)
{
    throw CInternalError(detail, location);
}

void ThrowFileException(TFileCause cause, std::u16string_view path, int systemError)
{
    throw CFileException(cause, path, systemError);
}

void ThrowMemoryException()
{
    throw CMemoryException();
}

TWarningHandler SetWarningHandler(TWarningHandler handler)
{
    // One atomic step, so that of two threads setting handlers at once, each gets back the one it
    // really replaced.
    return warningHandler.exchange(handler);
}

void Warning(const CException& exception) noexcept
{
    // A handler that causes a warning itself comes back here on the same thread; without this test
    // it could recurse without end.
    if (isInsideWarning) {
        return;
    }
    isInsideWarning = true;
    // Loaded once, so that the pointer tested is the pointer called even if another thread changes
    // the handler in between.
    if (const TWarningHandler handler = warningHandler.load()) {
        try {
            handler(exception);
        } catch (const std::exception&) {
            // Warnings come from destructors, so a failing handler has nobody left to tell.
        }
    } else {
        std::fprintf(stderr, "Warning: %s\n", exception.what());
    }
    // Also reached after a handler's exception was caught above; if the flag stayed set, this
    // thread would drop its later warnings.
    isInsideWarning = false;
}

bool IsInsideWarning()
{
    return isInsideWarning;
}

} // namespace Vexo
