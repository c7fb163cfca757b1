#include "userdict/store/CacheDataProviders.h"

#include "dictionary/ForEachStem.h"
#include "userdict/KyxFileBuilder.h"
#include "userdict/StoredStems.h"

#include <algorithm>

namespace Morphology {

namespace {

/// Calls `action(data, size)` for each piece of the file, from its start.
template<class TAction>
void ForEachBlock(Vexo::CBaseFile& file, TAction action)
{
    constexpr int64_t BlockSize = 64 * 1024;
    // A small file needs no large block, which would cost more to clear than to read.
    std::vector<std::byte> block(static_cast<size_t>(std::clamp<int64_t>(file.GetLength(), 1, BlockSize)));
    file.SeekToBegin();
    while (const int size = file.Read(block.data(), static_cast<int>(block.size()))) {
        action(block.data(), size);
    }
}

} // namespace

void CWordsCacheDataProvider::WriteData(Vexo::CBaseFile& target) const
{
    CKyxFileBuilder builder(conversion);
    builder.Write(target, *builder.BuildStems(words));
}

bool CWordsCacheDataProvider::Accepts(const CMappedKyx& copy) const
{
    // Readers trust what is loaded, and an update writes it back if the dictionary's file has been deleted.
    copy.Verify();
    const CMorphologicalLanguageModel* const model = conversion.model;
    bool fitsModel = true;
    ForEachStem(copy.GetDictionary(), [&](const CStem& stem) {
        fitsModel = fitsModel && (model == nullptr || IsStemOfModel(stem.attributes, *model));
    });
    const CKyxFileHeader& header = copy.GetHeader();
    return fitsModel && header.language == conversion.language &&
           header.conversionOption == static_cast<uint16_t>(conversion.option) &&
           header.baseDigest == GetBaseDigest(model);
}

void CBinaryKyxCacheDataProvider::WriteData(Vexo::CBaseFile& target) const
{
    ForEachBlock(file, [&](const std::byte* data, int size) { target.Write(data, size); });
}

bool CBinaryKyxCacheDataProvider::Accepts(const CMappedKyx& copy) const
{
    VexaTools::CSHA1 sha;
    sha.Update(copy.Bytes().data(), copy.Bytes().size());
    return sha.GetDigest() == fileDigest;
}

TDigest GetFileDigest(Vexo::CBaseFile& file)
{
    VexaTools::CSHA1 sha;
    ForEachBlock(file, [&](const std::byte* data, int size) { sha.Update(data, size); });
    return sha.GetDigest();
}

} // namespace Morphology
