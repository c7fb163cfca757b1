#pragma once

#include "dictionary/StemDictionary.h"
#include "vexo/containers/Array.h"

#include <unordered_map>

namespace Morphology {

/// Packs attributes into the attribute block of a stem dictionary, and reads them back from one. An object
/// serves one build on one thread.
class CStemAttributesStorage {
public:
    /// Returns the position of the new record, which is the stem's leaf entry. Attributes that don't fit a
    /// record, and more than 65536 distinct grammar values or case masks, are internal errors.
    uint32_t Add(const CStemAttributes& attributes);
    /// The position of the archive must be a multiple of four.
    void Write(Vexo::CArchive& archive) const;

    /// What a record gives back for this confidence.
    static int RoundConfidence(int confidence);
    static uint16_t EncodeFlags(const CStemAttributes& attributes);
    static CStemAttributes Decode(const CStemAttributeTables& tables, uint32_t position);

private:
    /// Distinct values in the order of their first use.
    template<class T>
    class CValueTable {
    public:
        uint16_t Intern(const T& value);
        const Vexo::CArray<T>& Values() const { return values; }

    private:
        struct CHash {
            size_t operator()(const T& value) const;
        };

        Vexo::CArray<T> values;
        std::unordered_map<T, uint16_t, CHash> indexes;
    };

    Vexo::CArray<uint16_t> units;
    CValueTable<CPackedGrammarValue> grammarValues;
    CValueTable<CUpperCaseMask> caseMasks;
};

} // namespace Morphology
