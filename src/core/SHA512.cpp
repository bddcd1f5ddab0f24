/*
 * Computes SHA-512 digests. Bytes given to `update` gather in `block_`, and each full block goes
 * through `transform`, which folds it into the eight words of `hash_`. `final` sends the padding
 * and the message's length down the same path, then writes out `hash_`. It doesn't reset the
 * state, so an object needs `init` before it takes another message. The free function `sha512`
 * runs the whole sequence over one string and spells the digest in hexadecimal.
 */
#include "core/SHA512.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

namespace {

using std::rotr;

constexpr unsigned kWordSize = 8;

// The fractional parts of the square roots of the first primes.
constexpr std::array<std::uint64_t, 8> kInitialHash{0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b,
                                                    0xa54ff53a5f1d36f1, 0x510e527fade682d1, 0x9b05688c2b3e6c1f,
                                                    0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};

// Big-endian whatever the machine's own order: the first byte ends up in the top eight bits.
std::uint64_t readWord(const unsigned char* bytes) {
    std::uint64_t word = 0;
    for (unsigned i = 0; i < kWordSize; ++i)
        word = word << 8 | bytes[i];
    return word;
}

void writeWord(std::uint64_t word, unsigned char* bytes) {
    // Fills from the last byte back, as the lowest eight bits belong at the end. The test comes
    // before the decrement, so the unsigned index stops after 0 without wrapping into the loop.
    for (unsigned i = kWordSize; i-- > 0; word >>= 8)
        bytes[i] = static_cast<unsigned char>(word);
}

std::array<std::uint64_t, 80> messageSchedule(const unsigned char* block) {
    std::array<std::uint64_t, 80> w{};
    for (std::size_t t = 0; t < 16; ++t)
        w[t] = readWord(block + t * kWordSize);
    // Each further word needs the ones 2, 7, 15 and 16 places back, so the words must be filled in
    // rising order. Sums wrap modulo 2^64, as the algorithm requires.
    for (std::size_t t = 16; t < w.size(); ++t) {
        const std::uint64_t sigma0 = rotr(w[t - 15], 1) ^ rotr(w[t - 15], 8) ^ (w[t - 15] >> 7);
        const std::uint64_t sigma1 = rotr(w[t - 2], 19) ^ rotr(w[t - 2], 61) ^ (w[t - 2] >> 6);
        w[t] = sigma1 + w[t - 7] + sigma0 + w[t - 16];
    }
    return w;
}

} // namespace

// The fractional parts of the cube roots of the first primes.
const std::array<std::uint64_t, 80> SHA512::sha512_k{
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};

void SHA512::init() {
    length_ = 0;
    hash_ = kInitialHash;
}

// Splits the input at block borders. With 100 bytes waiting, 200 more are taken as 28, 128 and 44,
// and the last 44 stay in `block_`.
void SHA512::update(const unsigned char* data, unsigned length) {
    while (length > 0) {
        const unsigned waiting = length_ % kBlockSize;
        const unsigned taken = std::min(length, kBlockSize - waiting);
        std::copy_n(data, taken, block_.data() + waiting);
        data += taken;
        length -= taken;
        length_ += taken;
        // A full block is hashed at once, since the next byte goes to position 0 and would
        // overwrite it.
        if (waiting + taken == kBlockSize)
            transform(block_.data(), 1);
    }
}

void SHA512::final(unsigned char* digest) {
    // Worked out before the padding, because `update` advances `length_` for padding bytes too.
    std::array<unsigned char, 16> bitLength{};
    // The length in bits is a 128-bit number. Multiplying by 8 pushes the top three bits of
    // `length_` out of the low word, and they go into the high one.
    writeWord(length_ >> 61, &bitLength[0]);
    writeWord(length_ << 3, &bitLength[kWordSize]);

    constexpr std::array<unsigned char, kBlockSize> padding{0x80};
    // From 1 to 128 bytes, so that the 16 of the length end a block exactly. After 3 bytes it is
    // 109, as 3 + 109 + 16 = 128. After 112 it is a whole 128, because the marker byte no longer
    // fits before the length.
    update(padding.data(), kBlockSize - (length_ + bitLength.size()) % kBlockSize);
    update(bitLength.data(), bitLength.size());

    for (std::size_t i = 0; i < hash_.size(); ++i)
        writeWord(hash_[i], digest + i * kWordSize);
}

void SHA512::transform(const unsigned char* blocks, unsigned count) {
    for (; count > 0; --count, blocks += kBlockSize) {
        const auto w = messageSchedule(blocks);
        auto working = hash_;
        for (std::size_t t = 0; t < w.size(); ++t) {
            // A copy of the eight words, not references, so assigning `working` below can't
            // disturb values still being read.
            const auto [a, b, c, d, e, f, g, h] = working;
            const std::uint64_t choice = (e & f) ^ (~e & g);
            const std::uint64_t majority = (a & b) ^ (a & c) ^ (b & c);
            const std::uint64_t t1 = h + (rotr(e, 14) ^ rotr(e, 18) ^ rotr(e, 41)) + choice + sha512_k[t] + w[t];
            const std::uint64_t t2 = (rotr(a, 28) ^ rotr(a, 34) ^ rotr(a, 39)) + majority;
            working = {t1 + t2, a, b, c, d + t1, e, f, g};
        }
        // The rounds' result is added to the hash from before the block, which chains each block
        // to those before it.
        for (std::size_t i = 0; i < hash_.size(); ++i)
            hash_[i] += working[i];
    }
}

std::string sha512(const std::string& input) {
    SHA512 hash;
    for (std::string_view rest = input; !rest.empty();) {
        // `update` counts in `unsigned`, so a longer string goes in pieces, and the cast below
        // never cuts a size short.
        const std::string_view piece = rest.substr(0, std::numeric_limits<unsigned>::max());
        hash.update(reinterpret_cast<const unsigned char*>(piece.data()), static_cast<unsigned>(piece.size()));
        rest.remove_prefix(piece.size());
    }
    std::array<unsigned char, SHA512::kDigestSize> digest{};
    hash.final(digest.data());

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest)
        text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}
