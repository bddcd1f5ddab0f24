/*
 * Shows one letter on a coloured background, with an optional border and numbered badges. The
 * press, fail and normal looks all go through setLook(), while the letter's size follows the
 * tile's width relative to `tileSize`. Badges are stacked in the order they arrive, so each place
 * depends on those before it.
 */
#include "board/LetterButton.h"

#include "board/Grid.h"
#include "board/NumContainer.h"
#include "board/TileBorder.h"
#include "core/ConfigManager.h"
#include "core/Typography.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

using namespace engine;

namespace {

enum Layer { kBackgroundZ = 0, kLetterZ = 1, kBorderZ = 3, kBadgeZ = 5 };

constexpr float kPressedScale = 0.97f;
constexpr int kHintAlpha = 127;
constexpr float kBadgesAcross = 4.5f;
constexpr std::size_t kBadgesOnLeftEdge = 4;

} // namespace

bool LetterButton::init(float fontSize, const std::string& frame) {
    setAnchor(anchor::kCentre);
    setCascadeOpacity(true);
    background = ImageView::createSliced({}, size());
    addChild(background, kBackgroundZ);
    setBg(frame);
    label = makeLabel(" ", {kMediumFontFile, fontSize}, ConfigManager::levels_primary_text_color);
    addChild(label, kLetterZ);
    return true;
}

void LetterButton::setBg(const std::string& frame) {
    // The node's name records the frame in use. Asking for the same frame again therefore keeps
    // the current tint, whereas a new frame resets it to white.
    if (background->name() == frame)
        return;
    background->setName(frame);
    background->setPicture(sheetFrame(frame));
    background->setColor(kWhite);
}

void LetterButton::setLetter(const std::string& text) {
    letter = text;
    label->setText(text);
    label->setPosition(centre());
}

void LetterButton::setTextColor(Color color) {
    label->setTextColor(color);
}

void LetterButton::down() {
    setLook(ConfigManager::letter_btn_selected_color, kWhite);
    selected = true;
    letterButtonDownAnim();
}

void LetterButton::up(bool animated) {
    setNormalBgColor();
    selected = false;
    if (animated)
        run(scaleTo(0.4f, 1, Ease::CubicOut));
    else
        setScale(1);
}

void LetterButton::letterButtonDownAnim() {
    run(scaleTo(0.3f, kPressedScale, Ease::CubicOut));
}

void LetterButton::setFailBgColor() {
    setLook(ConfigManager::fail_bg_color, kWhite);
}

void LetterButton::setNormalBgColor() {
    setLook(kWhite, ConfigManager::levels_primary_text_color);
}

void LetterButton::setDimHighlight(Color /*wordColor*/) {
    setTextColor(ConfigManager::primary_color.withAlpha(kHintAlpha));
    if (!border)
        border = addTileBorder(this, ConfigManager::primary_color, kBorderZ);
}

void LetterButton::setDimmed(bool /*dimmed*/) {
    setTextColor(ConfigManager::fail_bg_color.withAlpha(kHintAlpha));
    if (border)
        border->removeFromParent();
}

// Sets the font for the present width instead of scaling the label. Call it once the tile has its
// final size: a later resize would apply scaleLetter() on top of the smaller font.
void LetterButton::setSolvedFontSize() {
    label->setFont({kMediumFontFile, kFontShare * width()});
    label->setScale(1);
}

void LetterButton::setOriginalFontSize() {
    label->setFont({kMediumFontFile, kFontShare * tileSize});
    scaleLetter();
}

void LetterButton::setNumber(Color color, float delay, unsigned number, unsigned colorIndex) {
    // The same number may appear again in another colour, but not twice in one.
    const auto isSame = [&](const auto& entry) {
        return entry.second->tag() == static_cast<int>(number) && entry.second->badgeColor == color;
    };
    if (std::ranges::any_of(badges, isSame))
        return;

    NumContainer* badge = NumContainer::create();
    badge->show(number, colorOf(colorIndex), tileSize / kBadgesAcross);
    badge->setScale(0);
    // The place must be claimed before the badge joins the list, because claimBadgePlace() counts
    // the earlier badges and measures from the last.
    badge->setPosition(claimBadgePlace(badge->width()));
    badges.emplace_back(colorIndex, badge);
    addChild(badge, kBadgeZ + static_cast<int>(number));

    const auto* grid = dynamic_cast<const Grid*>(parent());
    // A badge that the board's filter hides stays at scale 0 until Grid::filterBadges() scales it
    // up. A tile outside a board has no filter.
    if (!grid || grid->activeColor == kWhite || grid->activeColor == color)
        badge->run(sequence(engine::delay(delay), scaleTo(0.5f, 1, Ease::BackOut)));
}

void LetterButton::clearNumbers() {
    for (const auto& [colorIndex, badge] : std::exchange(badges, {}))
        badge->removeFromParent();
    // Without this reset the next fifth badge would not count as the first on the right, and would
    // miss the top corner.
    rightBadgeCount = 0;
}

void LetterButton::setAnimProperty(Track keyframes, int firstFrame, Direction side) {
    track = std::move(keyframes);
    startFrame = firstFrame;
    direction = side;
}

void LetterButton::onResize() {
    Layout::onResize();
    background->setSize(size());
    background->setPosition(centre());
    scaleLetter();
    label->setPosition(centre());
}

void LetterButton::onExit() {
    rowHistory.clear();
    Layout::onExit();
}

void LetterButton::setLook(Color backgroundColor, Color textColor) {
    background->setColor(backgroundColor);
    setTextColor(textColor);
}

void LetterButton::scaleLetter() {
    // The font is made for `tileSize`, so a tile of 100 shrunk to 50 shows its letter at scale
    // 0.5. While `tileSize` is unset the scale stays 1.
    label->setScale(tileSize > 0 ? width() / tileSize : 1);
}

// Fills the left edge from the top down with four badges, then the right edge. For a tile of 100
// and a diameter of 22 the inset is 2 + 11 = 13: the first badge sits at (13, 87), the second at
// (13, 64), and the fifth at (87, 87).
Vec2 LetterButton::claimBadgePlace(float diameter) {
    const bool onRight = badges.size() >= kBadgesOnLeftEdge;
    if (onRight)
        ++rightBadgeCount;
    const bool atTop = badges.empty() || rightBadgeCount == 1;
    const float inset = 0.02f * width() + diameter / 2;
    return {onRight ? tileSize - inset : inset, atTop ? tileSize - inset : badges.back().second->y() - diameter - 1};
}
