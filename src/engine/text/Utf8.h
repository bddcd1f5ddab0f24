#pragma once

#include "engine/text/ReplacementMark.h"

#include <string>
#include <string_view>

namespace engine {

/// Each malformed sequence becomes one `kReplacementMark`.
std::u32string decodeUtf8(std::string_view text);
/// A valid code point as its UTF-8 bytes.
std::string encodeUtf8(char32_t code);

} // namespace engine
