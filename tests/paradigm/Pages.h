// Reads the pages as a user would.
#pragma once

#include "morphology/Morphology.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"
#include "tests/support/Processors.h"

#include <gmock/gmock.h>

using TTexts = std::vector<std::u16string>;

inline CTestLanguage OpenSample(std::u16string_view name)
{
    return CTestLanguage(Vexo::Concat({Vexo::FromUtf8(SAMPLE_LANGUAGES_FOLDER), u"/", name, u".kyz"}));
}

/// Every text that stands between the two marks.
inline TTexts FindBetween(std::u16string_view page, std::u16string_view open, std::u16string_view close)
{
    TTexts texts;
    for (size_t found = page.find(open); found != page.npos; found = page.find(open)) {
        // Skips the opening mark only, not the text or the closing mark. One mark can thus close a
        // text and open the next, which SplitList needs for its commas.
        page.remove_prefix(found + open.size());
        // Without a closing mark the text runs to the end of the page.
        texts.emplace_back(page.substr(0, page.find(close)));
    }
    return texts;
}

struct CLink {
    std::u16string answer;
    std::u16string text;
};

inline std::vector<CLink> FindLinks(std::u16string_view page)
{
    std::vector<CLink> links;
    // A link to "#2" that reads BLORF gives the answer "2", which Select takes, and the text
    // "BLORF".
    for (const std::u16string& link : FindBetween(page, u"<a href=\"#", u"</a>")) {
        links.push_back({link.substr(0, link.find(u'"')), link.substr(link.find(u'>') + 1)});
    }
    return links;
}

inline Vexo::CPtr<Morphology::ILexeme> GetLexeme(const CTestLanguage& language, std::u16string_view word)
{
    Morphology::TLexemeArray lexemes;
    language->GetLexemes(word, {}, lexemes);
    // A word without a lexeme stops here; of several, the first is taken.
    Vexo::Assert(!lexemes.IsEmpty());
    return lexemes[0];
}
