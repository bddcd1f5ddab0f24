#pragma once

#include "core/ConfigManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace engine {
class Clip;
class Shape;
class Sprite;
} // namespace engine
class GameScene;
class RateView;
class TopPanel;

/// The celebration of a finished pack: fireworks, a badge with the pack's icon and the bonus, and one button, which
/// first presents the next pack and then opens it. After the last pack the button leaves the play screen. The view
/// covers the screen, takes all touches and is anchored at its middle.
class MainCategoryFinishedView : public engine::Layout {
public:
    /// `onNextPack` runs as the next pack is selected, and is to load its first level. `onDisappeared` runs, with
    /// null, as the closing starts; the view removes itself. The last pack needs neither, nor a `topPanel`. The badge
    /// shows the bonus that `gameScene` has paid for the pack, if any.
    static MainCategoryFinishedView* create(bool isLastPack, const std::function<void()>& onNextPack,
                                            std::function<void(engine::Node*)> onDisappeared, TopPanel* topPanel,
                                            GameScene* gameScene) {
        return engine::make<MainCategoryFinishedView>(isLastPack, onNextPack, std::move(onDisappeared), topPanel,
                                                      gameScene);
    }
    bool init(bool isLastPack, const std::function<void()>& onNextPack,
              std::function<void(engine::Node*)> onDisappeared, TopPanel* topPanel, GameScene* gameScene);

    /// The view must be on the play screen.
    void start();
    /// Has `then` called once the closing has ended and the view is gone.
    void whenGone(std::function<void()> then) { onGone = std::move(then); }

private:
    static constexpr engine::Color accentColor{223, 21, 103};
    static constexpr engine::Color shapeColor = ConfigManager::fail_bg_color;
    /// The durations of the opening are multiples of it.
    static constexpr float timeUnit = 1;
    /// The scale that the texts and the button swell to as they pop in.
    static constexpr float kPopPeak = 1.3f;
    /// Of an icon that comes to rest in the badge.
    static constexpr float kShownIconScale = 1.1f;

    // MainCategoryFinishedView.cpp
    engine::Shape* createFlood(engine::Color colour) const;
    void createBadge();
    void createBonusBox(int coins);
    void createTexts();
    void createButton();
    static engine::Size calculateBtnSize(const engine::Label* title);

    // MainCategoryFinishedViewOpening.cpp
    void appear_1();
    void appear_2();
    void runSmallDot();
    void runRing();
    void runLines_1();
    void appear_3();
    void appear_4();
    void createProgressCircle(bool tinted);
    void appear_2_5();
    void runLines_2();
    void runBonus();
    void showText();
    void shootSpark(float angle, float radius, engine::Size size, float travel, engine::Color colour);
    engine::ImageView* particle(const std::string& frame);
    engine::Vec2 randomPos() const;
    static engine::Action popIn(float peak = kPopPeak);

    // MainCategoryFinishedViewFlow.cpp
    void prepareForNextPack();
    void evaluateRateTime();
    void onButtonClick();
    void showNextPack();
    void finishPackChange();
    void closeView();
    void finishClosing();

    bool isLastPack = false;
    bool isChangingPack = false;
    /// The button was tapped again during the change.
    bool closeRequested = false;
    std::function<void()> onNextPack;
    std::function<void(engine::Node*)> onDisappeared;
    std::function<void()> onGone;
    TopPanel* topPanel = nullptr;
    RateView* rateView = nullptr;
    GameScene* gameScene = nullptr;

    /// Holds all that the closing cuts away, as `curtain` grows from the middle.
    engine::Clip* clip = nullptr;
    engine::Shape* curtain = nullptr;
    engine::Shape* backdrop = nullptr;
    engine::ImageView* disc = nullptr;
    engine::Layout* badge = nullptr;
    engine::Weak<engine::ImageView> packIcon;
    /// Null after the last pack.
    engine::Layout* bonusBox = nullptr;
    /// Shows the icons and the bonus only inside the badge, which `badgeStencil` follows.
    engine::Clip* iconClip = nullptr;
    engine::Sprite* badgeStencil = nullptr;
    engine::Weak<engine::ImageView> dotLeft;
    engine::Weak<engine::ImageView> dotRight;
    std::vector<engine::ImageView*> shapes;
    engine::Label* headline = nullptr;
    engine::Label* message = nullptr;
    /// Lower than `kPopPeak` for a message that would swell beyond the screen.
    float messagePeak = kPopPeak;
    engine::Button* button = nullptr;
    /// Null until the button has been tapped.
    engine::ImageView* nextPackIcon = nullptr;
};
