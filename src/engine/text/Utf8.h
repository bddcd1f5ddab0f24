#pragma once

#include "engine/text/ReplacementMark.h"

#include <string>
#include <string_view>

namespace engine {

/// Each malformed sequence becomes one `kReplacementMark`.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
