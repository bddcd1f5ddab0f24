/*
 * Runs the view from the moment its button appears until it is gone. The first tap brings in the
 * next pack's icon, and finishPackChange() then moves the game on to that pack. The next tap
 * closes the view: the curtain cuts it away while the icon flies to the flag in the top panel, and
 * finishClosing() cleans up. isChangingPack, closeRequested and nextPackIcon decide what a tap
 * means. After the last pack a tap just leaves the play screen.
 */
#include "scenes/celebrations/MainCategoryFinishedView.h"

#include "core/GameData.h"
#include "core/Language.h"
#include "core/PreloadManager.h"
#include "core/PressFeedback.h"
#include "core/SqliteManager.h"
#include "core/UIHelper.h"
#include "engine/render/Clip.h"
#include "engine/render/Shape.h"
#include "engine/scene/Input.h"
#include "engine/storage/Settings.h"
#include "engine/system/Clock.h"
#include "platform/AdSDK.h"
#include "scenes/celebrations/Burst.h"
#include "scenes/celebrations/RateView.h"
#include "scenes/play/GameScene.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr int kLaunchesBeforeRating = 11;
// Three days, or 259,200,000 milliseconds.
constexpr std::int64_t kMillisBeforeRating = 3 * 24 * 60 * 60 * 1000;

constexpr float kTextFadeTime = 0.3f;
constexpr float kCurtainTime = 0.8f;
constexpr float kIconRestTime = 1;
constexpr float kIconFlightTime = 0.8f;
/// On the play screen, over the view.
constexpr int kFlyingIconZ = 50;

// All three conditions must hold: no review yet, at least 11 launches and a first opening three or
// more days ago. A missing time reads as 0 and so counts as long ago.
bool isTimeToAskForRating() {
    const std::string firstOpen = settings().getString(PreloadManager::kFirstOpenKey, "0");
    return !SqliteManager::madeAReview() && settings().getInt(PreloadManager::kOpenCountKey) >= kLaunchesBeforeRating &&
           std::strtoll(firstOpen.c_str(), nullptr, 10) <= nowMillis() - kMillisBeforeRating;
}

void fadeToText(Label* label, const std::string& text) {
    // The text is swapped while the label is invisible, so its change of width isn't seen.
    label->run(sequence(fadeOut(kTextFadeTime), call([label, text] { label->setText(text); }), fadeIn(kTextFadeTime)));
}

} // namespace

void MainCategoryFinishedView::prepareForNextPack() {
    // The start screen is to be built anew, whether the button or the back key leads there.
    if (isLastPack)
        GameScene::changedLanguage = true;

    createButton();
    // Input is enabled last, when the click action and any rating panel are in place. If the
    // player is already leaving the screen, none of this happens.
    button->run(sequence(popIn(), call([this] {
                             if (gameScene->isLeaving())
                                 return;
                             setClickAction(button, std::bind_front(&MainCategoryFinishedView::onButtonClick, this),
                                            kUnscaled);
                             evaluateRateTime();
                             input().setEnabled(true);
                         })));
}

void MainCategoryFinishedView::evaluateRateTime() {
    if (!isTimeToAskForRating())
        return;
    // The panel fits under the button, which hangs from its top edge. With the button at 400 and
    // 100 high in a view of 1600, the height is min(250, 240) = 240. Centred at 150, the panel
    // spans 30 to 270, below the button's lower edge at 300.
    rateView = RateView::create({0.9f * width(), std::min(button->y() - 1.5f * button->height(), 0.15f * height())});
    rateView->setAnchor(anchor::kCentre);
    rateView->setPosition({width() / 2, (button->y() - button->height()) / 2});
    addChild(rateView);
}

void MainCategoryFinishedView::onButtonClick() {
    if (isLastPack)
        gameScene->backToPreviousScene();
    else if (isChangingPack)
        closeRequested = true;
    else if (!nextPackIcon)
        showNextPack();
    else
        closeView();
}

