/*
 * Lays out eight squares and sends a grey light round them in the order of kCells, without end, as
 * each round's last action starts the next.
 */
#include "scenes/store/LoadingView.h"

#include "core/ConfigManager.h"

#include <array>

using namespace engine;

namespace {

/// Clockwise from the bottom left of a grid of three by three.
constexpr std::array<Vec2, 8> kCells{{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}};
constexpr float kGap = 5;
constexpr float kStagger = 0.15f;
constexpr float kTintTime = 0.1f;
constexpr Color kLitColor{117, 117, 117};

} // namespace

bool LoadingView::init() {
    // With boxes of 50 the pitch is 55, and a side is 3 * 55 - 5 = 160, as no gap follows the last
    // box.
    const float pitch = boxSize.width + kGap;
    Layout::init({3 * pitch - kGap, 3 * pitch - kGap});
    setScale(ConfigManager::deviceScale);
    for (const Vec2 cell : kCells)
        createBox()->setPosition(cell * pitch);
    run();
    return true;
}

Layout* LoadingView::createBox() {
    Layout* box = Layout::create(boxSize);
    box->setBackgroundColor(kWhite);
    boxes.push_back(box);
    addChild(box);
    return box;
}

void LoadingView::run() {
    std::vector<Action> round;
    for (Layout* box : boxes) {
        round.push_back(call([=, this] { light(box); }));
        // The last box holds for 0.1 s instead of 0.15 s before the next round.
        round.push_back(delay(box == boxes.back() ? kTintTime : kStagger));
    }
    round.push_back(call([this] { run(); }));
    // Qualified, because run() of this class hides the one that takes an action.
    Node::run(sequence(std::move(round)));
}

void LoadingView::light(Node* box) {
    if (litBox)
        litBox->run(tintTo(kTintTime, kWhite));
    litBox = box;
    box->run(tintTo(kTintTime, kLitColor));
}
