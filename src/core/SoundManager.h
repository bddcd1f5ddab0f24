#pragma once

#include <string>
#include <vector>

/// The files of the sound effects.
namespace sound {
inline constexpr const char* kClick = "sfx/CLICK.mp3";
inline constexpr const char* kFail = "sfx/FAIL.mp3";
inline constexpr const char* kAlert = "sfx/ALERT.mp3";
inline constexpr const char* kHint = "sfx/HINT.mp3";
inline constexpr const char* kLevelFinished = "sfx/SUB_CAT_FINISHED.mp3";
inline constexpr const char* kPackFinished = "sfx/MAIN_CAT_FINISHED.mp3";
inline constexpr const char* kBonus = "sfx/BONUS.mp3";

/// The two rising scales, counted from 1. A step beyond the top stays on the top note.
std::string selection(std::size_t tiles);
std::string sparkle(std::size_t words);
} // namespace sound

/// Plays the sound effects, keeps them preloaded and holds the player's sound switch.
class SoundManager {
public:
    static const std::vector<std::string> soundFiles;

    /// Reads the stored switch and returns it; 1 is off.
    static int init();
    static bool isEnabled() { return enabled; }
    static void sfx(const std::string& file);
    static void sfx(const char* file);

    /// Flips the switch, and with `persist` stores where it now stands. Returns false, and leaves the switch as it
    /// was, when that could not be stored.
    [[nodiscard]] static bool updateMuted(bool persist);
    static void setEnabled(bool on);
    /// One link of the chain that preloads every file again.
    static void loadSoundFile(bool loaded);

private:
    static inline bool enabled = true;
    static inline unsigned soundIndex = 0;
};
