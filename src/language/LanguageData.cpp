/*
 * Opens the data of one language from a language data file, a user dictionary or both, and derives
 * letter sets and flags from them. The order in the constructor matters: opening settles the
 * language, the alphabet and the model, the special letters are looked up by the first two, and
 * the word letters are then gathered with the help of the special letters. A language of None is
 * replaced by that of the first source opened. The letters of the word templates are left until
 * they are first asked for, and are then gathered under a lock.
 */
#include "language/LanguageData.h"

#include "base/Identifiers.h"
#include "base/LanguageTable.h"
#include "dictionary/RecursiveDictionaryIterator.h"
#include "dictionary/StemDictionary.h"
#include "model/LanguageModel.h"
#include "ulmar/Languages.h"
#include "ulmar/Symbols.h"

namespace Morphology {

namespace {

/// Adds every letter that a word may begin with to match a key of the tree.
void AddRootLetterVariants(Vexo::CUnicodeSet& set, const CIndexTree& tree, const Ulmar::CLetterTable& letters)
{
    for (const char16_t rootLetter : tree.GetRootLetters()) {
        if (rootLetter == IndexTreeFormat::EndOfKey) {
            continue;
        }
        // Both cases go through the same steps, since a word may begin with the capital, with the
        // letter without its accent, or with the first letter of what a compound letter expands
        // to.
        for (const char16_t letter : {rootLetter, letters.ConvertToUpperCase(rootLetter)}) {
            set.Add(letter);
            set.Add(letters.DropAccent(letter));
            set.Add(letters.ExpandCompoundLetter(letter).front());
        }
    }
}

/// Lists may be shared, so a damaged model could make gathering the letters of its word templates take hours.
constexpr int64_t MaxGatheringSteps = 1 << 22;

/// Raises the model's error when reading every list of every word template would take more steps than
/// `MaxGatheringSteps`: one for each string, and one for each of its letters.
void CheckGatheringCost(const CMorphologicalLanguageModel& model)
{
    const CTemplateTables& lists = model.GetTemplates();
    // A list of three strings of four letters costs 3 + 12 = 15 steps, and costs them again for
    // each template that refers to it, as gathering reads it again each time.
    int64_t steps = 0;
    const auto count = [&](uint16_t listId) {
        const CGTemplatesList list = lists.GetList(listId);
        steps += list.Size();
        // Checked before the strings are read, so that a list with too many of them is refused by
        // its size alone.
        model.Check(steps <= MaxGatheringSteps);
        for (const std::u16string_view text : list) {
            steps += std::ssize(text);
        }
        model.Check(steps <= MaxGatheringSteps);
    };
    for (const CWordTemplate wordTemplate : model.GetWordTemplates()) {
        if (!wordTemplate.IsWholeWord()) {
            count(wordTemplate.prefixListId);
            count(wordTemplate.middleListId);
        }
        count(wordTemplate.suffixListId);
    }
}

// The lists are tried in the order prefix, middle, suffix. The first call to return true ends the
// search, and the lists after it add nothing. A whole-word template has just its suffix list read.
void AddFirstLetters(Vexo::CUnicodeSet& set, const CWordTemplate& wordTemplate, const CTemplateTables& lists)
{
    const bool beginsBeforeSuffix =
        !wordTemplate.IsWholeWord() && (lists.GetList(wordTemplate.prefixListId).CollectFirstLetters(set) ||
                                        lists.GetList(wordTemplate.middleListId).CollectLetters(set));
    if (!beginsBeforeSuffix) {
        lists.GetList(wordTemplate.suffixListId).CollectFirstLetters(set);
    }
}

Vexo::CUnicodeSet CollectTemplateLetters(const CMorphologicalLanguageModel& model)
{
    // Must come before the loop below, which has no limit of its own.
    CheckGatheringCost(model);
    Vexo::CUnicodeSet set;
    const CTemplateTables& lists = model.GetTemplates();
    for (const CWordTemplate wordTemplate : model.GetWordTemplates()) {
        if (!wordTemplate.IsWholeWord()) {
            lists.GetList(wordTemplate.prefixListId).CollectLetters(set);
            lists.GetList(wordTemplate.middleListId).CollectLetters(set);
        }
        lists.GetList(wordTemplate.suffixListId).CollectLetters(set);
    }
    return set;
}

bool SharesUniversalLetters(const Vexo::CUnicodeSet& alphabet)
{
    using namespace Ulmar::Symbols;
    Vexo::CUnicodeSet letters = Ulmar::Languages::GetAlphabet(Ulmar::Languages::Universal);
    // With the marks taken out, an alphabet that has only a hyphen or an apostrophe in common with
    // the universal one does not count as sharing its letters.
    for (const char16_t mark : {Hyphen, Dash, Apostrophe, Slash, Period}) {
        letters.Delete(mark);
    }
    return letters.Intersects(alphabet);
}

/// Whether the tree is small and has no accented letter. Opening must stay quick, so a large one is given up.
bool IsKnownToLackAccents(const CIndexTree& tree, const CSpecialLetters& specialLetters)
{
    constexpr int MaxLetterCount = 4096;
    struct CVisitor {
        const CSpecialLetters* specialLetters;
        int* lettersLeft;

        // An accented letter and a spent budget both leave 0, which means "not known". From 0 the
        // count never rises again, so a tree passes with at most 4095 steps.
        bool Step(char16_t letter, int) const
        {
            *lettersLeft = specialLetters->IsAccented(letter) ? 0 : std::max(*lettersLeft - 1, 0);
            return *lettersLeft > 0;
        }
        // A leaf costs a step too, so that keys are limited as well as letters.
        bool VisitLeaf(std::u16string_view, CLeafList) const { return Step(IndexTreeFormat::EndOfKey, 0); }
    };
    int lettersLeft = MaxLetterCount;
    try {
        WalkIndexTree(tree, CVisitor{&specialLetters, &lettersLeft});
    } catch (const Vexo::CCheckException&) {
        // Damage is reported by the search that meets it.
        return false;
    }
    return lettersLeft > 0;
}

} // namespace

CLanguageData::CLanguageData(TLanguageId language, std::u16string_view modelOnlyPath,
                             std::u16string_view dataPath,
                             std::unique_ptr<CUserDictionarySource> userDictionary)
    : language(language),
      isUserDictionaryOnly(modelOnlyPath.empty() && dataPath.empty()),
      userDictionary(std::move(userDictionary))
{
    // At most one of the paths may be given. With neither, the user dictionary is the only source.
    Vexo::Assert(modelOnlyPath.empty() || dataPath.empty());
    if (isUserDictionaryOnly) {
        OpenUserDictionaryAlone();
    } else if (modelOnlyPath.empty()) {
        OpenLanguageDataFile(dataPath, TKyzOpenMode::Full);
        OpenUserDictionary();
    } else {
        OpenLanguageDataFile(modelOnlyPath, TKyzOpenMode::HeaderOnly);
        OpenUserDictionary();
    }
    specialLetters = CSpecialLetters::Get(GetLanguage(), alphabet);
    hasUniversalLetters = SharesUniversalLetters(alphabet);
    const CIndexTree* const endings = GetIndexTree(TLanguageDataPart::ReversedEndings);
    // False also covers a tree that is missing, too large or damaged, so it does not prove that
    // there are accents.
    hasPlainEndings = endings != nullptr && IsKnownToLackAccents(*endings, *specialLetters);
    if (endings != nullptr) {
        reversedEndingTrie = CEndingTrie(*endings);
    }
    CollectWordLetters();
    // Last, since dropping a reference to an object that nobody holds yet would delete it.
    file.SetOwner(*this);
}

CLanguageSupport CLanguageData::GetLanguageSupport() const
{
    // Without a model the table is not consulted, and the language counts as supported, just as
    // one that the table lacks.
    const CLanguageTableEntry* const entry = model != nullptr ? FindLanguageTableEntry(language) : nullptr;
    if (entry == nullptr) {
        return {TSupportLevel::Supported, language};
    }
    if (language == Ulmar::Languages::Universal) {
        return {TSupportLevel::None, language};
    }
    return {entry->isFullySupported ? TSupportLevel::FullySupported : TSupportLevel::Supported, language};
}

CDictionaryInfo CLanguageData::GetDictionaryInfo() const
{
    CDictionaryInfo info;
    info.alphabet = alphabet;
    // The header of a mapped file takes precedence. The user dictionary supplies the counts only
    // when no file is mapped, and its one entry count then serves for both.
    if (file.IsMapped()) {
        const CKyzFileHeader& header = file.GetHeader();
        info.flags = header.flags;
        info.value = header.value;
        info.wordCount1 = header.wordCount1;
        info.wordCount2 = header.wordCount2;
    } else if (const CUserDictionaryRef dictionary = GetUserDictionary()) {
        const CKyxFileHeader& header = dictionary->GetHeader();
        info.userDictionaryFlags = header.conversionOption;
        info.wordCount1 = header.entryCount;
        info.wordCount2 = header.entryCount;
    }
    if (model != nullptr) {
        info.linkingLetters = model->GetLinkingLetters();
        if (model->GetParadigmModel().HasInflexionWeights()) {
            info.flags.Set(TKyzFileFlag::HasFormWeights);
        }
    }
    return info;
}

bool CLanguageData::HasPart(TLanguageDataPart part) const
{
    return part == TLanguageDataPart::UserDictionary ? static_cast<bool>(GetUserDictionary())
                                                     : file.HasPart(part);
}

const Vexo::CUnicodeSet& CLanguageData::GetTemplateLetters() const
{
    // The acquiring load pairs with the releasing store below, so a thread that sees the flag also
    // sees the finished set. The flag is read again under the lock, as another thread may have
    // filled the set meanwhile. If gathering raises an error, the flag stays unset and the next
    // call tries again; without a model the set stays empty.
    if (!hasTemplateLetters.load(std::memory_order_acquire)) {
        const std::lock_guard lock(templateLettersMutex);
        if (model != nullptr && !hasTemplateLetters.load(std::memory_order_relaxed)) {
            templateLetters = CollectTemplateLetters(*model);
        }
        hasTemplateLetters.store(true, std::memory_order_release);
    }
    return templateLetters;
}

void CLanguageData::OpenUserDictionaryAlone()
{
    if (userDictionary == nullptr) {
        return;
    }
    const Vexo::CUnicodeString& path = userDictionary->GetPath();
    switch (userDictionary->GetFileKind()) {
    case TDictionaryFileKind::NoFile:
    case TDictionaryFileKind::Archive:
    case TDictionaryFileKind::Compiled:
    case TDictionaryFileKind::OldFormat:
        OpenUserDictionary();
        return;
    case TDictionaryFileKind::LanguageData:
        // The user's path may itself lead to a language data file. It is then opened as one, and
        // the user dictionary is told the language and the model but is not reloaded.
        OpenLanguageDataFile(path, TKyzOpenMode::Full);
        userDictionary->SetLanguage(language, model);
        return;
    case TDictionaryFileKind::UnsupportedOldFormat:
        Vexo::GenerateCheck(ERR_LC_NOT_SUPPORTED_LEGACY_DICTIONARY_FILE, path);
    case TDictionaryFileKind::Invalid:
        Vexo::GenerateCheck(ERR_LC_INVALID_DICTIONARY_FILE, path);
    }
    Vexo::GenerateInternalError(u"unknown kind of dictionary file");
}

void CLanguageData::OpenLanguageDataFile(std::u16string_view path, TKyzOpenMode mode)
{
    file.Open(path, mode);
    if (language == Ulmar::Languages::None) {
        language = file.GetHeader().language;
    }
    // Holds trivially when the language has just been taken from the header; otherwise a file of
    // another language is refused.
    Vexo::Check(language == file.GetHeader().language, ERR_LC_INVALID_DICTIONARY_FILE, path);
    alphabet |= file.GetAlphabet();
    // An empty model is treated as none, so the rest of the class needs only a null test.
    if (file.GetLanguageModel() != nullptr && !file.GetLanguageModel()->IsEmpty()) {
        model = file.GetLanguageModel();
    }
}

void CLanguageData::OpenUserDictionary()
{
    if (userDictionary == nullptr) {
        return;
    }
    userDictionary->SetLanguage(language, model);
    // A failed check of any kind is reported as an invalid dictionary, with the path of the user's
    // file. Other exceptions pass through.
    try {
        userDictionary->Reload();
    } catch (const Vexo::CCheckException&) {
        Vexo::GenerateCheck(ERR_LC_INVALID_DICTIONARY_FILE, userDictionary->GetPath());
    }
    if (const CUserDictionaryRef dictionary = GetUserDictionary()) {
        if (language == Ulmar::Languages::None) {
            language = dictionary->GetHeader().language;
        }
        // The letters are added to those of the language data file, if one was opened before.
        alphabet |= dictionary->GetAlphabet();
    }
}

void CLanguageData::CollectWordLetters()
{
    const Ulmar::CLetterTable& letters = specialLetters->GetLetterTable();
    for (const auto part : {TLanguageDataPart::MainDictionary, TLanguageDataPart::SecondDictionary}) {
        if (const CStemDictionary* const dictionary = GetStemDictionary(part)) {
            AddRootLetterVariants(wordLetters, dictionary->GetTree(), letters);
        }
    }
    if (const CUserDictionaryRef dictionary = GetUserDictionary()) {
        AddRootLetterVariants(wordLetters, dictionary->GetDictionary().GetTree(), letters);
    }
    if (GetWordFormIndex() != nullptr && HasFileFlag(TKyzFileFlag::HasWholeWordIndex)) {
        AddRootLetterVariants(wordLetters, *GetWordFormIndex(), letters);
    }
    if (model != nullptr) {
        // Opening gets here before the template letters are ever asked for, so this needs its own
        // check. A model over the limit makes the constructor fail.
        CheckGatheringCost(*model);
        for (const CWordTemplate wordTemplate : model->GetWordTemplates()) {
            AddFirstLetters(wordLetters, wordTemplate, model->GetTemplates());
        }
    }
}

} // namespace Morphology
