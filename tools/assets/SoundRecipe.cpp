/*
 * Turns the text of voices and recipes into a Score and has it synthesised. The voices must be
 * read first, because each note looks up its voice by name and keeps a copy. Lines only collect
 * notes, settings and scale steps; play() then renders the score once, or once for each step of
 * the scale. Bad values are refused while reading, where forEachLine can still name the line.
 */
#include "assets/SoundRecipe.h"

#include <cmath>

namespace assets {
namespace {

/// The frequency of a pitch such as "A4", "F#5" or "Bb3".
double parsePitch(std::string_view pitch) {
    // A letter's index is its distance from C in semitones, with the spaces standing for the black
    // keys: C is 0, F is 5, A is 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const size_t semitone = pitch.size() < 2 ? pitch.npos : kSemitones.find(pitch[0]);
    if (semitone == pitch.npos)
        throw std::runtime_error("'" + std::string(pitch) + "' is not a pitch");
    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const double octave = parseNumber(pitch.substr(accidental ? 2 : 1));
    // "F#5" gives 5 + 1 - 9 = -3, so 440 * 2^(1 - 3/12), about 740 Hz. "Bb3" gives 11 - 1 - 9 = 1,
    // so about 233 Hz.
    const int aboveA = static_cast<int>(semitone) + accidental - 9;
    return 440 * std::exp2(octave - 4 + aboveA / 12.0);
}

double parseSeconds(std::string_view text) {
    constexpr int kLongest = 30;
    const double seconds = parseNumber(text);
    if (seconds < 0 || seconds > kLongest)
        throw std::runtime_error("a time must be from 0 to " + std::to_string(kLongest) + " seconds");
    return seconds;
}

// "2/0.5/0.8" sounds at twice the note's frequency, at half the level, for 80% of its length. The
// limit of 1 keeps a partial from outlasting the note's attack and length.
Voice::Partial parsePartial(const std::string& text) {
    const Words parts = split(text, "/");
    if (parts.size() != 3)
        throw std::runtime_error("'" + text + "' is not ratio/level/life");
    const Voice::Partial partial{parseNumber(parts[0]), parseNumber(parts[1]), parseNumber(parts[2])};
    if (partial.life <= 0 || partial.life > 1)
        throw std::runtime_error("a partial's life must be above 0 and at most 1");
    return partial;
}

} // namespace

Voices readVoices(const Path& file) {
    Voices voices;
    forEachLine(file, [&](const Words& words) {
        if (words.size() < 3)
            throw std::runtime_error("expected a name, an attack and partials");
        Voice voice{parseSeconds(words[1]), {}};
        // The attack is also a divisor in the synthesiser's envelope, so 0 must not get through.
        if (voice.attack == 0)
            throw std::runtime_error("a voice without an attack would click");
        for (size_t i = 2; i < words.size(); ++i)
            voice.partials.push_back(parsePartial(words[i]));
        // A later line with the same name replaces the earlier voice.
        voices[words[0]] = voice;
    });
    return voices;
}

SoundRecipe::SoundRecipe(const Path& file, const Voices& voices) : name_(file.stem()) {
    forEachLine(file, [&](const Words& words) { readLine(words, voices); });
}

// The notes are written for the first step and the others are relative to it. With "scale A4 C5",
// "coin.sound" gives "coin_1" unchanged and "coin_2" with its frequencies multiplied by about
// 1.19.
std::map<std::string, Samples> SoundRecipe::play() const {
    if (scale_.empty())
        return {{name_, synthesise(score_, 1)}};
    std::map<std::string, Samples> sounds;
    for (size_t step = 0; step < scale_.size(); ++step)
        sounds[name_ + "_" + std::to_string(step + 1)] = synthesise(score_, scale_[step] / scale_.front());
    return sounds;
}

// A repeated loudness or room replaces the earlier value, while scale lines add up. A setting with
// the wrong number of words falls through to readNotes, whose error covers both forms.
void SoundRecipe::readLine(const Words& words, const Voices& voices) {
    if (words[0] == "loudness" && words.size() == 2) {
        score_.loudness = parseNumber(words[1]);
    } else if (words[0] == "room" && words.size() == 2) {
        score_.room = parseNumber(words[1]);
    } else if (words[0] == "scale") {
        for (size_t i = 1; i < words.size(); ++i)
            scale_.push_back(parsePitch(words[i]));
    } else {
        readNotes(words, voices);
    }
}

// "0 bell A4+C5>E5 0.5 1" makes two notes that start together: a steady A4, and one that glides
// from C5 to E5.
void SoundRecipe::readNotes(const Words& words, const Voices& voices) {
    if (words.size() != 5)
        throw std::runtime_error("expected a setting, or: start voice pitches length level");
    const auto voice = voices.find(words[1]);
    if (voice == voices.end())
        throw std::runtime_error("there is no voice '" + words[1] + "'");
    const double length = parseSeconds(words[3]);
    // The glide divides by the length, so 0 can't be allowed.
    if (length == 0)
        throw std::runtime_error("a note needs a length");

    for (const std::string& pitch : split(words[2], "+")) {
        const size_t glide = pitch.find('>');
        score_.notes.push_back({.voice = voice->second,
                                .start = parseSeconds(words[0]),
                                .length = length,
                                .frequency = parsePitch(pitch.substr(0, glide)),
                                .finalFrequency = parsePitch(glide == pitch.npos ? pitch : pitch.substr(glide + 1)),
                                .level = parseNumber(words[4])});
    }
}

} // namespace assets
