#pragma once

#include "board/Grid.h"
#include "board/NumContainer.h"
#include "core/StringUtil.h"
#include "support/Fixtures.h"

/// The game's assets and an empty scene to put pieces of the board on.
class BoardTest : public GameTest {
protected:
    static constexpr float kTile = 100;
    static constexpr float kGap = 10;

    BoardTest() { launchBlank(); }

    template <class T>
    T* add(T* node) {
        node->setPosition(scene()->centre());
        scene()->addChild(node);
        return node;
    }

    /// Puts a square board on the scene, as `grid`.
    void makeGrid(const std::string& text, bool hidden = false) {
        const int size = static_cast<int>(std::sqrt(StringUtil::getUTFLength(text)));
        grid = add(Grid::create(size, size, text, hidden, kTile, kGap));
    }

    Grid* grid = nullptr;
};
