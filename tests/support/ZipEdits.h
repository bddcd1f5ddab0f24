#pragma once

#include "engine/storage/Seal.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Changes to the bytes of a zip file that no zip program would make, for archives whose directory lies.
namespace zip_edits {

namespace detail {

inline std::uint16_t read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes.at(at)) | static_cast<std::uint8_t>(bytes.at(at + 1)) << 8;
}

inline void write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.at(at++) = static_cast<char>(value >> shift);
}

/// Sets the size in each header of `entry` that starts with `signature`: the local one and the directory's.
inline int restate(std::string& bytes, std::string_view signature, std::size_t nameLengthAt, std::size_t nameAt,
                   std::size_t sizeAt, const std::string& entry, std::uint32_t size) {
    int found = 0;
    for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
        if (at + nameAt + entry.size() <= bytes.size() && read16(bytes, at + nameLengthAt) == entry.size() &&
            bytes.compare(at + nameAt, entry.size(), entry) == 0) {
            write32(bytes, at + sizeAt, size);
            ++found;
        }
    }
    return found;
}

} // namespace detail

/// Makes both headers of `entry` say that it inflates to `size` bytes.
inline void stateSize(std::string& zip, const std::string& entry, std::uint32_t size) {
    const int local = detail::restate(zip, {"PK\3\4", 4}, 26, 30, 22, entry, size);
    const int central = detail::restate(zip, {"PK\1\2", 4}, 28, 46, 24, entry, size);
    if (local != 1 || central != 1)
        throw std::runtime_error("no single entry " + entry);
}

/// Seals the file anew, as the packer does, over a comment that keeps the seal's place.
inline void reseal(std::string& zip) {
    zip.replace(zip.size() - engine::seal::kLength, engine::seal::kLength, engine::seal::of(zip));
}

} // namespace zip_edits
