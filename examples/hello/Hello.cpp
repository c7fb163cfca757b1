/*
 * Prints each form of each lexeme that "mice" may belong to, with its grammar value, going from
 * the engine to a language processor, then to lexemes and their forms.
 */
#include <morphology/Morphology.h>

#include <iostream>

int main()
{
    try {
        // Declared first, so that the library outlives the objects obtained from it.
        const Vexo::CModule module(u"libmorphology.so.5");
        const auto engine = Vexo::CreateObject<Morphology::IEngine>(Morphology::EngineObjectName);
        const auto english = engine->GetLanguageProcessor(Ulmar::Languages::English);

        Morphology::TLexemeArray lexemes;
        english->Lemmatize(u"mice", {}, lexemes);
        for (const auto& lexeme : lexemes) {
            Morphology::TFormArray forms;
            lexeme->GetAllForms(forms);
            for (const auto& form : forms) {
                std::cout << Vexo::ToUtf8(form->GetText()) << ": "
                          << Vexo::ToUtf8(form->GetGrammarValue(0)->GetText()) << '\n';
            }
        }
    } catch (const std::exception& error) {
        // The library's errors say what went wrong in a sentence.
        std::cerr << "hello: " << error.what() << '\n';
        return 1;
    }
}
