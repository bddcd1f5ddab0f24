/*
 * Renders a score into one buffer by adding up sine waves, then finishes the sound in fixed steps.
 * The room comes before the loudness, so that the echoes count in the measured level and in the
 * check for clipping. Trimming comes last, because its threshold is absolute and means something
 * only at the final level.
 */
#include "assets/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assets {
namespace {

using std::numbers::pi;

// Seconds in which the echoes fall by 60 dB, and also the length added to the sound for them.
constexpr double kRoomDecayTime = 0.7;
/// Partials above this would only add a sting.
constexpr double kHighestFrequency = 9000;
/// Leaves the MP3 decoder room to overshoot.
constexpr double kHighestPeak = 0.8;

size_t toSamples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// -20 dB gives 0.1, and -60 dB gives 0.001.
double toGain(double decibels) {
    return std::pow(10, decibels / 20);
}

/// From 0 at `t` = 0 to 1 from `t` = 1 on, without a corner that would click.
double swell(double t) {
    return t >= 1 ? 1 : (1 - std::cos(pi * t)) / 2;
}

// Mixes one sine into `sound`, which grows as needed. It is left out if either end of its glide is
// too high. With an attack of 0.01, a length of 1 and a life of 0.5 it lasts 0.51 seconds.
void addPartial(Samples& sound, const Note& note, const Voice::Partial& partial, double transposition) {
    const double from = note.frequency * partial.ratio * transposition;
    const double to = note.finalFrequency * partial.ratio * transposition;
    if (std::max(from, to) > kHighestFrequency)
        return;

    constexpr double kDecayInDecibels = -45;
    constexpr double kReleaseShare = 0.2;
    constexpr double kGlideShare = 0.5;
    const double life = note.voice.attack + note.length * partial.life;
    const size_t first = toSamples(note.start);
    const size_t count = toSamples(life);
    sound.resize(std::max(sound.size(), first + count));

    // Summed up sample by sample, so that the wave stays unbroken while the frequency changes.
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double age = time / life;
        // Three factors: the rise over the attack, a steady decay to -45 dB, and a last fifth that
        // brings the rest down to 0.
        const double envelope =
            swell(time / note.voice.attack) * toGain(kDecayInDecibels * age) * swell((1 - age) / kReleaseShare);
        sound[first + i] += static_cast<float>(note.level * partial.level * envelope * std::sin(phase));
        // The glide is over after half of the note's length.
        phase += 2 * pi * std::lerp(from, to, swell(time / (note.length * kGlideShare))) / kSampleRate;
    }
}

/// Adds echoes between walls at unrelated distances, each duller than the one before.
void addRoom(Samples& sound, double level) {
    constexpr double kDelays[] = {0.0231, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533};
    constexpr double kBrightness = 0.6;
    sound.resize(sound.size() + toSamples(kRoomDecayTime));
    // Each delay line is fed from this copy, so the lines don't echo one another. It is taken
    // after the resize to have the same length.
    const Samples dry = sound;
    for (const double delay : kDelays) {
        // Each pass loses its share of the 60 dB: a delay of 0.0231 seconds loses about 2 dB, a
        // gain of 0.8.
        const double feedback = toGain(-60 * delay / kRoomDecayTime);
        std::vector<double> line(toSamples(delay));
        double echo = 0;
        for (size_t i = 0; i < sound.size(); ++i) {
            // The line is a ring, so this slot still holds what was written one delay ago.
            // Blending it with the previous echo dulls it a little more on each pass.
            double& slot = line[i % line.size()];
            echo = std::lerp(echo, slot, kBrightness);
            slot = dry[i] + echo * feedback;
            sound[i] += static_cast<float>(echo * level / std::size(kDelays));
        }
    }
}

void setLoudness(Samples& sound, double decibels) {
    const size_t window = toSamples(0.1);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // A running sum of the squares of the last tenth of a second: the new sample enters and
        // the one that is a window old leaves.
        energy += sound[i] * sound[i] - (i < window ? 0 : sound[i - window] * sound[i - window]);
        loudest = std::max(loudest, energy);
    }
    // Happens without notes, or when each partial was too high to be played.
    if (loudest <= 0)
        throw std::runtime_error("the sound is silent");

    // With a loudness of -20 dB the target is 0.1, so a loudest window with an RMS of 0.05 gets a
    // gain of 2.
    const auto gain = static_cast<float>(toGain(decibels) / std::sqrt(loudest / static_cast<double>(window)));
    for (float& sample : sound) {
        sample *= gain;
        if (std::abs(sample) > kHighestPeak)
            throw std::runtime_error("the sound would clip: lower its loudness");
    }
}

void trimTail(Samples& sound) {
    const double inaudible = toGain(-60);
    while (!sound.empty() && std::abs(sound.back()) < inaudible)
        sound.pop_back();
    // The cut may fall in mid-wave, so the last hundredth of a second is faded, down to exactly 0
    // at the last sample. A shorter sound is faded as a whole.
    const size_t fade = std::min(sound.size(), toSamples(0.01));
    for (size_t i = 0; i < fade; ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace

Samples synthesise(const Score& score, double transposition) {
    Samples sound;
    for (const Note& note : score.notes)
        for (const Voice::Partial& partial : note.voice.partials)
            addPartial(sound, note, partial, transposition);
    addRoom(sound, score.room);
    setLoudness(sound, score.loudness);
    trimTail(sound);
    return sound;
}

} // namespace assets
