/*
 * Opens the engines on one language and prepares the words that they are asked about. The
 * constructor reads the tokens and the misspellings from the data folder, and throws if too few
 * corrections are known to all the spelling checkers. The functions after it derive word lists
 * from the finished workload, which they only read, and hand them over as enumerators that own
 * their words. CScratchProcessor gives a caller a processor whose user dictionary lives in a
 * temporary folder.
 */
#include "Workload.h"

#include <algorithm>
#include <random>
#include <unordered_set>

using namespace Morphology;

namespace {

constexpr size_t ShortestInventedWord = 6;

class CWordList final : public IEnumWordForms {
public:
    explicit CWordList(std::vector<Vexo::CUnicodeString> words) : words(std::move(words)) {}

    void Reset() override { next = 0; }
    bool GetNext(CUserWord& word) override
    {
        if (next == words.size()) {
            return false;
        }
        word = {words[next++]};
        return true;
    }

private:
    const std::vector<Vexo::CUnicodeString> words;
    size_t next = 0;
};

} // namespace

// The members are initialised in the order of their declaration, so host can already use language
// and folder.
CWorkload::CWorkload(const CLanguageSetup& languageSetup, std::string dataFolder)
    : setup(languageSetup),
      language(setup.language),
      folder(std::move(dataFolder)),
      host(language, folder),
      hunspell((std::string(setup.hunspellDictionary) + ".aff").c_str(),
               (std::string(setup.hunspellDictionary) + ".dic").c_str()),
      aspell(setup.aspellLanguage),
      lttoolbox(setup.lttoolboxAnalyser)
{
    const std::string base = folder + '/' + language;
    ForEachRow(base + ".tokens.txt", [&](const auto& fields) {
        tokens.emplace_back(fields.at(0));
        text.append(fields.at(0)).push_back('\n');
    });
    ForEachRow(base + ".misspellings.tsv", [&](const auto& fields) {
        if (misspellings.size() < MisspellingCount) {
            // A pair is kept even if an engine does not know its correction; only the flag tells
            // them apart. Rows beyond MisspellingCount are ignored.
            CMisspelling& pair = misspellings.emplace_back(CWord(fields.at(0)), CWord(fields.at(1)));
            pair.isKnownToAll = Ours().CheckWord(pair.right.text).status == TWordStatus::Known &&
                                hunspell.spell(pair.right.utf8) && aspell.Check(pair.right.utf8);
        }
    });
    if (std::ranges::count_if(misspellings, &CMisspelling::isKnownToAll) <
        static_cast<ptrdiff_t>(MisspellingCount / 2)) {
        throw std::runtime_error(
            "too few corrections are known to all; are the peers' dictionaries installed?");
    }
}

bool CWorkload::IsKnownToAll(const CWord& word)
{
    return Ours().CheckWord(word.text).status == TWordStatus::Known && hunspell.spell(word.utf8) &&
           aspell.Check(word.utf8) && lttoolbox.Analyse(word.utf8 + '\n').find("/*") == std::string::npos;
}

// The folder is declared before the processor, so the processor is released first and the folder
// is removed after it.
CScratchProcessor::CScratchProcessor(const CWorkload& workload)
{
    const auto engine = Vexo::CreateObject<IEngine>(EngineObjectName);
    engine->SetCacheFolder(folder.Path());
    processor = engine->CreateLanguageProcessor(workload.Ours().GetLanguage(), u"",
                                                workload.Ours().GetDictionaryPath(),
                                                Vexo::Concat({folder.Path(), u"/Words.kyx"}));
}

Vexo::CPtr<IEnumWordForms> ListUnknownWords(const CWorkload& workload)
{
    std::vector<Vexo::CUnicodeString> words;
    for (const CWord& token : workload.tokens) {
        if (workload.Ours().CheckWord(token.text).status == TWordStatus::Unknown) {
            words.push_back(token.text);
        }
    }
    return Vexo::MakePtr<CWordList>(std::move(words));
}

Vexo::CPtr<IEnumWordForms> InventWords(const CWorkload& workload, size_t count)
{
    // The default seed is fixed, so the same tokens give the same words in each run. The tokens
    // must be varied enough to yield the count, or the loop does not end.
    std::mt19937 chance;
    const auto pickToken = [&] { return workload.tokens[chance() % workload.tokens.size()].text.View(); };
    std::unordered_set<Vexo::CUnicodeString> seen;
    std::vector<Vexo::CUnicodeString> words;
    while (words.size() < count) {
        const std::u16string_view first = pickToken();
        const std::u16string_view second = pickToken();
        // "walking" and "station" give "walk" and "tion", so "walktion". "cat" and "dog" give
        // "caog", which is too short and is dropped.
        auto word = Vexo::Concat({first.substr(0, first.size() / 2 + 1), second.substr(second.size() / 2)});
        if (word.size() >= ShortestInventedWord && seen.insert(word).second) {
            words.push_back(std::move(word));
        }
    }
    return Vexo::MakePtr<CWordList>(std::move(words));
}
