#pragma once

#include "assets/Synthesiser.h"

#include <string>

namespace assets {

/// A mono MP3 file. Not for several threads at once: LAME fills global tables as it starts.
std::string encodeMp3(const Samples& sound);

} // namespace assets
