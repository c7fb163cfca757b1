// The engine and the language processor: enumerating, exporting, importing and converting dictionaries.
#include "base/Identifiers.h"
#include "engine/LanguageProcessor.h"
#include "engine/MorphoSession.h"
#include "ulmar/Languages.h"
#include "userdict/ExtDictionaryProcessor.h"
#include "userdict/export/DictionaryExport.h"
#include "userdict/export/DictionaryIterator.h"
#include "userdict/export/LexemeFilter.h"
#include "userdict/export/PortableDictionary.h"
#include "userdict/export/StemWords.h"
#include "userdict/legacy/OldDictionary.h"
#include "userdict/text/UserDictionaryTextFile.h"

namespace Morphology {

bool CMorphoSession::ConvertLegacyUserDictionary(std::u16string_view oldPath,
                                                 std::u16string_view newPath) const
{
    // Library exceptions end here as a warning and false. False alone doesn't tell a conversion
    // that threw from one that returned false; only the first gives the warning.
    try {
        return ConvertOldUserDictionary(oldPath, newPath);
    } catch (const Vexo::CException& exception) {
        exception.Warning();
        return false;
    }
}

void CLanguageProcessor::EnumerateLexemes(const IGrammemeTemplate& filter, ILexemeCollector& collector,
                                          TAnalysisFlags flags) const
{
    // Made once, outside the loop, so the same filter and collector serve each installed
    // dictionary in turn.
    CLexemeFilter processor(*data, filter, collector, flags);
    for (const CStemDictionary* const dictionary : GetInstalledDictionaries(*data)) {
        EnumerateDictionaryStems(*dictionary, processor);
    }
}

void CLanguageProcessor::ExportAllForms(std::u16string_view path, TAllFormsMode mode,
                                        const Vexo::CArray<int>& categories, TAnalysisFlags flags) const
{
    ExportAllFormsToFile(*data, path, mode, categories, flags);
}

void CLanguageProcessor::ImportUserDictionary(std::u16string_view path, TImportFormat format)
{
    switch (format) {
    case TImportFormat::Text:
        // A null result leaves nothing to add, and the import then ends without an error.
        if (const auto stems = ConvertTextToImport(*data, path)) {
            CExtDictionaryProcessor(*data).AddStems(*stems);
        }
        return;
    case TImportFormat::Portable:
        // The return matters, though there is no value: without it, control would reach the error
        // after the switch. The file is opened for reading here and for writing in the export.
        return CPortableMorphologicalDictionary(*data, path, Vexo::TTextFileMode::Read).Reset();
    }
    // Each case returns, so only a value without a case gets here. A new format needs a case of
    // its own, or it ends in this error.
    Vexo::GenerateInternalError(u"unknown import format");
}

void CLanguageProcessor::ExportUserDictionary(std::u16string_view path, TExportFormat format) const
{
    switch (format) {
    case TExportFormat::CodePageText:
        // Asks the data for its language and doesn't use the `language` member, as the data may
        // serve the requested language under another id.
        return ExportToTextFile(*data, path, Ulmar::Languages::GetCodePage(data->GetLanguage()));
    case TExportFormat::UnicodeText:
        return ExportToTextFile(*data, path, Vexo::Utf16CodePage);
    case TExportFormat::Portable:
        return CPortableMorphologicalDictionary(*data, path, Vexo::TTextFileMode::Write).ExportDictionary();
    case TExportFormat::SourceLines:
        return ExportToSourceFile(*data, path);
    }
    Vexo::GenerateInternalError(u"unknown export format");
}

Vexo::CPtr<IEnumWordForms> CLanguageProcessor::CreateUserDictionaryEnumerator() const
{
    return Vexo::MakePtr<CDictionaryIterator>(*data, TListedDictionary::User);
}

Vexo::CPtr<IEnumWordForms> CLanguageProcessor::CreateUserLanguageEnumerator() const
{
    // Comes first, so no iterator is made for a language with ordinary dictionaries.
    Vexo::Check(data->IsUserDictionaryOnly(), ERR_LC_ONLY_FOR_USER_DICTIONARIES);
    TListedDictionaries listed = TListedDictionary::Installed;
    // The data may have no user dictionary, and the iterator is asked to list it only when it is
    // there. The installed ones are listed in either case.
    if (data->GetUserDictionary()) {
        listed |= TListedDictionary::User;
    }
    return Vexo::MakePtr<CDictionaryIterator>(*data, listed);
}

Vexo::CPtr<IEnumWordForms> CLanguageProcessor::CreateWordStemsEnumerator(const CUserWord& word,
                                                                         TConversionOption option) const
{
    // The word is converted before the iterator is made, so an exception from the conversion
    // reaches the caller at once and not in the middle of an enumeration.
    return Vexo::MakePtr<CWordStreamIterator>(*data, CWordsToStemsConverter(*data).ConvertWord(word, option));
}

} // namespace Morphology
