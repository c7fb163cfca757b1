/*
 * Passes questions about trigrams and words on to one archive of the language file. The
 * constructor checks once that the file has archives, so the lookups use the borrowed pointer
 * without a test.
 */
#include "trigrams/TrigramChecker.h"

#include "base/Identifiers.h"

namespace Morphology {

CTrigramChecker::CTrigramChecker(const CLanguageData& data) : archives(data.GetFile().GetTrigrams())
{
    Vexo::Check(archives != nullptr, ERR_LC_NO_TRIGRAMS, data.GetFile().GetFileName());
}

bool CTrigramChecker::HasTrigram(std::u16string_view trigram, TTrigramTable table, int archiveIndex) const
{
    Vexo::Assert(trigram.find(u'\0') == std::u16string_view::npos);
    return archives->GetArchive(archiveIndex).HasTrigram(table, trigram);
}

bool CTrigramChecker::CheckWord(std::u16string_view word, int archiveIndex) const
{
    return archives->GetArchive(archiveIndex).CheckWord(word);
}

} // namespace Morphology
