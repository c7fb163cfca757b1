// What the programs of this folder share: they are hosts, which see the public headers and load the module.
#pragma once

#include "morphology/Morphology.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

/// What a host passes unless it has a reason not to: every dictionary, templates and compounds are tried.
inline constexpr Morphology::TAnalysisFlags DefaultFlags;
/// What the guide for hosts recommends for a spelling checker.
inline constexpr Morphology::TSuggestFlags RecommendedSuggestFlags = Morphology::TSuggestFlag::UseProfile;
inline constexpr int SuggestionCount = 10;
/// The misspellings that are timed and scored: the first of the list.
inline constexpr size_t MisspellingCount = 1000;

/// The loaded module and one of its languages.
class CHost {
public:
    CHost(const std::string& languageName, const std::string& dataFolder)
    {
        engine->SetStandardDictionaryFolder(Vexo::FromUtf8(dataFolder));
        processor = engine->GetLanguageProcessor(Ulmar::Languages::GetId(Vexo::FromUtf8(languageName)));
    }

    Morphology::ILanguageProcessor& Processor() const { return *processor; }

private:
    const Vexo::CModule module{Vexo::FromUtf8(MODULE_PATH)};
    const Vexo::CPtr<Morphology::IEngine> engine =
        Vexo::CreateObject<Morphology::IEngine>(Morphology::EngineObjectName);
    Vexo::CPtr<Morphology::ILanguageProcessor> processor;
};

inline std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (size_t start = 0; start <= text.size(); start += fields.back().size() + 1) {
        fields.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return fields;
}

/// Calls `action(fields)` for each line of a file whose fields are separated by tabs.
template<class TAction>
void ForEachRow(const std::string& path, TAction action)
{
    std::ifstream file(path);
    if (!file) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    for (std::string line; std::getline(file, line);) {
        action(Split(line, '\t'));
    }
}
