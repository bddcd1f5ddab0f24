#pragma once

#include "teaching/tutorial/TutorialView.h"

class CustomListView;
class LevelView;
class ListItem;
class StartScene;

/// Leads a new player from the start screen into the first unsolved level: the play button, the first pack's card,
/// the level's card. It ends without marking the tutorial as seen, so the lessons of the first levels follow.
class TutorialViewStartScene : public TutorialView {
public:
    static TutorialViewStartScene* create(StartScene* screen);

    /// The start screen reports its progress with these. Once the tutorial is closing they do nothing.
    void indicatePlayButton();
    void playButtonClicked();
    void indicateMainListItem(ListItem* item, CustomListView* list);
    void indicateSubListItem(ListItem* item, CustomListView* list);

    void closeTutorial() override;

private:
    /// `handDepth` is how far below the card's top the hand points, in card heights.
    void indicateCard(ListItem* card, CustomListView* list, float handDepth, std::function<void()> onClick);
    void onMainListItemClick(ListItem* item);
    void coverHeader(LevelView* levelView, int row);
    void nextScene(LevelView* levelView);
    void putBackHighlightedUI();

    engine::Weak<ListItem> liftedNode;
    engine::Weak<engine::Node> headerCopy;
};
