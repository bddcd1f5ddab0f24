#pragma once

// A small additive synthesiser for struck and plucked sounds.

#include <vector>

namespace assets {

constexpr int kSampleRate = 44100;

/// Mono sound, with full scale at 1.
using Samples = std::vector<float>;

/// An instrument: sine waves that swell together and die away each at its own pace.
struct Voice {
    struct Partial {
        double ratio; ///< To the note's frequency.
        double level;
        double life; ///< As a share of the note's length.
    };

    double attack = 0; ///< Seconds.
    std::vector<Partial> partials;
};

struct Note {
    Voice voice;
    double start;          ///< Seconds.
    double length;         ///< Seconds until it has died away.
    double frequency;      ///< Hertz.
    double finalFrequency; ///< What the pitch glides to.
    double level;
};

struct Score {
    std::vector<Note> notes;
    double room = 0;       ///< The level of the reverberation.
    double loudness = -20; ///< The RMS level of the loudest tenth of a second, in dB below full scale.
};

/// Plays `score` with its frequencies multiplied by `transposition`. Throws if it is silent or would clip.
Samples synthesise(const Score& score, double transposition);

} // namespace assets
