#pragma once

#include "testkit/compiler/LanguageCompiler.h"

#include <map>
#include <random>
#include <set>

/// Nouns and verbs of a few letters, so that their stems and endings overlap in every way.
struct CRandomLexicon {
    static constexpr std::u16string_view Letters = u"abcd";

    TestKit::CLexicon lexicon;
    std::set<std::u16string> forms;
    std::map<std::u16string, std::set<std::u16string>> formsByPartOfSpeech;

    explicit CRandomLexicon(int lexemeCount)
    {
        const std::vector<std::u16string> endingSets[] = {
            {u"", u"a"}, {u"b", u"cd", u"dab"}, {u"", u"d", u"ca"}};
        const std::u16string numbers[] = {u"Singular", u"Plural", u"Dual"};
        std::mt19937 random(1);
        std::set<std::u16string> stems;
        while (std::ssize(stems) < lexemeCount) {
            std::u16string stem(1 + random() % 4, 0);
            std::ranges::generate(stem, [&] { return Letters[random() % Letters.size()]; });
            if (!stems.insert(stem).second) {
                continue;
            }
            // Each ending set has its own part of speech, so that no two lexemes fall together.
            const size_t kind = random() % std::size(endingSets);
            const std::u16string partOfSpeech = std::array{u"Noun", u"Verb", u"Adjective"}[kind];
            for (size_t i = 0; i < endingSets[kind].size(); ++i) {
                const std::u16string form = stem + endingSets[kind][i];
                lexicon.Add({stem + endingSets[kind][0], form,
                             u"PartOfSpeech=" + partOfSpeech + u"|Number=" + numbers[i]});
                forms.insert(form);
                formsByPartOfSpeech[partOfSpeech].insert(form);
            }
        }
    }

    /// Every text of the letters, from one letter up to the length.
    static std::vector<std::u16string> AllTexts(size_t maxLength)
    {
        std::vector<std::u16string> texts{u""};
        for (size_t i = 0; texts[i].size() < maxLength; ++i) {
            for (const char16_t letter : Letters) {
                texts.push_back(texts[i] + letter);
            }
        }
        texts.erase(texts.begin());
        return texts;
    }
};
