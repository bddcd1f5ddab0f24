#pragma once

#include <zlib.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

/// A zip file is sealed when its comment, at its very end, is the CRC-32 of all before. That shows it to be
/// undamaged at a small part of the cost of decrypting it.
namespace engine::seal {

inline constexpr std::size_t kLength = 8;

/// What the last `kLength` bytes of the file should be. It must have that many.
inline std::string of(std::string_view file) {
    std::array<char, kLength + 1> digits{};
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size() - kLength);
    std::snprintf(digits.data(), digits.size(), "%08x", static_cast<unsigned>(checksum));
    return digits.data();
}

inline bool isIntact(std::string_view file) {
    return file.size() >= kLength && file.ends_with(of(file));
}

} // namespace engine::seal
