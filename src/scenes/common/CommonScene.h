#pragma once

#include "board/ParticleEmitter.h"
#include "core/DailyRewardManager.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <deque>

class BackNavigator;
class DailyRewardDialog;
class DynamicBackground;
class LevelView;
class LocaleAware;
class MainMenu;
class StoreView;
class TopPanel;
class Toast;
class TopPanelGameProgressState;
class TutorialView;

/// The root of every screen. It holds what they share: the play and menu buttons, the top panel's buttons, the back
/// stack of overlays, the dialogs, and the coins that purchases, videos and daily rewards pay.
class CommonScene : public engine::ColorLayer {
public:
    bool init();

    /// Into `parent`, or into the screen itself when that is null.
    virtual void setPlayBtn(engine::Node* parent);
    virtual void onBackPressed() {}
    virtual void setMenuBtn();
    /// The side menu calls this when it has closed.
    virtual void clearMenu();

    void handleMenuBtnStates(engine::TouchPhase phase) const;
    /// Opens the side menu, or closes it when it is open.
    void openMenu(LocaleAware* screen);
    /// The height at which the menu button rests in the footer.
    float menuBtnRestY() const;

    void setPlusButtonListener();
    void setHowToPlayButtonListener();
    void setRewardedVideoButtonListener();
    void checkRewardVideoReady(float seconds);

    void onVideoReward(engine::Node* sender);
    void onIapCallback(engine::Node* sender);
    void rewardedVideoCompleted(bool rewarded);
    void animateVideoCoinReward();

    /// Shows the dialog when a reward is due. True when one is open now.
    bool openDailyRewardDialog();
    void rewardCollectClicked();
    void openStoreView();
    void openHowToPlayView();
    /// Replaces a toast that is already up.
    Toast* showToast(const std::string& text);
    /// Shows the oldest of the `Notices` once no toast is up, and sends away the one up when it has been withdrawn.
    void showNextNotice();
    void removeTutorial();

    /// Both as fractions of the screen.
    float calculateStoreViewSize() const;
    engine::Size calculateHowToPlaySize() const;

    void setBackground(const std::string& file);
    void setLogoScaled() const;
    /// The state of a top panel that shows the game's progress; null for any other.
    TopPanelGameProgressState* progressState() const;

    /// The tutorials are done; a copy of the stored setting.
    static inline bool tutorial_viewed = false;

    engine::Weak<DynamicBackground> dynamicBackground;
    engine::Weak<engine::Layout> contentLayout;
    engine::Weak<engine::Button> playBtn;
    engine::Weak<engine::Button> menuBtn;
    engine::Weak<TopPanel> topPanel;
    engine::Weak<StoreView> storeView;
    engine::Weak<MainMenu> mainMenu;
    /// The size of one hint button, which the footer's layout rests on.
    engine::Size footerSize;
    /// The overlays that are up, the newest last. They add and remove themselves.
    std::deque<BackNavigator*> backStack;
    engine::Weak<LevelView> levelView;
    ParticleEmitter emitter;
    engine::Weak<engine::ImageView> playIcon;
    engine::Weak<engine::Sprite> closeIcon;
    std::vector<engine::Picture> closeIconFrames;
    engine::Weak<TutorialView> tutorial;
    engine::Weak<DailyRewardDialog> dailyRewardDialog;
    /// The toast that shows a notice.
    engine::Weak<Toast> noticeToast;
    DailyRewardManager dailyRewardManager;

protected:
    void onEnter() override;
    void onExit() override;
    void onRemoved() override;

    /// The drifting lights, and `contentLayout` over them at `z`.
    void createContentLayout(int z = 0);
    /// The top panel in that state, in `contentLayout` along the top of the screen, with its buttons wired up.
    void createProgressPanel(std::unique_ptr<TopPanelGameProgressState> state, int z = 0);
    /// The strip along the bottom that is kept free for the advertising banner.
    static float bannerHeight();

    /// Hands the back key to the newest overlay. False when there is none.
    bool navigateOverlayBack();
    /// The logo of a language, by the name that the database gives it; the English one when that is no file.
    static std::string usableLogo(const std::string& name);

    /// False for a screen that goes before a toast could be read: its notices wait for the next one.
    bool showsNotices = true;

private:
    void offerRewardedVideo();
    /// Starts a video, or waits for the one that is running.
    void addVideoNode();
    /// Carries on the wait for a payment or a video whose node went with a store or with another screen.
    void adoptUnattendedWaits();
    /// With the other settings of the same change, in the same save.
    static void payCoins(int amount, engine::Settings::Changes together = {});
};
