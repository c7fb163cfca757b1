#pragma once

#include "analysis/compounds/CompositeRuleChecker.h"
#include "trigrams/TrigramGenerator.h"

#include <map>

namespace Morphology {

/// Builds every form, and adds the trigrams that hold the linking letter of a compound.
class CTrigramGeneratorFull final : public CTrigramGenerator {
public:
    explicit CTrigramGeneratorFull(const CLanguageData& data);

private:
    /// The compounds of one part of speech that have one linking letter.
    struct CJoint {
        int partOfSpeech = 0;
        char16_t linkingLetter = 0;
        TRuleSet rules;
        /// By the letter next to the linking one, what the forms on that side may be under the rules.
        std::map<char16_t, CCompositeRuleValueSet> leftParts;
        std::map<char16_t, CCompositeRuleValueSet> rightParts;
    };

    std::vector<CJoint> joints;

    void ProcessStem(const CStem& stem) override;
    void Finish() override;
    CJoint& GetJoint(int partOfSpeech, char16_t linkingLetter);
    void AddPart(CJoint& joint, const CInternalForm& form);
    void AddIfFormFits(const CTrigramRecord& trigram, const CJoint& joint, const CInternalForm& form,
                       TCompoundSide side);
};

} // namespace Morphology
