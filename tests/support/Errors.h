#pragma once

#include "vexo/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

/// The identifier of the error that `action` raises, or "no error".
template<class TAction>
std::string RaisedErrorId(TAction&& action)
{
    try {
        action();
    } catch (const Vexo::CCheckException& exception) {
        return Vexo::ToUtf8(exception.GetId());
    }
    return "no error";
}

/// The identifier of the error that `action` raises with the file that it names, as "ID(file)", or "no
/// error".
template<class TAction>
std::string RaisedErrorWithFile(TAction&& action)
{
    try {
        action();
    } catch (const Vexo::CCheckException& exception) {
        return Vexo::ToUtf8(exception.GetId()) + "(" + Vexo::ToUtf8(exception.GetParameter(0)) + ")";
    }
    return "no error";
}

/// The cause of the file exception that `action` raises, if it does.
template<class TAction>
std::optional<Vexo::TFileCause> RaisedFileCause(TAction&& action)
{
    try {
        action();
    } catch (const Vexo::CFileException& exception) {
        return exception.GetCause();
    }
    return std::nullopt;
}

#define EXPECT_CHECK_ERROR(statement, error)                                                                 \
    EXPECT_EQ(RaisedErrorId([&] { statement; }), Vexo::ToUtf8((error).GetId()))
#define EXPECT_FILE_ERROR(statement, cause) EXPECT_EQ(RaisedFileCause([&] { statement; }), cause)
#define EXPECT_INTERNAL_ERROR(statement) EXPECT_THROW(statement, Vexo::CInternalError)
