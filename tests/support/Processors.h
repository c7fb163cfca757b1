/*
 * Opens a language processor on a file in a temporary folder, either compiled from a lexicon,
 * built by a file writer or already there. The arrow and star operators then pass a test's calls
 * on to that processor.
 */
#pragma once

#include "engine/MorphoSession.h"
#include "testkit/LanguageFileWriter.h"
#include "testkit/compiler/LanguageCompiler.h"
#include "tests/support/TemporaryFolder.h"

/// A language made for one test, with a place for its user dictionary.
struct CTestLanguage {
    // Declared before the processor, so it is destroyed after it: the processor's reference goes
    // before the files are removed.
    CTestFolder folder;
    Vexo::CPtr<Morphology::ILanguageProcessor> processor;

    CTestLanguage(TLanguageId language, const TestKit::CLexicon& lexicon,
                  const TestKit::CCompilerOptions& options = {})
    {
        Open(TestKit::WriteLanguage(folder.Path(), language, lexicon, options));
    }
    explicit CTestLanguage(const TestKit::CLanguageFileWriter& file)
    {
        Open(folder.Write(u"language.kyz", file.Build()));
    }
    /// A file that is there already.
    explicit CTestLanguage(std::u16string_view path) { Open(path); }

    Morphology::ILanguageProcessor* operator->() const { return processor.Get(); }
    Morphology::ILanguageProcessor& operator*() const { return *processor; }

private:
    void Open(std::u16string_view path)
    {
        // This pointer to the engine lasts only until the method returns; just the processor is
        // kept.
        const Vexo::CPtr<Morphology::IEngine> engine = Vexo::MakePtr<Morphology::CMorphoSession>();
        processor =
            engine->CreateLanguageProcessor(Ulmar::Languages::None, {}, path, folder.Path(u"user.kyx"));
    }
};
