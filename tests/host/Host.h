#pragma once

#include "morphology/Morphology.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

/// A host of the loaded module. It reads the sample languages, and keeps its user dictionaries and its cache
/// in a private folder.
class CHostTest : public testing::Test {
protected:
    CTestFolder folder;
    std::optional<Vexo::CModule> module;
    Vexo::CPtr<Morphology::IEngine> engine;

    CHostTest()
    {
        SetVariable("CACHED_MORPHOLOGY_DICTIONARIES", folder.Path(u"cache"));
        SetVariable("STANDARD_MORPHOLOGY_DICTIONARIES", Vexo::FromUtf8(SAMPLE_LANGUAGES_FOLDER));
        Load();
        engine->SetUserDictionaryFolder(folder.Path());
    }

    /// Starts the module anew, so that it reads the environment again.
    void Load()
    {
        module.emplace(Vexo::FromUtf8(MODULE_PATH));
        engine = Vexo::CreateObject<Morphology::IEngine>(Morphology::EngineObjectName);
    }

    Vexo::CPtr<Morphology::ILanguageProcessor> Open(TLanguageId language) const
    {
        return engine->GetLanguageProcessor(language);
    }

    static void SetVariable(const char* name, std::u16string_view value)
    {
        setenv(name, Vexo::ToUtf8(value).c_str(), /*overwrite=*/1);
    }
};

// Results as UTF-8, for matchers such as `ElementsAre("go", "went")`.

using TTexts = std::vector<std::string>;

inline TTexts Texts(const Morphology::TStringArray& strings)
{
    TTexts texts;
    for (const auto& text : strings) {
        texts.push_back(Vexo::ToUtf8(text));
    }
    return texts;
}

inline TTexts Texts(const Morphology::TFormArray& forms)
{
    TTexts texts;
    for (const auto& form : forms) {
        texts.push_back(Vexo::ToUtf8(form->GetText()));
    }
    return texts;
}

inline TTexts Texts(const Morphology::TLexemeArray& lexemes)
{
    TTexts texts;
    for (const auto& lexeme : lexemes) {
        texts.push_back(Vexo::ToUtf8(lexeme->GetLemmaText()));
    }
    return texts;
}

/// Of the dictionary words that the word is a form of.
inline TTexts Lemmas(const Morphology::ILanguageProcessor& language, std::u16string_view word)
{
    Morphology::TLexemeArray lexemes;
    language.Lemmatize(word, {}, lexemes);
    return Texts(lexemes);
}
