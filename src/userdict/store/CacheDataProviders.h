// The suppliers of the compiled form of a dictionary file. Each serves one load on one thread, and what
// it is given outlives it.
#pragma once

#include "userdict/MappedKyx.h"
#include "userdict/WordsToStems.h"
#include "vexo/io/File.h"

namespace Morphology {

struct ICacheDataProvider {
    /// Writes a compiled dictionary into an empty file.
    virtual void WriteData(Vexo::CBaseFile& target) const = 0;
    /// Whether a cached copy, which may have been damaged since, is what `WriteData` would write. It may
    /// also answer no by raising the error of a damaged dictionary.
    virtual bool Accepts(const CMappedKyx& copy) const = 0;

protected:
    ~ICacheDataProvider() = default;
};

/// Compiles the words of an archive, or of a file in an old format.
class CWordsCacheDataProvider final : public ICacheDataProvider {
public:
    CWordsCacheDataProvider(IEnumWordForms& words, const CWordConversion& conversion)
        : words(words), conversion(conversion)
    {}

    void WriteData(Vexo::CBaseFile& target) const override;
    bool Accepts(const CMappedKyx& copy) const override;

private:
    IEnumWordForms& words;
    const CWordConversion conversion;
};

/// Copies a file that is compiled already.
class CBinaryKyxCacheDataProvider final : public ICacheDataProvider {
public:
    CBinaryKyxCacheDataProvider(Vexo::CFile& file, const TDigest& fileDigest)
        : file(file), fileDigest(fileDigest)
    {}

    void WriteData(Vexo::CBaseFile& target) const override;
    bool Accepts(const CMappedKyx& copy) const override;

private:
    Vexo::CFile& file;
    const TDigest fileDigest;
};

/// The SHA-1 of all the bytes of a file.
TDigest GetFileDigest(Vexo::CBaseFile& file);

} // namespace Morphology
