#pragma once

/// An older interface for effects and background music, with volumes from 0 to 1 in place of `SoundManager`'s switch.
/// Rendering thread only.

/// The folder of all the names below.
void SetMediaPath(const char* path);

float GetSfxVol();
float GetMusVol();
/// A volume near 0 stops the effects, or pauses the music.
void SetSfxVol(float volume);
void SetMusVol(float volume);

void PreloadEffect(const char* name);
void UnloadEffect(const char* name);
/// Returns the effect's id, or -1 when the volume is too low to play it.
int PlayEffect(const char* name, bool loop = false);
void StopEffect(unsigned id);

void PreloadMusic(const char* name);
/// Music that is already looping plays on.
void PlayMusic(const char* name, bool loop);
/// Starts the looping music again from its beginning, unless it is playing.
void ResumeMusic();
void StopMusic();
