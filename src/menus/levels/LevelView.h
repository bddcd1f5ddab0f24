#pragma once

#include "core/Records.h"
#include "menus/levels/CustomListView.h"
#include "menus/levels/MainAdapter.h"
#include "menus/levels/MainListItem.h"
#include "menus/levels/SubAdapter.h"
#include "scenes/common/Overlay.h"

#include <memory>

class TopPanel;

/// The level selection of the start screen. It lists the packs; a tapped pack's card grows into a header with the
/// pack's levels below it, and a tapped level is started.
class LevelView : public Overlay<engine::Layout> {
public:
    enum class State { Entering, PackList, OpeningPack, PackOpen, ClosingPack, StartingLevel, Leaving };

    using Toggle = std::function<void(bool)>;
    using CardHandler = std::function<void(engine::Node* card)>;

    /// How long a card takes to become the header, and the header to become the card again.
    static constexpr float kHeaderTime = 0.7f;

    /// `onAnimationStarted` is told true when a pack opens and false when it closes; `onClosing` true when a level
    /// starts; `onLevelListShown` gets the card of the level to play next once the levels have come in.
    static LevelView* create(CommonScene* scene, engine::Size size, TopPanel* topPanel, Toggle onAnimationStarted,
                             Toggle onClosing, CardHandler onLevelListShown, bool animated) {
        return engine::make<LevelView>(scene, size, topPanel, std::move(onAnimationStarted), std::move(onClosing),
                                       std::move(onLevelListShown), animated);
    }
    bool init(CommonScene* scene, engine::Size size, TopPanel* topPanel, Toggle onAnimationStarted, Toggle onClosing,
              CardHandler onLevelListShown, bool animated);

    /// The first pack that is not complete; when all are, the selected one.
    static int findActiveMainLevelIndex();

    /// Builds the pack list with that pack at its top. The rows start transparent.
    void start(int activePack);
    /// The screen calls this when it has brought the pack rows in.
    void mainListAnimFinished();
    void onMainListItemClick(int row);
    void onSubListItemClick(int row);
    /// Closes the open pack. False when none is open.
    bool backwards();
    void navigateBack() override;
    /// Stops all that is under way and fades out an opening pack, for the screen to take the view away.
    void leave();
    /// Reads the open pack's levels again.
    void refresh();

    void setAnimated(bool on) { animated = on; }
    bool permission(engine::Vec2 touch, CustomListView* list) const;
    State state() const { return currentState; }
    /// In a transition that the back arrow must wait for.
    bool isBusy() const;

    /// A copy of a live pack card, without a parent, at that card's place in the view. The card itself is hidden.
    MainListItem* createTempMainItem(int row);
    float calculateExpandedMainItemHeight(MainListItem* card) const;
    /// Moves what a card shows to its places in the header.
    void animateMainItemContent(MainListItem* item) const;

    /// Holds the pack list and, while the view is open, the top panel.
    engine::Layout* contentLayer = nullptr;
    CustomListView* mainList = nullptr;
    CustomListView* subList = nullptr;
    /// The header, while a pack is open.
    engine::Weak<MainListItem> tempMainItem;
    /// The level to play next in the open pack.
    int subVisibleIndex = -1;

private:
    CustomListView* createList(float coveredHeight, void (LevelView::*onClick)(int));
    void createTempSubList();
    /// False when they could not be read.
    bool loadLevels(int pack);
    void loadSubCategory(int row);
    void calculateRightListVisibleIndex(const MainCategoryItem& pack);
    void markNextLevel(const MainCategoryItem& pack);
    /// Selects the level in `GameData`. False when it could not be read.
    bool readLevel(int row);
    /// Whether the selected level can be played; one that can't is logged.
    static bool isPlayable(int row);
    void startLevel(int row);

    void startMainListAnimation(int row);
    void expandMainCat(engine::Size size, engine::Vec2 position);
    /// Squares the header's upper corners, where it meets those of the screen.
    void fillHeaderCorners();
    void enterSubList();
    void contractMainCat();
    void animateIconBack();
    void closeSubList();
    float headerGap() const;
    /// Runs the action, or skips to its end when transitions don't animate.
    void play(engine::Node* node, const engine::Action& action) const;

    /// Of the read that the view waits for: the levels of the open pack, or the level to start.
    static constexpr const char* kReadTimer = "read";

    State currentState = State::Entering;
    int activeIndex = 0;
    bool animated = true;
    std::unique_ptr<MainAdapter> mainAdapter;
    std::unique_ptr<SubAdapter> subAdapter;
    TopPanel* topPanel = nullptr;
    Toggle onAnimationStarted;
    Toggle onClosing;
    CardHandler onLevelListShown;

    int openedIndex = -1;
    float cardHeight = 0;
    float cardContentHeight = 0;
    float headerHeight = 0;
    float cardWidthFactor = 0.9f;
    /// The card that the header stands in for, and its place in the view.
    engine::Weak<MainListItem> clickedCard;
    engine::Vec2 clickedCardPos;
    engine::Weak<engine::Node> headerCorners;
    std::vector<SubCategoryItem> levels;
    bool levelsRead = false;
};
