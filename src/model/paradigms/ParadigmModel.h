#pragma once

#include "grammar/GrammarValue.h"
#include "model/ModelHeader.h"
#include "model/guessing/PseudoForms.h"
#include "model/paradigms/EndingFilter.h"
#include "model/paradigms/ParadigmRecords.h"

namespace Morphology {

class CGParadigm;
class CMorphologicalLanguageModel;
struct CStemAttributes;

/// The endings that a stem takes, in order: one inflexion set. An immutable view into the model.
class CStemInflexions {
public:
    /// None: those of a stem that takes its paradigm from a base stem.
    CStemInflexions() = default;
    CStemInflexions(CByteView bytes, CTableView<CInflexion> inflexions)
        : record(bytes.Read<CInflexionSetRecord>(0)),
          ids(bytes.Table<uint16_t>(sizeof(CInflexionSetRecord), record.count)),
          inflexions(inflexions)
    {}

    int Size() const { return ids.Size(); }
    CInflexion operator[](int position) const { return inflexions[ids[position]]; }
    int GetInflexionId(int position) const { return ids[position]; }
    /// For a scan that passes over most inflexions: several times faster than reading each one whole.
    int GetEndingId(int position) const
    {
        return inflexions.View().Read<uint16_t>(ids[position] * sizeof(CInflexion) +
                                                offsetof(CInflexion, endingId));
    }
    /// The first position from `start` on whose inflexion has the ending; `Size()` when there is none.
    int FindEnding(int endingId, int start) const
    {
        // Every position that the scan reads lies below the size, so reading its id needs no check of its
        // own.
        const std::byte* const idBytes = ids.View().Bytes().data();
        for (int position = std::max(start, 0); position < Size(); position++) {
            const uint16_t id = *CTableView<uint16_t>::CIterator(idBytes + position * sizeof(uint16_t));
            if (inflexions.View().Read<uint16_t>(id * sizeof(CInflexion) + offsetof(CInflexion, endingId)) ==
                endingId) {
                return position;
            }
        }
        return Size();
    }

    /// False for a stem from which the lemma is not made.
    bool HasLemma() const { return record.lemmaPosition != CInflexionSetRecord::NoLemmaPosition; }
    int GetLemmaPosition() const { return record.lemmaPosition; }
    CInflexion GetLemmaInflexion() const { return (*this)[record.lemmaPosition]; }
    /// `NoEndingId` without a lemma.
    int GetLemmaEndingId() const { return HasLemma() ? GetLemmaInflexion().endingId : NoEndingId; }

    int32_t GetInflexionKey() const { return record.inflexionKey; }

private:
    CInflexionSetRecord record;
    CTableView<uint16_t> ids;
    CTableView<CInflexion> inflexions;
};

/// How the words of a language inflect: its paradigms, inflexion sets and endings, and where to look when
/// guessing. A part of the language model, immutable once attached and then safe for any number of threads.
///
/// An id that stands for "none" is an internal error, but for the inflexion set of a stem that takes its
/// paradigm from a base stem, which has no inflexions of its own; any other id that the model lacks raises
/// `ERR_LC_INVALID_MODEL_FILE`.
class CGParadigmModel {
public:
    explicit CGParadigmModel(const CMorphologicalLanguageModel& languageModel) : languageModel(languageModel)
    {}
    CGParadigmModel(const CGParadigmModel&) = delete;
    CGParadigmModel& operator=(const CGParadigmModel&) = delete;

    void Attach(const CModelHeader& header);

    const CMorphologicalLanguageModel& GetLanguageModel() const { return languageModel; }

    int GetParadigmCount() const { return paradigms.Size(); }
    CGParadigm GetParadigm(int paradigmId) const;
    CGrammarValue GetParadigmGrammarValue(int paradigmId) const;
    /// Those of a stem that a dictionary holds. Where there is a model, only a damaged file has a stem
    /// without a paradigm, so that raises the model's error rather than an internal one.
    CGParadigm GetParadigm(const CStemAttributes& stem) const;
    CGrammarValue GetParadigmGrammarValue(const CStemAttributes& stem) const;
    std::u16string_view GetParadigmName(int paradigmId) const;

    CGRuleEntry GetRuleEntry(uint32_t index) const { return ruleEntries[index]; }
    /// The indexes of the rule entries of the list at a byte offset.
    CTableView<uint32_t> GetRuleList(uint32_t offset) const;

    int GetEndingCount() const { return endings.Size(); }
    std::u16string_view GetEnding(int endingId) const { return ReadCountedText(endings[endingId]); }
    CInflexion GetInflexion(int inflexionId) const { return inflexions[inflexionId]; }

    int GetInflexionSetCount() const { return inflexionSets.Size(); }
    CStemInflexions GetStemInflexions(int inflexionSetId) const;
    bool HasInflexion(int inflexionSetId, int endingId) const
    {
        // Most questions end at the filter, and are spared a call.
        return endingFilter.MayHold(inflexionSetId, endingId) && SearchEndingKeys(inflexionSetId, endingId);
    }

    bool HasInflexionWeights() const { return !inflexionWeights.IsEmpty(); }
    /// The compact quality of each position of the set.
    CTableView<int16_t> GetInt16List(int inflexionSetId) const;

    /// The rules of paradigms in which a word with this ending may stand.
    CPseudoFormsIterator GetPseudoForms(int endingId, TPseudoFormList list) const;

private:
    const CMorphologicalLanguageModel& languageModel;
    CRecordTable32 endings;
    CTableView<CGRuleEntry> ruleEntries;
    CByteView ruleLists;
    CTableView<CParadigmRecord> paradigms;
    CMappedStringArray paradigmNames;
    CTableView<CInflexion> inflexions;
    CRecordTable32 inflexionWeights;
    CRecordTable32 inflexionSets;
    CRecordTable32 endingKeyLists;
    CEndingFilter endingFilter;
    CRecordTable32 pseudoFormLists;
    CTableView<uint16_t> pseudoFormListIds;
    CTableView<uint16_t> markedPseudoFormListIds;

    bool SearchEndingKeys(int inflexionSetId, int endingId) const;
};

} // namespace Morphology
