/*
 * Compares SHA-512 digests and base64 texts with fixed expected values, then probes the places
 * where block and group arithmetic can slip. Lengths around the 128-byte block and input cut in
 * two exercise the hash's buffering, while the base64 cases cover each padding length and decoding
 * that ends early. The tests share no state, only a helper that views a string as unsigned bytes.
 */
#include "core/Base64.h"
#include "core/SHA512.h"

#include <gmock/gmock.h>

namespace {

// The pointer is into the string's own storage, so it holds only while that string lives and isn't
// changed.
const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

TEST(Sha512Test, GivesThePublishedDigests) {
    EXPECT_EQ(sha512(""), "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
                          "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
    EXPECT_EQ(sha512("abc"), "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                             "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(sha512("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmn"
                     "hijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu"),
              "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
              "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
    EXPECT_EQ(sha512(std::string(1'000'000, 'a')), "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
                                                   "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b");
}

// 111 bytes, one marker byte and the 16-byte length make exactly 128, so one more byte of message
// would need a second block.
TEST(Sha512Test, TheLongestMessageOfOneBlockIsPaddedWithinIt) {
    EXPECT_EQ(sha512(std::string(111, 'a')), "fa9121c7b32b9e01733d034cfc78cbf67f926c7ed83e82200ef8681819692176"
                                             "0b4beff48404df811b953828274461673c68d04e297b0eb7b2b4d60fc6b566a2");
}

TEST(Sha512Test, TheDigestDoesNotDependOnHowTheBytesArrive) {
    std::string message;
    // The values wrap after 255, so zero and high bytes occur; 300 bytes fill two blocks and leave
    // 44.
    for (int i = 0; i < 300; ++i)
        message += static_cast<char>(i);
    const auto digestWhenCutAt = [&](unsigned cut) {
        SHA512 hash;
        hash.update(bytesOf(message), cut);
        hash.update(bytesOf(message) + cut, message.size() - cut);
        std::array<unsigned char, SHA512::kDigestSize> digest{};
        hash.final(digest.data());
        return digest;
    };
    // The cuts fall just before, on and after the block's edge; the reference cut of 0 starts with
    // an empty update.
    for (const unsigned cut : {1, 127, 128, 129, 299})
        EXPECT_EQ(digestWhenCutAt(cut), digestWhenCutAt(0)) << cut;
}

TEST(Base64Test, GivesThePublishedTextsAndReadsThemBack) {
    // The last case gives its length, 3, because building the string from the literal alone would
    // stop at the zero byte.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {{"\xFB\xFF\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytesOf(bytes), bytes.size()), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
}

TEST(Base64Test, DecodingStopsWhereTheTextIsNoLongerValid) {
    EXPECT_EQ(base64_decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(base64_decode("Zg==Zg=="), "f");
    // Four characters give "foo"; the fifth holds only 6 bits, too few for a byte, and is dropped.
    EXPECT_EQ(base64_decode("Zm9vY"), "foo");
}

} // namespace
