/*
 * Computes SHA-1 over data that arrives in pieces of any size. Update passes them to Add, which
 * cuts them into blocks of 64 bytes and has Transform mix each full one into the state. The first
 * GetDigest pads the message through the same Add and closes the object to further data. The total
 * byte count also tells how full the buffered block is.
 */
#include "tools/Sha1.h"

#include "vexo/Errors.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace VexaTools {

namespace {

// The message length is stored in bits as a 64-bit number, so a larger byte count would overflow
// when multiplied by 8.
constexpr uint64_t MaxByteCount = UINT64_MAX / CHAR_BIT;
constexpr int BlockWords = 16;
constexpr int StepsPerRound = 20;
constexpr int StepCount = 4 * StepsPerRound;

template<class T>
void StoreBigEndian(T value, uint8_t* bytes)
{
    // Fills from the last byte backwards, lowest bits first: 0x01020304 becomes 01 02 03 04 on any
    // machine.
    for (size_t i = sizeof(T); i-- > 0; value >>= CHAR_BIT) {
        bytes[i] = static_cast<uint8_t>(value);
    }
}

uint32_t LoadBigEndian(const uint8_t* bytes)
{
    uint32_t value = 0;
    for (size_t i = 0; i < sizeof(value); ++i) {
        value = value << CHAR_BIT | bytes[i];
    }
    return value;
}

/// The function of a round plus its constant.
constexpr uint32_t Mix(int round, uint32_t b, uint32_t c, uint32_t d)
{
    switch (round) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

} // namespace

void CSHA1::Update(const void* data, size_t size)
{
    // Comparing with the room left, rather than adding the sizes, keeps the check itself from
    // overflowing.
    Vexo::Assert(!isFinished && size <= MaxByteCount - byteCount);
    Add(static_cast<const uint8_t*>(data), size);
}

TSha1Digest CSHA1::GetDigest()
{
    if (!isFinished) {
        Finish();
    }
    TSha1Digest digest{};
    for (size_t i = 0; i < state.size(); ++i) {
        StoreBigEndian(state[i], &digest[i * sizeof(uint32_t)]);
    }
    return digest;
}

void CSHA1::Add(const uint8_t* bytes, size_t size)
{
    while (size > 0) {
        const size_t used = byteCount % BlockSize;
        const size_t count = std::min(size, BlockSize - used);
        // Only possible when nothing is buffered, so a whole block is hashed where it lies,
        // without a copy.
        if (count == BlockSize) {
            Transform(bytes);
        } else {
            std::memcpy(&block[used], bytes, count);
            if (used + count == BlockSize) {
                Transform(block.data());
            }
        }
        bytes += count;
        size -= count;
        byteCount += count;
    }
}

void CSHA1::Finish()
{
    std::array<uint8_t, sizeof(uint64_t)> bitCount{};
    // Must be taken before the padding is added, because Add raises the byte count.
    StoreBigEndian(byteCount * CHAR_BIT, bitCount.data());

    // One set bit, then zeros until the count just fills a block.
    static constexpr std::array<uint8_t, BlockSize> padding{0x80};
    // After 3 bytes this adds 53, and the 8 of the length end the block at 64. After 56 bytes the
    // length no longer fits, so 64 are added and it ends a second block.
    Add(padding.data(), BlockSize - (byteCount + bitCount.size()) % BlockSize);
    Add(bitCount.data(), bitCount.size());
    isFinished = true;
}

void CSHA1::Transform(const uint8_t* bytes)
{
    // Of the message schedule only the last sixteen words are ever needed.
    std::array<uint32_t, BlockWords> words;
    const auto word = [&words](int step) -> uint32_t& { return words[step % BlockWords]; };

    auto [a, b, c, d, e] = state;
#pragma GCC unroll 80
    for (int step = 0; step < StepCount; ++step) {
        // Sixteen steps back is the same slot, so the oldest word is read just before it is
        // overwritten: step 16 combines slots 13, 8, 2 and 0 and stores into slot 0.
        word(step) = step < BlockWords
                         ? LoadBigEndian(bytes + step * sizeof(uint32_t))
                         : std::rotl(word(step - 3) ^ word(step - 8) ^ word(step - 14) ^ word(step - 16), 1);
        const uint32_t next = std::rotl(a, 5) + Mix(step / StepsPerRound, b, c, d) + e + word(step);
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d, state[4] + e};
}

} // namespace VexaTools
