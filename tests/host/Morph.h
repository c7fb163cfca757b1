#pragma once

#include "tests/support/TemporaryFolder.h"

#include <string>
#include <sys/wait.h>

struct CMorphResult {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs the example host with arguments as a shell reads them. It keeps its user dictionaries in `folder`.
inline CMorphResult RunMorph(const CTestFolder& folder, const std::string& arguments,
                             std::string_view input = {})
{
    folder.Write(u"input", input);
    const std::string command = "cd '" + Vexo::ToUtf8(folder.Path()) +
                                "' && CACHED_MORPHOLOGY_DICTIONARIES=cache '" MORPH_PATH "' --user . " +
                                arguments + " <input >output 2>errors";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), folder.Read(u"output"), folder.Read(u"errors")};
}
