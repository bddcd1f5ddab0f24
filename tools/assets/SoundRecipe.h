#pragma once

#include "assets/Source.h"
#include "assets/Synthesiser.h"

#include <map>

namespace assets {

using Voices = std::map<std::string, Voice>;

Voices readVoices(const Path& file);

/// A .sound file, as assets/README.md describes it: one effect, or a numbered series that climbs a scale.
class SoundRecipe {
public:
    SoundRecipe(const Path& file, const Voices& voices);

    /// The effects by name.
    std::map<std::string, Samples> play() const;

private:
    void readLine(const Words& words, const Voices& voices);
    void readNotes(const Words& words, const Voices& voices);

    std::string name_;
    Score score_;
    std::vector<double> scale_;
};

} // namespace assets
