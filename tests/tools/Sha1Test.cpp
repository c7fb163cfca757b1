/*
 * Hashes known messages in pieces of several sizes and compares the digests as lower-case hex,
 * then checks that a finished hash takes no more data.
 */
#include "tools/Sha1.h"

#include "tests/support/Errors.h"

using namespace VexaTools;

namespace {

std::string ToHex(const TSha1Digest& digest)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : digest) {
        // The high half comes first: byte 218 gives 218 / 16 = 13 and 218 % 16 = 10, hence "da".
        text += {digits[byte / 16], digits[byte % 16]};
    }
    return text;
}

} // namespace

TEST(Sha1, GivesTheStandardDigestsUnderAnyChunking)
{
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
    };
    for (const auto& [message, digest] : cases) {
        // SHA-1 works on blocks of 64 bytes, so 63, 64 and 65 end just before, on and just after a
        // block boundary.
        for (const size_t chunk : {1, 7, 63, 64, 65, 1000}) {
            CSHA1 sha;
            sha.Update(nullptr, 0);
            for (size_t start = 0; start < message.size(); start += chunk) {
                sha.Update(&message[start], std::min(chunk, message.size() - start));
            }
            EXPECT_EQ(ToHex(sha.GetDigest()), digest) << message.size() << " by " << chunk;
        }
    }
}

TEST(Sha1, FinishesOnce)
{
    CSHA1 sha;
    const TSha1Digest digest = sha.GetDigest();
    EXPECT_INTERNAL_ERROR(sha.Update("a", 1));
    // Reading the digest closes the hash to updates but can be repeated with the same result.
    EXPECT_EQ(sha.GetDigest(), digest);
}
