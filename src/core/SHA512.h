#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The SHA-512 hash of FIPS 180-4, over bytes that may arrive in pieces.
class SHA512 {
public:
    static constexpr unsigned kDigestSize = 64;

    SHA512() { init(); }

    /// Starts a new message.
    void init();
    void update(const unsigned char* data, unsigned length);
    /// Ends the message and writes `kDigestSize` bytes.
    void final(unsigned char* digest);

private:
    static constexpr unsigned kBlockSize = 128;
    static const std::array<std::uint64_t, 80> sha512_k;

    void transform(const unsigned char* blocks, unsigned count);

    std::uint64_t length_ = 0; ///< in bytes; those beyond the last whole block wait in `block_`
    std::array<unsigned char, kBlockSize> block_{};
    std::array<std::uint64_t, 8> hash_{};
};

/// The digest as 128 lowercase hexadecimal digits.
std::string sha512(const std::string& input);