void MainCategoryFinishedView::showNextPack() {
    isChangingPack = true;
    // There is a next pack to look up because onButtonClick() sends the last pack another way.
    const MainCategoryItem& pack = GameData::mainListData.at(GameData::getMainListDataIndex() + 1);
    fadeToText(headline, Language::getLabel(Text::kNextPackHeadline));
    fadeToText(message, pack.label);
    button->setTitleText(Language::getLabel(Text::kPlay));
    button->run(resizeTo(0.5f, calculateBtnSize(button->titleLabel()), Ease::CubicIn));

    // The icons are clipped by the stencil, so it has to be where the badge is now before anything
    // slides in or out.
    badgeStencil->setPosition(badge->position());
    // The bonus, or the finished pack's icon where there was none, dips and shoots up out of the badge.
    Node* leaving = bonusBox ? static_cast<Node*>(bonusBox) : packIcon;
    leaving->stopActions();
    leaving->run(sequence(moveBy(0.5f, {0, leaving->height() / -5.5f}, Ease::CubicOut),
                          moveBy(0.2f, {0, 1.5f * badge->height()}, Ease::CubicIn)));

    const Vec2 rest = badge->position();
    nextPackIcon = placeImage(pack.flag, rest, kShownIconScale);
    // Starts right below the badge, where the stencil hides it. With the badge at 500 and 200 high
    // and an icon 110 high, y is 345 and the icon's top meets the badge's lower edge at 400.
    nextPackIcon->setY(rest.y - badge->height() / 2 - nextPackIcon->scaledSize().height / 2);
    iconClip->addChild(nextPackIcon);
    // The 0.9 seconds outlast the 0.7 that the old content takes to leave. The icon then rises a
    // fifth of its height too far and settles back.
    nextPackIcon->run(sequence(delay(0.9f), moveTo(0.6f, rest + Vec2{0, nextPackIcon->height() / 5}, Ease::CubicOut),
                               moveTo(0.3f, rest, Ease::CubicOut), call([this] { finishPackChange(); })));
}

void MainCategoryFinishedView::finishPackChange() {
    // isChangingPack stays true here, so a further tap can't close the view or select another
    // pack.
    if (gameScene->isLeaving())
        return;
    // The pack and its level change in one step, so they belong together whenever the player leaves.
    GameData::setMainListDataIndex(GameData::getMainListDataIndex() + 1);
    // Comes after the new index is set, so the callback already finds the next pack selected.
    if (onNextPack)
        onNextPack();
    isChangingPack = false;
    // A tap made during the change is honoured now, and the request is cleared as it is read.
    if (std::exchange(closeRequested, false))
        closeView();
}

void MainCategoryFinishedView::closeView() {
    // Stays off until finishClosing(), so no tap can start a second closing.
    input().setEnabled(false);
    button->setEnabled(false);
    if (rateView && rateView->opacity() != 0) {
        rateView->setEnabled(false);
        rateView->run(fadeOut(0.2f));
    }
    curtain->run(scaleTo(kCurtainTime, 1, Ease::CubicInOut));

    // Left inside the clip, the icon would be cut away by the curtain. On the play screen it stays
    // visible for its flight.
    UIHelper::changeParent(nextPackIcon, parent(), kFlyingIconZ);
    Node* flag = gameScene->progressState()->getFlag();
    // The flying icon stands in for the flag, which finishClosing() shows again when the icon has
    // arrived.
    flag->setVisible(false);
    // The panel is still above the screen, and will have slid in when the icon gets there.
    const Vec2 target = parent()->toLocal(flag->parent()->toWorld(flag->position() - Vec2{0, topPanel->height()}));
    nextPackIcon->run(
        sequence(call([this] {
                     if (onDisappeared)
                         onDisappeared(nullptr);
                 }),
                 delay(kIconRestTime),
                 together(scaleTo(kIconFlightTime, flag->scale(), Ease::CubicInOut),
                          CoinView::swoopTo(kIconFlightTime, nextPackIcon->position(), target, Ease::CubicInOut)),
                 call([this] { finishClosing(); })));
}

void MainCategoryFinishedView::finishClosing() {
    gameScene->progressState()->getFlag()->setVisible(true);
    shapes.clear();
    nextPackIcon->removeFromParent();
    removeFromParent();
    input().setEnabled(true);
    // GameData has pointed at the new pack since finishPackChange(), so this asks about the level
    // about to be played: a viewOrder of 2 with level 1 brings the ad, a viewOrder of 1 doesn't.
    if (GameData::getMainCategoryItem()->viewOrder > 1 && GameData::getSubCategoryItem()->level == 1)
        AdSDK::showInterstitialAd();
    if (onGone)
        onGone();
}
