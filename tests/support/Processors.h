#pragma once

#include "engine/MorphoSession.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "tests/support/TemporaryFolder.h"

/// A language compiled from a table, with a place for its user dictionary.
struct CTestLanguage {
    CTestFolder folder;
    Vexo::CPtr<Morphology::ILanguageProcessor> processor;

    CTestLanguage(TLanguageId language, const TestKit::CLexicon& lexicon,
                  const TestKit::CCompilerOptions& options = {})
    {
        const Vexo::CPtr<Morphology::IEngine> engine = Vexo::MakePtr<Morphology::CMorphoSession>();
        processor = engine->CreateLanguageProcessor(
            language, {}, TestKit::WriteLanguage(folder.Path(), language, lexicon, options),
            folder.Path(u"user.kyx"));
    }

    Morphology::ILanguageProcessor* operator->() const { return processor.Get(); }
    Morphology::ILanguageProcessor& operator*() const { return *processor; }
};
