/*
 * Plays sound effects and keeps their files preloaded while the sound is on. `setEnabled` starts a
 * chain in which `loadSoundFile` hands itself to the audio engine as the callback for each file,
 * with `soundIndex` marking the next one. `init` only reads the stored switch and preloads
 * nothing.
 */
#include "core/SoundManager.h"

#include "core/SqliteManager.h"
#include "engine/audio/Audio.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t kSelectionNotes = 16;
constexpr std::size_t kSparkleNotes = 11;

// With 16 notes, step 0 gives note 1 and step 20 gives note 16.
std::string note(const char* scale, std::size_t step, std::size_t top) {
    return scale + std::to_string(std::clamp<std::size_t>(step, 1, top)) + ".mp3";
}

std::vector<std::string> listSoundFiles() {
    using namespace sound;
    std::vector<std::string> names{kClick, kFail, kAlert, kHint, kLevelFinished, kPackFinished, kBonus};
    for (std::size_t step = 1; step <= kSelectionNotes; ++step)
        names.push_back(selection(step));
    for (std::size_t step = 1; step <= kSparkleNotes; ++step)
        names.push_back(sparkle(step));
    return names;
}

} // namespace

std::string sound::selection(std::size_t tiles) {
    return note("sfx/SELECT_", tiles, kSelectionNotes);
}

std::string sound::sparkle(std::size_t words) {
    return note("sfx/SPARKLE_", words, kSparkleNotes);
}

const std::vector<std::string> SoundManager::soundFiles = listSoundFiles();

int SoundManager::init() {
    const int muted = SqliteManager::getSoundMuted();
    enabled = muted != 1;
    return muted;
}

void SoundManager::sfx(const std::string& file) {
    if (enabled)
        audio().playEffect(file);
}

void SoundManager::sfx(const char* file) {
    sfx(std::string(file));
}

bool SoundManager::updateMuted(bool persist) {
    // The new state itself is stored, not a flip of the stored one, which may differ after `setEnabled`.
    const bool on = !enabled;
    // Stored before the switch moves, so a failed write changes nothing. The stored value is the
    // mute, the opposite of `on`.
    if (persist && !SqliteManager::setSoundMute(on ? 0 : 1))
        return false;
    setEnabled(on);
    return true;
}

void SoundManager::setEnabled(bool on) {
    enabled = on;
    if (on) {
        soundIndex = 0;
        loadSoundFile(false);
    } else {
        audio().unloadAll();
    }
}

void SoundManager::loadSoundFile(bool /*loaded*/) {
    // Switching off ends the chain at its next link. The index advances before `preload` runs, so
    // the callback finds the following file.
    if (enabled && soundIndex < soundFiles.size())
        audio().preload(soundFiles[soundIndex++], loadSoundFile);
}
