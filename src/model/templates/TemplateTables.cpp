/*
 * Answers questions about the shape of words from template tables that it reads in place. The
 * public queries pass a predicate to `AnyTemplate`, which resolves a template id to its records,
 * checks their total cost and stops at the first record for which the predicate holds; a query
 * that must see them all returns false from its predicate. The records lead through `GetList` to
 * their strings. A list of one string that opens with the marker of the model's language is handed
 * to the diacritic template parser as well.
 */
#include "model/templates/TemplateTables.h"

#include "model/rules/DiacriticTemplateParser.h"

namespace Morphology {

namespace {

std::u16string_view GetDiacriticMarker(TLanguageId language)
{
    switch (language) {
    case Ulmar::Languages::Arabic:
    case Ulmar::Languages::Farsi:
        return ArabicTemplateMarker;
    case Ulmar::Languages::Georgian:
        return GeorgianTemplateMarker;
    default:
        // An empty marker turns diacritic templates off in `FindDiacriticTemplate`.
        return {};
    }
}

/// The word must have room for the pattern at that position.
bool MatchesAt(std::u16string_view word, size_t position, std::u16string_view pattern)
{
    // `std::equal` runs over the pattern and does not look at the end of the word. The wildcard
    // counts only in the pattern; the same character in the word is an ordinary letter.
    return std::equal(
        pattern.begin(), pattern.end(), word.begin() + position,
        [](char16_t wanted, char16_t letter) { return wanted == letter || wanted == AnyTemplateLetter; });
}

void AddListedEndings(const CGTemplatesList& list, size_t length, CWordList& endings, CWorkBudget& budget)
{
    for (const std::u16string_view text : list) {
        // Only the ending added last is compared, so a repeat further back stays: for a length of
        // 2, "king", "sing", "bed", "ring" give "ng", "ed", "ng".
        if (text.size() >= length && (endings.IsEmpty() || !text.ends_with(endings.Last().View()))) {
            budget.Spend(endings.Append(text.substr(text.size() - length)).Length());
        }
    }
}

/// A template that does not parse is the model's damage.
void AddSpeltEndings(std::u16string_view diacriticTemplate, size_t length, CWordList& endings,
                     const CByteView& model, CWorkBudget& budget)
{
    CWordList tails;
    model.Check(CDiacriticTemplateParser::Parse(diacriticTemplate, tails, budget) ==
                TDiacriticResult::Success);
    for (const std::u16string_view tail : tails) {
        // Unlike listed endings, these are compared with all endings gathered so far, those of
        // earlier templates included.
        if (tail.size() >= length && !endings.Has(tail.substr(tail.size() - length))) {
            endings.Append(tail.substr(tail.size() - length));
        }
    }
}

} // namespace

CTemplateTables::CTemplateTables(const CModelHeader& header)
    : templates(ReadArray<CTemplateRecord>(header.GetTable(TModelTable::Templates))),
      strings(header.GetTable(TModelTable::TemplateStrings)),
      lists(ReadBytePool(header.GetTable(TModelTable::TemplateLists))),
      groups(ReadBytePool(header.GetTable(TModelTable::TemplateGroups))),
      diacriticMarker(GetDiacriticMarker(header.GetLanguage()))
{}

/// Visits the templates that the id names, in order, until the predicate holds for one.
template<class TPredicate>
bool CTemplateTables::AnyTemplate(uint16_t templateId, TPredicate predicate) const
{
    // Template ids come from the paradigms and rules of the model, which never name none.
    groups.Check(templateId != InvalidTemplateId);
    // Ids below 0xF000 are indexes of records; from there on they are byte offsets into the
    // groups, so 0xF010 means offset 16.
    if (templateId < FirstTemplateGroupId) {
        // Any word has no record to visit, so the answer is false. This is why `Matches` tests for
        // this id before it comes here.
        if (templateId == AnyWordTemplateId) {
            return false;
        }
        const CTemplateRecord record = templates[templateId];
        lists.Check(CountComparisons(record) <= MaxComparisonsPerTemplateId);
        return predicate(record);
    }
    const auto indexes = ReadCountedList<uint16_t>(groups.From(templateId - FirstTemplateGroupId));
    int64_t comparisons = 0;
    for (const uint16_t index : indexes) {
        comparisons += CountComparisons(templates[index]);
    }
    // The whole group is added up before the first predicate runs, so whether the error is raised
    // depends on the id and not on where a match would have stopped the walk. One template of 512
    // prefixes and 512 suffixes costs 263168, just over the limit of 262144.
    lists.Check(comparisons <= MaxComparisonsPerTemplateId);
    for (const uint16_t index : indexes) {
        if (predicate(templates[index])) {
            return true;
        }
    }
    return false;
}

int64_t CTemplateTables::CountComparisons(CTemplateRecord record) const
{
    // Each operation walks the second list once; matching affixes walks it again for each prefix.
    const int64_t count = GetList(record.secondListId).Size();
    if (!record.IsWholeWord()) {
        // The added 1 is the test of the prefix itself: 3 prefixes and 4 suffixes cost 4 + 3 * 5 =
        // 19. As `count` has 64 bits, the product cannot overflow.
        return count + GetList(record.firstListId).Size() * (count + 1);
    }
    // A diacritic template is read a letter at a time.
    const auto diacriticTemplate = FindDiacriticTemplate(record);
    return count + (diacriticTemplate ? std::ssize(*diacriticTemplate) : 0);
}

// The list keeps a pointer to the `strings` member, so it must not outlive these tables.
CGTemplatesList CTemplateTables::GetList(uint16_t listId) const
{
    if ((listId & CountedTemplatesListBit) == 0) {
        return {strings, listId};
    }
    // List ids come from the templates of the model, which never name none.
    lists.Check(listId != InvalidTemplatesListId);
    // With the bit removed, 0x8006 is the list at byte offset 6. `WholeWordListId` would be read
    // as offset 0, so callers test `IsWholeWord` before they ask for the first list.
    return {strings, ReadCountedList<uint16_t>(lists.From(listId & ~CountedTemplatesListBit))};
}

bool CTemplateTables::HasWholeString(uint16_t templateId, std::u16string_view word) const
{
    return AnyTemplate(templateId, [&](CTemplateRecord record) {
        for (const std::u16string_view text : GetList(record.secondListId)) {
            // A plain comparison: a wildcard in the text stands only for itself, and prefixes play
            // no part. An empty word fits a template that lists an empty suffix.
            if (text == word) {
                return true;
            }
        }
        return false;
    });
}

void CTemplateTables::GetEndings(uint16_t templateId, int length, CWordList& endings) const
{
    endings.DeleteAll();
    // The last zero letters of anything are one empty ending, so the id is not even looked up.
    if (length == 0) {
        endings.Append();
        return;
    }
    // One budget covers all templates of the id, so a group cannot multiply what a single template
    // may spend.
    CWorkBudget budget(lists);
    AnyTemplate(templateId, [&](CTemplateRecord record) {
        if (const auto diacriticTemplate = FindDiacriticTemplate(record)) {
            AddSpeltEndings(*diacriticTemplate, length, endings, lists, budget);
        } else {
            AddListedEndings(GetList(record.secondListId), length, endings, budget);
        }
        return false;
    });
}

TDiacriticTemplates CTemplateTables::GetDiacriticTemplates(uint16_t templateId) const
{
    TDiacriticTemplates found;
    const bool hasPlainTemplate = AnyTemplate(templateId, [&](CTemplateRecord record) {
        const auto diacriticTemplate = FindDiacriticTemplate(record);
        if (diacriticTemplate) {
            found.Add(*diacriticTemplate);
        }
        // One plain template settles the answer, so the walk ends there, and what was found before
        // it is thrown away below.
        return !diacriticTemplate;
    });
    if (hasPlainTemplate) {
        found.DeleteAll();
    }
    return found;
}

bool CTemplateTables::MatchesSome(std::u16string_view word, uint16_t templateId) const
{
    Vexo::Assert(!word.empty());
    return AnyTemplate(templateId, [&](CTemplateRecord record) {
        return record.IsWholeWord() ? MatchesWholeWord(word, record) : MatchesAffixes(word, record);
    });
}

bool CTemplateTables::MatchesAffixes(std::u16string_view word, CTemplateRecord record) const
{
    // Where one prefix found no suffix, only a shorter one can.
    size_t tooLong = word.size() + 1;
    for (const std::u16string_view prefix : GetList(record.firstListId)) {
        // The first limit is one more than the word's length, so this test also ensures that the
        // prefix fits into the word, as `MatchesAt` requires.
        if (prefix.size() >= tooLong || !MatchesAt(word, 0, prefix)) {
            continue;
        }
        // A prefix at least as long leaves no more room for the same suffixes, so it would fail
        // too. After "un" has failed, "una" is skipped but "u" is still tried.
        tooLong = prefix.size();
        for (const std::u16string_view suffix : GetList(record.secondListId)) {
            // Prefix and suffix may touch but not overlap: "ab" and "bc" do not match "abc". The
            // test must come first, since a suffix longer than the word would make the subtraction
            // wrap around.
            const bool hasRoom = prefix.size() + suffix.size() <= word.size();
            if (hasRoom && MatchesAt(word, word.size() - suffix.size(), suffix)) {
                return true;
            }
        }
    }
    return false;
}

bool CTemplateTables::MatchesWholeWord(std::u16string_view word, CTemplateRecord record) const
{
    if (const auto diacriticTemplate = FindDiacriticTemplate(record)) {
        const TDiacriticResult result = CDiacriticTemplateParser::Matches(*diacriticTemplate, word);
        // Only a syntax error is the model's damage. A mere mismatch falls through to the listed
        // words.
        lists.Check(result != TDiacriticResult::SyntaxError);
        if (result == TDiacriticResult::Success) {
            return true;
        }
    }
    for (const std::u16string_view text : GetList(record.secondListId)) {
        // Equal sizes make the match cover the whole word and give `MatchesAt` its room.
        if (text.size() == word.size() && MatchesAt(word, 0, text)) {
            return true;
        }
    }
    return false;
}

std::optional<std::u16string_view> CTemplateTables::FindDiacriticTemplate(CTemplateRecord record) const
{
    if (diacriticMarker.empty() || !record.IsWholeWord()) {
        return std::nullopt;
    }
    const CGTemplatesList words = GetList(record.secondListId);
    const std::u16string_view text = words.Size() == 1 ? words[0] : u"";
    // The marker alone, with nothing after it, counts as an ordinary word.
    if (text.size() <= diacriticMarker.size() || !text.starts_with(diacriticMarker)) {
        return std::nullopt;
    }
    return text.substr(diacriticMarker.size());
}

} // namespace Morphology
