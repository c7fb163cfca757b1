/*
 * Builds a language file from content that the caller adds piece by piece. Stems, word forms,
 * misprints and trie words gather in containers, while parts such as the trigrams are turned into
 * bytes as soon as they are set. `Compose` brings everything together, and `Build` and `Write`
 * send its result to memory or to disk. `SetModel` must come before `AddLexeme`, which takes its
 * paradigms from the model.
 */
#include "testkit/LanguageFileWriter.h"

#include "dictionary/PackedAlphabet.h"
#include "model/LanguageModel.h"
#include "text/FormCase.h"
#include "vexo/io/FileReplacement.h"
#include "vexo/io/archive/ArchiveToBytes.h"

namespace TestKit {

using namespace Morphology;
using Vexo::ArchiveToBytes;
using Vexo::CArchive;

CStemAttributes OrdinaryStemAttributes()
{
    constexpr int OrdinaryConfidence = 100;
    CStemAttributes attributes;
    attributes.confidence = OrdinaryConfidence;
    return attributes;
}

CLanguageFileWriter::CLanguageFileWriter(TLanguageId language) : language(language) {}
// The moves and the destructor are defined here, where the type of the model is complete, as
// deleting it through its smart pointer requires.
CLanguageFileWriter::CLanguageFileWriter(CLanguageFileWriter&&) noexcept = default;
CLanguageFileWriter& CLanguageFileWriter::operator=(CLanguageFileWriter&&) noexcept = default;
CLanguageFileWriter::~CLanguageFileWriter() = default;

void CLanguageFileWriter::SetModel(TBytes blob)
{
    // Only one model is allowed, since the endings of an earlier one would stay in the maps and
    // the alphabet.
    Vexo::Assert(model == nullptr);
    modelBlob = std::move(blob);
    // `blob` has been moved from by now, so the model must be made from the member.
    model = std::make_unique<CMorphologicalLanguageModel>(modelBlob);
    const CGParadigmModel& paradigms = model->GetParadigmModel();
    for (int id = 0; id < paradigms.GetEndingCount(); id++) {
        if (const std::u16string_view ending = paradigms.GetEnding(id); !ending.empty()) {
            endings.emplace(ending, id);
            // The ending `ing` is stored here as `gni`, under the same id.
            reversedEndings.emplace(std::u16string(ending.rbegin(), ending.rend()), id);
            alphabet.Add(ending);
        }
    }
}

const CMorphologicalLanguageModel& CLanguageFileWriter::GetModel() const
{
    Vexo::Assert(model != nullptr);
    return *model;
}

void CLanguageFileWriter::AddLexeme(std::u16string_view lemma, int paradigmId, CStemAttributes attributes,
                                    TKind kind)
{
    CFormCase pattern;
    pattern.InitFromWord(lemma);
    // For a lemma in plain lower case, the attributes keep the kind that the caller gave them.
    if (const auto [mode, mask] = pattern.GetCaseModeAndMask(); mode != TCaseMode::Lower) {
        attributes.SetKind(mode, mask);
    }
    Vexo::CArray<CStem> made;
    if (!GetModel()
             .GetParadigmModel()
             .GetParadigm(paradigmId)
             .GenerateForms(lemma, attributes, nullptr, made)) {
        // No stem has been added yet, so a lemma that does not fit leaves the writer as it was.
        Vexo::GenerateInternalError(Vexo::Concat({u"the paradigm does not fit the lemma ", lemma}));
    }
    for (const CStem& stem : made) {
        AddStem(stem, kind);
    }
}

void CLanguageFileWriter::AddStem(const CStem& stem, TKind kind)
{
    // `Compose` casts the kind to the number of a part, so a kind without a part of its own must
    // not get in.
    Vexo::Assert(kind == TKind::Main || kind == TKind::Second || kind == TKind::Third);
    stems[kind].push_back(stem);
    // The alphabet grows with the stems, so the caller need not list their letters.
    alphabet.Add(stem.text);
}

void CLanguageFileWriter::AddWordForm(std::u16string_view text, uint32_t entry)
{
    wordForms.emplace(text, entry);
    alphabet.Add(text);
}

void CLanguageFileWriter::AddMisprint(std::u16string_view key, const CMisprintLeaf& leaf)
{
    // Keeps a copy of the replacement's text next to the leaf.
    misprints.emplace(key, CMisprint{leaf, std::u16string(leaf.replacement)});
}

// Unlike stems and word forms, trie words and misprints add no letters to the alphabet.
void CLanguageFileWriter::AddTrieWord(std::u16string_view word, uint16_t transition)
{
    trieWords.emplace(word, transition);
}

void CLanguageFileWriter::SetSetAutomaton(const CSetAutomaton& automaton)
{
    SetPart(TLanguageDataPart::SetAutomaton,
            ArchiveToBytes([&](CArchive& archive) { automaton.Save(archive); }));
}

void CLanguageFileWriter::SetSuggestProfile(CSuggestProfile profile)
{
    SetPart(TLanguageDataPart::SuggestProfile,
            ArchiveToBytes([&](CArchive& archive) { profile.Serialize(archive); }));
}

void CLanguageFileWriter::SetTrigrams(const CTrigramWriter& trigrams)
{
    SetPart(TLanguageDataPart::Trigrams, trigrams.Build());
    // Set together with the part, so that a file does not get the trigrams without the flag that
    // announces them.
    AddFlags(TKyzFileFlag::HasTrigrams);
}

void CLanguageFileWriter::SetGuessScores(TBytes section)
{
    SetPart(TLanguageDataPart::PseudoLemmatizationModel, std::move(section));
    AddFlags(TKyzFileFlag::HasGuessScores);
}

TBytes CLanguageFileWriter::Build() const
{
    Vexo::CMemoryFile file;
    Compose().Write(file);
    return file.TakeBytes();
}

void CLanguageFileWriter::Write(std::u16string_view path) const
{
    Vexo::CFileReplacement replacement(path);
    Compose().Write(replacement.File());
    // Comes last, so that an exception while composing or writing skips it.
    replacement.Commit();
}

CKyzFileComposer CLanguageFileWriter::Compose() const
{
    using enum TLanguageDataPart;
    CKyzFileComposer composer(language);
    // An empty container sets no part at all, rather than a part that holds an empty tree.
    const auto setUnlessEmpty = [&composer](TLanguageDataPart part, const auto& content, auto write) {
        if (!content.empty()) {
            composer.SetPart(part, write(content));
        }
    };
    setUnlessEmpty(ReversedEndings, reversedEndings, WriteIndexTree);
    // Without this tree, a part of a compound could not take even the empty ending.
    if (model != nullptr) {
        composer.SetPart(Endings, WriteIndexTree(endings));
    }
    setUnlessEmpty(WordFormIndex, wordForms, WriteIndexTree);
    setUnlessEmpty(MisprintModel, misprints, WriteMisprintModel);
    setUnlessEmpty(StateMachineTrie, trieWords, WriteStateMachineTrie);
    // Unlike the trees above that depend on content, the model and the alphabet are set even if
    // nothing was added to them.
    composer.SetPart(LanguageModel, modelBlob);
    composer.SetPart(Alphabet,
                     ArchiveToBytes([&](CArchive& archive) { CPackedAlphabet::Save(alphabet, archive); }));

    uint64_t stemCount = 0;
    for (const auto& [kind, stemsOfKind] : stems) {
        // The kinds of dictionaries are numbered as their parts.
        composer.SetPart(static_cast<TLanguageDataPart>(kind), WriteStemDictionary(kind, stemsOfKind));
        stemCount += stemsOfKind.size();
    }
    for (const auto& [part, bytes] : fixedParts) {
        composer.SetPart(part, bytes);
    }
    // One total over all kinds serves as both counts: 2 main stems and 3 second ones give 5 and 5.
    composer.SetWordCounts(stemCount, stemCount);
    composer.SetFlags(flags);
    return composer;
}

} // namespace TestKit
