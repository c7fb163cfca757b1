/*
 * Builds, on the first call of `CHost::Get`, the one engine that its callers share, and gives each
 * tiny language a few user words; later calls return the same host. `Open` wraps its number around
 * the count of languages: if there were three, number 7 would open the one at index 1.
 */
#include "fuzz/Host.h"

#include "engine/MorphoSession.h"
#include "fuzz/Languages.h"
#include "recognition/RecognitionRequestProcessor.h"

namespace Fuzz {

using namespace Morphology;

CHost::CHost()
{
    engine = Vexo::CheckedCast<IEngine>(CreateMorphoSession().Get());
    recognition = Vexo::CheckedCast<IRecognitionRequestProcessor>(CreateRecognitionRequestProcessor().Get());
    // The language files must exist before the loop below opens each language.
    WriteTinyLanguages(folder.Path());
    engine->SetStandardDictionaryFolder(folder.Path());
    engine->SetCacheFolder({});
    for (unsigned number = 0; number < GetTinyLanguages().size(); ++number) {
        CWordListIterator words({{u"NATO"}, {u"iPod"}, {u"new york"}, {u"서울"}});
        Open(number)->AddWords(words, TConversionOption::AsWritten);
    }
}

CHost& CHost::Get()
{
    static CHost host;
    return host;
}

Vexo::CPtr<ILanguageProcessor> CHost::Open(unsigned number) const
{
    return engine->GetLanguageProcessor(GetTinyLanguages()[number % GetTinyLanguages().size()].id);
}

TestKit::TBytes ReadFile(std::u16string_view path)
{
    TestKit::TBytes bytes(std::filesystem::file_size(Vexo::ToUtf8(path)));
    std::ifstream(Vexo::ToUtf8(path), std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

} // namespace Fuzz
