/*
 * Builds fonts and labels; a font takes the device scale at the moment of the call, so one made
 * earlier does not follow a later change.
 */
#include "core/Typography.h"

#include "core/ConfigManager.h"

using namespace engine;

Font mediumFont(float size) {
    return {kMediumFontFile, size * ConfigManager::deviceScale};
}

Font boldFont(float size) {
    return {kBoldFontFile, size * ConfigManager::deviceScale};
}

Label* makeLabel(const std::string& text, const Font& font, Color color, Vec2 anchor) {
    Label* label = Label::create(text, font);
    label->setTextColor(color);
    label->setAnchor(anchor);
    return label;
}

void fitCentred(Label* label, Size box) {
    label->setAlignment(HAlign::Centre, VAlign::Centre);
    // Shrinking works against the box, so the two settings belong together.
    label->setShrinkToFit(true);
    label->setBox(box);
}
