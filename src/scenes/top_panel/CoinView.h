#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

class Confetti;
struct ConfettiConfig;

/// The coin counter of the top panel. It shows the balance, and pays rewards as coins that fly into it.
class CoinView : public engine::Layout {
public:
    static CoinView* create() { return engine::make<CoinView>(); }
    bool init();

    /// The balance, less the coins that are still in the air.
    void updateView() const;
    /// The number swells, takes the new balance and shrinks back.
    void coinAddAnimation();

    /// Shows a reward that the caller has credited already: each coin that lands adds one to the label, and input
    /// comes on after the last. A second reward joins the first. Coins that are still in the air when the counter
    /// leaves the stage land at that moment.
    void animateAndAddCoins(int count);
    void createCoins(int count);
    /// Launches the coins that are waiting.
    void moveCoins();
    void setStarTrace(const engine::Node* coin);
    /// The curve on which coins fly: sideways at first, then straight up or down.
    static engine::Action swoopTo(float seconds, engine::Vec2 from, engine::Vec2 to, engine::Ease ease);

    /// Two bursts from the lower corners of `area`, added to its parent.
    void confetti(engine::Node* area);
    static ConfettiConfig getConfettiConfig();
    void clearConfetti();

    /// Invisible, over the plus sign at the right end.
    engine::Button* plusButton = nullptr;
    engine::Label* countLabel = nullptr;

protected:
    void onExit() override;

private:
    /// The layout that holds the top panel and spans the screen.
    engine::Node* screenLayout();
    /// Takes a coin off the screen and into the label.
    void credit(engine::ImageView* coin);
    void land(engine::ImageView* coin);
    void endHold();

    /// Those that have not yet landed.
    std::vector<engine::ImageView*> coins;
    /// Input was off when the reward began, and waits for its end.
    bool holdsInput = false;
    engine::Weak<Confetti> confettiLeft;
    engine::Weak<Confetti> confettiRight;
};
