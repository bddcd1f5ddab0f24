#include "board/Grid.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSmallestFlyingBoard = 2;
constexpr int kLargestFlyingBoard = 7;
/// How many frames before the last tile has settled the callback runs.
constexpr std::uint64_t kCallbackLead = 20;

/// A cell's start frame, by the larger and the smaller of its two distances from the middle, counted in rings.
constexpr int kStartFrames[4][4] = {{0}, {7, 10}, {14, 17, 20}, {22, 23, 27, 31}};

/// By the side of the middle that the cell is on: bottom to top, then left to right.
constexpr Direction kDirections[3][3] = {
    {Direction::LowerLeft, Direction::Below, Direction::LowerRight},
    {Direction::Left, Direction::InPlace, Direction::Right},
    {Direction::UpperLeft, Direction::Above, Direction::UpperRight},
};

int sideOf(int distance) {
    return std::clamp(distance, -1, 1) + 1;
}

int ringOf(int halfCells) {
    return (std::abs(halfCells) + 1) / 2;
}

/// In tile edges.
Vec2 offsetFromHome(Direction direction, const Keyframe& keyframe) {
    const float a = keyframe.offsetA;
    const float b = keyframe.offsetB;
    // In the order of `Direction`.
    const Vec2 offsets[] = {{0, 0}, {-a, 0}, {0, a}, {a, 0}, {0, -a}, {-a, -b}, {-a, b}, {a, b}, {a, -b}};
    return offsets[static_cast<int>(direction)];
}

Track share(std::vector<Keyframe> keyframes) {
    return std::make_shared<const std::vector<Keyframe>>(std::move(keyframes));
}

} // namespace

void Grid::appear(std::function<void()> callback) {
    onAppeared = std::move(callback);
    if (cols == rows && cols >= kSmallestFlyingBoard && cols <= kLargestFlyingBoard) {
        prepareAnim();
        startUpdates();
        return;
    }
    for (LetterButton* tile : allTiles)
        showKeyframe(*tile, {});
    run(call(onAppeared));
}

void Grid::prepareAnim() {
    diagonalTrack = share(createDiagonalKeyframes());
    if (cols % 2 == 1) {
        linearTrack = share(createLinearKeyframes());
        centerTrack = share(createCenterKeyframes());
    }
    if (cols >= 4)
        cornerSideTrack = share(createCornerSideKeyframes());
    for (LetterButton* tile : allTiles)
        assignTrack(*tile);
}

void Grid::assignTrack(LetterButton& tile) const {
    // In half cells from the middle of the board.
    const int across = 2 * tile.column - (cols - 1);
    const int up = 2 * tile.row - (rows - 1);
    const int outer = std::max(ringOf(across), ringOf(up));
    const int inner = std::min(ringOf(across), ringOf(up));

    const Track& onAxis = outer == 0 ? centerTrack : linearTrack;
    const Track& offAxis = inner == outer ? diagonalTrack : cornerSideTrack;
    tile.setAnimProperty(inner == 0 ? onAxis : offAxis, kStartFrames[outer][inner],
                         kDirections[sideOf(up)][sideOf(across)]);
}

void Grid::update(float /*seconds*/) {
    for (LetterButton* tile : allTiles) {
        const auto start = static_cast<std::uint64_t>(tile->startFrame);
        if (frame >= start && frame - start < tile->track->size())
            showKeyframe(*tile, (*tile->track)[frame - start]);
    }

    // The top right tile is among the last to settle.
    const LetterButton* last = allTiles.back();
    const std::uint64_t end = last->startFrame + last->track->size();
    if (frame >= end) {
        cleanUp();
        return;
    }
    const bool callsBack = frame == end - kCallbackLead;
    frame += frameStep;
    if (callsBack && onAppeared)
        std::exchange(onAppeared, {})();
}

void Grid::showKeyframe(LetterButton& tile, const Keyframe& keyframe) const {
    tile.setPosition(tile.homePosition + offsetFromHome(tile.direction, keyframe) * tileSize);
    tile.setScale(keyframe.scale);
    if (tile.opacity() != 255)
        tile.setOpacity(keyframe.opacity);
    tile.setVisible(true);
}

void Grid::cleanUp() {
    stopUpdates();
    centerTrack = linearTrack = diagonalTrack = cornerSideTrack = nullptr;
    for (LetterButton* tile : allTiles)
        tile->track = nullptr;
}
