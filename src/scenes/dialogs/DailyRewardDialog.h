#pragma once

#include "engine/ui/ImageView.h"
#include "scenes/dialogs/CardDialog.h"

/// The seven days of the reward streak, with today's lit up. However it is closed, it then calls `onCollect`, which
/// has to pay the reward, remove the dialog and see to it that input comes on again.
class DailyRewardDialog : public CardDialog {
public:
    /// `day` is from 1 to 7. The dialog opens as soon as it is added to `parent`.
    static DailyRewardDialog* create(engine::Node* parent, std::function<void()> onCollect, int day) {
        return engine::make<DailyRewardDialog>(parent, std::move(onCollect), day);
    }
    bool init(engine::Node* parent, std::function<void()> collect, int today);

private:
    void show(engine::Node* parent, float cellHeight, int today);
    engine::Node* getDays(float cellHeight, int today);
    engine::Node* createDayBox(float boxWidth, float cellHeight, int amount, int number, bool isToday);
    engine::Node* createCoinCell(engine::Size cellSize, int number, bool isToday);
    /// The button's touch handler.
    void hide(engine::Widget* sender, engine::TouchPhase phase);
    void onClosed() override { coinMotion(); }
    void coinMotion();

    std::vector<engine::ImageView*> coinImages;
    int day = 1;
    std::function<void()> onCollect;
    engine::Node* daysRow = nullptr;
    engine::Button* collectButton = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    /// The seven days' captions, and their amounts, are each in one size, which lets the longest fit.
    engine::Font dayFont;
    engine::Font amountFont;
};
