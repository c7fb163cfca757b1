#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace VexaTools {

using TSha1Digest = std::array<uint8_t, 20>;

/// The SHA-1 digest of FIPS 180. A plain value: to read a digest and go on, finish a copy.
class CSHA1 {
public:
    /// Adding to a finished digest is an internal error.
    void Update(const void* data, size_t size);
    /// Finishes the digest; later calls return it again.
    TSha1Digest GetDigest();

private:
    static constexpr size_t BlockSize = 64;

    bool isFinished = false;
    std::array<uint32_t, 5> state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    uint64_t byteCount = 0;
    std::array<uint8_t, BlockSize> block{};

    void Add(const uint8_t* bytes, size_t size);
    void Finish();
    void Transform(const uint8_t* bytes);
};

} // namespace VexaTools
