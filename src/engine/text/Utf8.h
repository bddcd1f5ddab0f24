#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementMark = U'\uFFFD';

/// Each malformed sequence becomes one `kReplacementMark`.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
