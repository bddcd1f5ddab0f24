#pragma once

#include "engine/text/Label.h"

/// The game's two fonts, and labels in them.

inline constexpr const char* kMediumFontFile = "fonts/Montserrat-Medium.ttf";
inline constexpr const char* kBoldFontFile = "fonts/Montserrat-Bold.ttf";

/// At `size` times the device's scale.
engine::Font mediumFont(float size);
engine::Font boldFont(float size);

engine::Label* makeLabel(const std::string& text, const engine::Font& font, engine::Color color = engine::kWhite,
                         engine::Vec2 anchor = engine::anchor::kCentre);

/// Centres the text in a box and shrinks it to fit. A height of 0 means one line.
void fitCentred(engine::Label* label, engine::Size box);
