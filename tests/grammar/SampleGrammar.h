/*
 * Provides the small grammar that the grammar tests share, and a holder that builds its bytes,
 * attaches a model to them and turns text into values of that model.
 */
#pragma once

#include "grammar/GrammarValue.h"
#include "testkit/model/GrammarWriter.h"
#include "testkit/model/ModelBlobWriter.h"
#include "tests/support/Errors.h"
#include "tests/support/Printers.h"

/// A grammar model together with the writer and the bytes that it came from.
struct CBuiltGrammar {
    const TestKit::CGrammarWriter writer;
    const TestKit::TBytes bytes = writer.Build();
    Morphology::CGrammarModel model;

    // The members are initialised in the order of their declaration: the bytes are built from the
    // writer after it has taken over the source, and the model is attached last. On destruction
    // the model goes before the bytes.
    explicit CBuiltGrammar(TestKit::CGrammarWriter source) : writer(std::move(source))
    {
        model.Attach(TestKit::MakeModelView(bytes));
    }

    Morphology::CPackedGrammarValue Packed(std::u16string_view text) const { return writer.Value(text); }
    Morphology::CGrammarValue Value(std::u16string_view text) const
    {
        return Morphology::CGrammarValue(model, Packed(text));
    }
};

/// "Wide1", "Wide2" and so on.
inline TestKit::TNames NumberedNames(std::u16string_view stem, int count)
{
    TestKit::TNames names;
    // Counting starts at 1 because value 0 means that a category has no value.
    for (int number = 1; number <= count; number++) {
        names.push_back(Vexo::Concat({stem, Vexo::UnicodeStr(number)}));
    }
    return names;
}

// Follows the order of the AddCategory calls below, after the two categories for the type, 0 and
// 1. Both have to change together.
enum TSampleCategory { Number = 2, Case, Tense, Class };

/// Its types are laid out differently. `Class` has more values than a template has bits.
inline TestKit::CGrammarWriter SampleGrammar()
{
    TestKit::CGrammarWriter grammar;
    grammar.AddCategory(u"Number", {u"Singular", u"Plural", u"Dual"});
    grammar.AddCategory(u"Case", {u"Nominative", u"Genitive", u"Vocative"});
    grammar.AddCategory(u"Tense", {u"Present", u"Past"});
    grammar.AddCategory(u"Class", NumberedNames(u"Class", 40));
    grammar.AddType(u"Noun", {u"Class", u"Case", u"Number"}, TestKit::TFieldPlacement::Packed);
    grammar.AddType(u"Verb", {u"Tense", u"Number"}, TestKit::TFieldPlacement::Packed);
    grammar.AddType(u"Verb Participle", {u"Case", u"Number"}, TestKit::TFieldPlacement::Packed);
    grammar.SetDefault(u"Singular");
    grammar.SetDisplayName(u"Plural", u"pl.");
    grammar.SetDisplayName(u"Participle", u"");
    grammar.MarkValues({u"Dual"});
    // A second call gives Vocative a mark of its own, apart from that of Dual.
    grammar.MarkValues({}, {u"Vocative"});
    return grammar;
}
