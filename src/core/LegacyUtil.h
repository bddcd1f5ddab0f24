#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

/// Older helpers for sprites, buttons, clock texts and random numbers. Rendering thread only.

/// The tag of the text or icon of the buttons below.
inline constexpr int kButtonContentTag = 100;

/// From the sheet frame of that name, else from the file. Null when there is neither.
engine::Sprite* CreateSpriteA(const char* name);
/// Adds the sprite in the middle of `parent`. Null when there is no such picture.
engine::Sprite* AddIcon(engine::Node* parent, const char* name, int tag);
engine::Sprite* Create9Box(const char* name, int width, int height);

/// A button that shows the frame `image`, with a text or an icon on it that shrinks to fit. Either may be null.
engine::Button* CreateButton(const char* image, const char* text, const char* font, engine::Color color,
                             std::function<void()> handler);
engine::Button* CreateIconButton(const char* image, const char* icon, std::function<void()> handler);

/// "mm:ss", from 61 minutes on "hh:mm:ss".
std::string time2str(long seconds);
/// As `time2str`, and with the milliseconds unless they are 0. `buffer` must hold 32 bytes.
char* GetClockStr(char* buffer, float milliseconds);
/// Valid until the next call.
char* int2str(int value, const char* format = nullptr);

/// From the random device; never negative.
int RandomNum();
/// From the C library's generator, both bounds included.
float RandomFloat(float low, float high);
int RandomInt(int low, int high);
