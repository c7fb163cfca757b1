/*
 * Builds one compact French language in memory: first a model with grammar, a paradigm and word
 * templates, then a file writer that takes the built model and gets lexemes, a word form, a
 * misprint, trie words, a set automaton and a suggest profile. The paradigm number returned by the
 * model ties the two stages together, since the lexemes name it.
 */
#pragma once

#include "testkit/LanguageFileWriter.h"
#include "testkit/model/ModelWriter.h"

/// A French file with something in every mapped part but the third dictionary and the guess scores.
inline TestKit::CLanguageFileWriter SmallLanguage()
{
    using namespace Morphology;
    TestKit::CModelWriter model(Ulmar::Languages::French);
    model.Grammar().AddCategory(u"Number", {u"Singular", u"Plural"});
    model.Grammar().AddType(u"Noun", {u"Number"});
    // The rule cuts "al" and adds "al" or "aux", so "égal" also gives "égaux". A lexeme put in
    // this paradigm has to end in "al".
    const int cheval = model.AddParadigm({
        .name = u"cheval",
        .value = u"Noun",
        .rules = {{.rule = TestKit::GRules::CutEnding(u"al"),
                   .inflexions = {{.ending = u"al", .value = u"Singular", .weight = 0},
                                  {u"aux", u"Plural"}}}},
    });
    model.AddLinkingLetters(u"-");
    model.AddWordTemplate(
        {.value = u"Noun", .prefixes = {u"$%"}, .middleLetters = u"12", .suffixes = {u"!"}});
    model.AddWordTemplate({.value = u"Noun", .prefixes = {u""}, .middleLetters = u"34", .suffixes = {u"?"}});
    model.AddWordTemplate({.value = u"Noun", .words = {u"&+"}});

    TestKit::CLanguageFileWriter file(Ulmar::Languages::French);
    file.SetModel(model.Build());
    file.AddLexeme(u"égal", cheval);
    file.AddLexeme(u"Laval", cheval);
    file.AddLexeme(u"œil", TestKit::CModelWriter::InvariableParadigmId, {}, TDictionaryKind::Second);
    file.AddWordForm(u"mot", 7);
    // Letter 0 is kept and the tail starts at 3, behind the last letter, so "teh" becomes "t",
    // "he" and an empty tail: "the".
    file.AddMisprint(u"teh", {.lastKeptLetter = 0,
                              .tailStart = 3,
                              .replacement = u"he",
                              .grammarValue = model.Value(u"Noun"),
                              .caseMode = TCaseMode::Explicit,
                              .caseMask = {{2, 0, 0}}});
    // "ab" is also the start of "abcd", and "b" begins with another letter.
    for (const auto* word : {u"ab", u"abcd", u"b"}) {
        file.AddTrieWord(word, 0);
    }
    file.SetSetAutomaton(CSetAutomaton({0}, {1}, {{{0}, {1}}}));
    CSuggestProfile profile;
    profile.SetPenalty(TSuggestPenalty::Umlaut, 1);
    file.SetSuggestProfile(profile);
    return file;
}
