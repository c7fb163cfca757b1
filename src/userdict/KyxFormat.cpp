/*
 * Copies the first 92 bytes of a file straight into a header record, and recasts a model's
 * identity, bit for bit, as a digest.
 */
#include "userdict/KyxFormat.h"

#include "model/LanguageModel.h"

namespace Morphology {

CKyxHeaderRecord CKyxHeaderRecord::Read(Vexo::CBaseFile& file)
{
    CKyxHeaderRecord record;
    file.SeekToBegin();
    file.ReadRecord(&record, sizeof(record));
    return record;
}

TDigest GetBaseDigest(const CMorphologicalLanguageModel* model)
{
    return model != nullptr ? std::bit_cast<TDigest>(model->GetIdentity()) : TDigest{};
}

} // namespace Morphology
