#pragma once

#include "board/Keyframe.h"
#include "engine/ui/Layout.h"

#include <array>

namespace engine {
class ImageView;
class Label;
} // namespace engine
class NumContainer;

/// One letter tile, on the board or in an answer slot. It knows its cell, the rows it has left, and its hint badges.
class LetterButton : public engine::Layout {
public:
    /// The backgrounds of a tile on the board and of one in a slot.
    static constexpr const char* kBoardFrame = "letter_tile.png";
    static constexpr const char* kSlotFrame = "tile.png";
    /// The size of the font as a share of the tile's edge.
    static constexpr float kFontShare = 0.6f;

    /// The badge colour of a level's word. The palette starts over after its last colour.
    static constexpr engine::Color colorOf(std::size_t wordIndex) { return colors[wordIndex % colors.size()]; }

    static LetterButton* create(float fontSize, const std::string& frame) {
        return engine::make<LetterButton>(fontSize, frame);
    }
    bool init(float fontSize, const std::string& frame);

    /// A new background starts untinted.
    void setBg(const std::string& frame);
    void setLetter(const std::string& text);
    void setTextColor(engine::Color color);

    /// The selected look and the normal one.
    void down();
    void up(bool animated);
    void letterButtonDownAnim();
    void setFailBgColor();
    void setNormalBgColor();
    /// The looks of a hint letter: in the active word, and in any other. Neither depends on its argument.
    void setDimHighlight(engine::Color wordColor);
    void setDimmed(bool dimmed);

    /// Sets the letter anew for the tile's present size, in a slot.
    void setSolvedFontSize();
    /// Sets the letter anew for `tileSize`, on the way back to the board.
    void setOriginalFontSize();

    /// Adds a badge in the colour of word `colorIndex`, unless the tile has this number in `color` already. It pops
    /// in after `delay` seconds if the board shows `color`.
    void setNumber(engine::Color color, float delay, unsigned number, unsigned colorIndex);
    void clearNumbers();

    void setAnimProperty(Track keyframes, int firstFrame, Direction side);

    engine::ImageView* background = nullptr;
    std::string letter;
    bool selected = false;
    engine::Label* label = nullptr;
    engine::Vec2 homePosition; ///< where the board first placed it
    int column = 0;
    int row = 0;
    std::vector<int> rowHistory; ///< the rows it has left, newest last; emptied when it leaves the stage
    float tileSize = 0;          ///< the edge at which the letter is unscaled; set it before the size
    bool solved = false;
    int startFrame = 0;
    Direction direction = Direction::InPlace;
    Track track;
    std::vector<std::pair<unsigned, NumContainer*>> badges; ///< with their colour index, oldest first

protected:
    void onResize() override;
    void onExit() override;

private:
    static constexpr std::array<engine::Color, 11> colors{{
        {58, 109, 148},
        {13, 166, 41},
        {156, 77, 25},
        {217, 137, 157},
        {222, 174, 31},
        {227, 36, 197},
        {71, 71, 71},
        {199, 153, 255},
        {84, 175, 175},
        {173, 173, 173},
        {255, 42, 44},
    }};

    void setLook(engine::Color backgroundColor, engine::Color textColor);
    void scaleLetter();
    engine::Vec2 claimBadgePlace(float diameter);

    engine::Weak<engine::Node> border;
    int rightBadgeCount = 0;
};
