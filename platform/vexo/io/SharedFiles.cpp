/*
 * Turns a key into the name of an environment variable, reads that variable anew on each call and
 * splits its value into folders. The yes-or-no query and the one for a single folder are built on
 * the full list, so they agree on what counts as a folder.
 */
#include "vexo/io/SharedFiles.h"

#include "vexo/io/FileSystem.h"
#include "vexo/io/SystemCalls.h"

#include <algorithm>

namespace Vexo {

namespace {

std::string GetVariableName(std::u16string_view key)
{
    std::string name;
    bool isAfterLowerCase = false;
    for (const char letter : ToUtf8(key)) {
        // Only a capital right after a lower-case letter starts a new word, so a run of capitals
        // stays together: "myXMLFiles" becomes MY_XMLFILES.
        if (isAfterLowerCase && letter >= 'A' && letter <= 'Z') {
            name += '_';
        }
        isAfterLowerCase = letter >= 'a' && letter <= 'z';
        name += isAfterLowerCase ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return name;
}

} // namespace

std::vector<CUnicodeString> GetSharedFilesFolders(std::u16string_view key)
{
    const CUnicodeString value = SystemCalls::GetEnvironmentVariable(GetVariableName(key).c_str());
    const std::u16string_view list = value;
    std::vector<CUnicodeString> folders;
    for (size_t start = 0; start < list.size();) {
        // Without another colon `end` is the size of the list, which ends the loop. Empty entries
        // are skipped, so "/a::/b" gives two folders.
        const size_t end = std::min(list.find(u':', start), list.size());
        if (end > start) {
            folders.push_back(FileSystem::CanonicalizePath(list.substr(start, end - start)));
        }
        start = end + 1;
    }
    return folders;
}

bool HasSharedFilesFolder(std::u16string_view key)
{
    return !GetSharedFilesFolders(key).empty();
}

CUnicodeString GetSharedFilesFolder(std::u16string_view key)
{
    const std::vector<CUnicodeString> folders = GetSharedFilesFolders(key);
    return folders.empty() ? CUnicodeString() : folders.front();
}

} // namespace Vexo
