#pragma once

#include "tests/support/TemporaryFolder.h"

#include <string>
#include <sys/wait.h>

struct CMorphResult {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a command line, as a shell reads it, in `folder`, with `input` as its standard input.
inline CMorphResult RunInFolder(const CTestFolder& folder, const std::string& command,
                                std::string_view input = {})
{
    folder.Write(u"input", input);
    const std::string line =
        "cd '" + Vexo::ToUtf8(folder.Path()) + "' && " + command + " <input >output 2>errors";
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), folder.Read(u"output"), folder.Read(u"errors")};
}

/// Runs the example host with arguments as a shell reads them. It keeps its user dictionaries in `folder`.
inline CMorphResult RunMorph(const CTestFolder& folder, const std::string& arguments,
                             std::string_view input = {})
{
    return RunInFolder(folder, "CACHED_MORPHOLOGY_DICTIONARIES=cache '" MORPH_PATH "' --user . " + arguments,
                       input);
}
