#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/side_menu/MenuRow.h"
#include "scenes/common/Overlay.h"

class LocaleAware;

/// The side menu: a header and six cards on a disc that grows out of the screen's menu button. It makes one
/// transition at a time, with input off, and ignores whatever it is asked meanwhile.
class MainMenu : public Overlay<engine::Layout> {
public:
    static constexpr const char* kDiscName = "disc";
    static constexpr int kZ = 70;

    /// Counted from the bottom of the screen.
    static constexpr unsigned moreGamesRowIndex = 0;
    static constexpr unsigned helpRowIndex = 1;
    static constexpr unsigned mailRowIndex = 2;
    static constexpr unsigned rateRowIndex = 3;
    static constexpr unsigned languageRowIndex = 4;
    static constexpr unsigned soundRowIndex = 5;
    /// The privacy page has no card of its own.
    static constexpr unsigned privacyRowIndex = 999;

    /// `icon` is the child of the menu button that `frames` turn into a cross. `screen` must be a `CommonScene`.
    static MainMenu* create(engine::Node* icon, std::vector<engine::Picture> frames, LocaleAware* screen) {
        return engine::make<MainMenu>(icon, std::move(frames), screen);
    }
    bool init(engine::Node* icon, std::vector<engine::Picture> frames, LocaleAware* screen);

    /// The disc goes into `parent`.
    void openMenu(engine::Node* parent);
    /// Closes an open card first. `done` runs when the disc has shrunk.
    void closeMenu(engine::Node* parent, const std::function<void()>& done);
    /// With a parent and a callback, the whole menu closes afterwards.
    void closeMenuRow(engine::Node* parent, const std::function<void()>& then);
    void navigateBack() override;
    /// Neither the menu nor the open page is in a transition, so a request to close is followed.
    bool isAtRest() const;
    /// The menu or a card is opening or closing.
    bool isInTransition() const { return inTransition; }

    void updateLabels();
    /// Puts the privacy page behind the more-games card.
    void setPrivacyContentBox();
    void toggleSound(bool persist);
    /// Brings the flag of the selected language onto its card, and stores nothing.
    void replaceSelectedLangBtn();
    float getCloseIconScale(bool released) const;

    std::vector<MenuRow*> rows;
    /// From the tap on a card until it has closed again.
    MenuRow* openRow = nullptr;
    engine::Button* backButton = nullptr;

private:
    static constexpr float topHeightFraction = 0.14f;
    static constexpr float bottomHeightFraction = 0.04f;
    /// The unit of the cards' animations, in seconds.
    static constexpr float baseTime = 0.66f;

    void createTopPanel();
    void createVersion();
    void createMenuRows();
    void createMenuRow(unsigned index, const std::string& iconFrame, engine::Node* accessory, const std::string& text,
                       std::function<void()> action);
    void createBackButton();
    void onCardTouch(MenuRow* card, engine::TouchPhase phase);
    void onBackButtonClick();

    void createContentBoxes();
    void setSoundSwitch();
    void setFlags();
    void setHelpCenterContentBox();
    void attachPage(MenuRow* card, MenuPage* page);
    engine::Size findSuitableBoxSize() const;
    static void animateLabel(engine::RichText* label, const std::string& text, const engine::Font& font,
                             engine::Color color);
    void animateSoundIcon(bool reverse) const;

    void beginTransition();
    void endTransition();
    /// Where a card waits below the screen.
    engine::Vec2 cardHidingPlace(const MenuRow* card) const;
    /// From 0 for the lowest card towards 1.
    float heightInStack(const MenuRow* card) const;
    void appearAnim();
    void finishAppearing();
    void sendMenuButtonHome();

    void cardClicked(MenuRow* card);
    void startMenuRowAnimation(MenuRow* card);
    void slidePageIn(MenuRow* card);
    void slidePageOut(MenuRow* card);
    void shrinkHeader();
    void restoreHeader();

    /// Where things rest while no card is open.
    engine::Vec2 cardPlace(const MenuRow* card) const;
    engine::Vec2 titlePlace() const;
    engine::Vec2 versionPlace() const;
    engine::Vec2 backButtonPlace() const;
    engine::Vec2 menuButtonPlace() const;
    /// The header's height below the display cut-out.
    float headerRoom() const;
    engine::Node* menuButton() const { return closeIcon->parent(); }

    bool contentBoxesReady = false;
    bool inTransition = false;
    bool bannerWasVisible = false;
    float margin = 0;
    float rowHeight = 0;
    LocaleAware* localeAware = nullptr;
    engine::Node* closeIcon = nullptr;
    std::vector<engine::Picture> closeIconFrames;
    engine::Layout* header = nullptr;
    engine::Layout* headerCover = nullptr;
    engine::RichText* titleText = nullptr;
    engine::Label* versionLabel = nullptr;
    /// Holds the cards, the pages and the back button.
    engine::Layout* rowsLayout = nullptr;
    /// The flag that the language card starts with.
    engine::Button* languageFlag = nullptr;
    engine::Sprite* soundIcon = nullptr;
    std::vector<engine::Picture> soundIconFrames;
};
