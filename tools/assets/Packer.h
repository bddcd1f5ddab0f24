#pragma once

// Turns the folders under assets/ into the entries of Resources.zip. Every error names the source at fault.

#include "assets/Archive.h"

namespace assets {

/// The sheets and the single pictures.
Archive packArt(const Path& artFolder);

Archive packSounds(const Path& soundsFolder);

/// The bitmap fonts that `list` asks for, drawn from the TrueType files in `fontsFolder`.
Archive packBitmapFonts(const Path& list, const Path& fontsFolder);

Archive packEverything(const Path& assetsFolder, const Path& fontsFolder);

} // namespace assets
