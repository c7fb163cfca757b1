// The exports of the user dictionary.
#include "userdict/export/DictionaryExport.h"

#include "base/Identifiers.h"
#include "userdict/export/DictionaryIterator.h"
#include "userdict/export/StemWords.h"
#include "userdict/text/UserDictionaryTextFile.h"

namespace Morphology {

void ExportToTextFile(const CLanguageData& data, std::u16string_view path, int codePage)
{
    CUserDictionaryTextFile file(path, Vexo::TTextFileMode::Write, codePage, data.GetAlphabet());
    CDictionaryIterator words(data, TListedDictionary::User);
    CUserWord previous;
    for (CUserWord next; words.GetNext(next); previous = next) {
        // Several stems can give the same word, and just neighbouring repeats are dropped. The
        // iterator skips empty words, so the first word is not taken for a repeat of the blank
        // one.
        if (next != previous) {
            // The import takes one final period from every word.
            const bool endsInPeriod = next.word.ends_with(u'.');
            // The word "etc." is written as "etc..".
            file.WriteWord(Vexo::Concat({next.word, endsInPeriod ? u"." : u""}), next.confidence);
        }
    }
    file.Close();
}

void ExportToSourceFile(const CLanguageData& data, std::u16string_view path)
{
    // This comes before the file is opened, so a refusal leaves the path untouched.
    Vexo::Check(!data.IsUserDictionaryOnly() && data.GetLanguageModel() != nullptr,
                ERR_LC_CANT_EXPORT_USER_LANGUAGE_TO_SOURCE);
    Vexo::CTextFile file(path, Vexo::TTextFileMode::Write, Vexo::Utf16CodePage);
    // Without a user dictionary the file gets no lines.
    if (const CUserDictionaryRef dictionary = data.GetUserDictionary()) {
        ForEachStem(dictionary->GetDictionary(), [&](const CStem& stem) {
            if (const auto lexeme = MakeLexemeOfLemmaStem(stem, data)) {
                // A lemma "house" with the paradigm "N1" and the confidence 50 gives the line
                // "house;N1;50;;;", which ends in empty fields.
                file.WriteTextLine(
                    Vexo::Concat({lexeme->GetLemmaText(), u";", lexeme->GetParadigmName(), u";",
                                  Vexo::UnicodeStr(stem.attributes.confidence), u";;;"}));
            }
        });
    }
    file.Close();
}

} // namespace Morphology
