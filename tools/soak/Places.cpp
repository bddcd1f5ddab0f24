/*
 * Recognises places by the exact class of the visible nodes and counts a visit when one appears.
 * Each look builds a fresh list of the places present and compares it with the list of the look
 * before, so a place that stays open is counted once. A cache from class to name spares the table
 * search for nodes that were met before. Names are passed around as pointers to the literals in
 * this file and are compared as pointers, not as text.
 */
#include "Places.h"

#include "menus/levels/LevelView.h"
#include "menus/levels/SubListItem.h"
#include "menus/side_menu/Accordion.h"
#include "menus/side_menu/HelpCenterContentBox.h"
#include "menus/side_menu/LanguageContentBox.h"
#include "menus/side_menu/MainMenu.h"
#include "menus/side_menu/PrivacyContentBox.h"
#include "menus/side_menu/SoundContentBox.h"
#include "menus/start/StartScene.h"
#include "platform/IAP_Node.h"
#include "platform/RewardVideoNode.h"
#include "scenes/celebrations/MainCategoryFinishedView.h"
#include "scenes/celebrations/RateView.h"
#include "scenes/celebrations/SubCategoryFinishedView.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/loading/PreloadScene.h"
#include "scenes/play/GameScene.h"
#include "scenes/store/StoreView.h"
#include "teaching/how_to_play/HowToPlay.h"
#include "teaching/how_to_play/Page1.h"
#include "teaching/how_to_play/Page2.h"
#include "teaching/how_to_play/Page3.h"
#include "teaching/how_to_play/Page4.h"
#include "teaching/how_to_play/Page5.h"
#include "teaching/how_to_play/Page6.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_1.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_2.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_3.h"
#include "teaching/tutorial/TutorialViewGameSceneLevel_4.h"
#include "teaching/tutorial/TutorialViewStartScene.h"

#include "core/GameData.h"

#include <algorithm>

using namespace engine;

namespace soak {
namespace {

struct Place {
    const char* name;
    const std::type_info& type;
};

// A class matches only itself, so an object of a derived class needs a row of its own to be
// counted. Each name also becomes a counter through names().
const Place kPlaces[] = {
    {"loading screen", typeid(PreloadScene)},
    {"start screen", typeid(StartScene)},
    {"list of packs", typeid(LevelView)},
    {"list of levels", typeid(SubListItem)},
    {"play screen", typeid(GameScene)},
    {"level celebration", typeid(SubCategoryFinishedView)},
    {"pack celebration", typeid(MainCategoryFinishedView)},
    {"rate-us panel", typeid(RateView)},
    {"daily reward", typeid(DailyRewardDialog)},
    {"video question", typeid(ConfirmDialog)},
    {"video", typeid(RewardVideoNode)},
    {"toast", typeid(Toast)},
    {"store", typeid(StoreView)},
    {"payment", typeid(IAP_Node)},
    {"side menu", typeid(MainMenu)},
    {"sound page", typeid(SoundContentBox)},
    {"language page", typeid(LanguageContentBox)},
    {"help page", typeid(HelpCenterContentBox)},
    {"help questions", typeid(Accordion)},
    {"privacy page", typeid(PrivacyContentBox)},
    {"how to play 1", typeid(Page1)},
    {"how to play 2", typeid(Page2)},
    {"how to play 3", typeid(Page3)},
    {"how to play 4", typeid(Page4)},
    {"how to play 5", typeid(Page5)},
    {"how to play 6", typeid(Page6)},
    {"start tutorial", typeid(TutorialViewStartScene)},
    {"tutorial 1", typeid(TutorialViewGameSceneLevel_1)},
    {"tutorial 2", typeid(TutorialViewGameSceneLevel_2)},
    {"tutorial 3", typeid(TutorialViewGameSceneLevel_3)},
    {"tutorial 4", typeid(TutorialViewGameSceneLevel_4)},
};
// Not in the table, because it shares its class with the pack celebration and is told apart by the
// state of the game.
constexpr const char* kLastCelebration = "last celebration";

/// All pages of a page view count as visible nodes.
bool isScrolledAway(const Node& node) {
    // For a node that isn't a page this is null, the climb never starts and the answer is false.
    // The same answer comes for a page with no page view above it.
    const auto* page = dynamic_cast<const Page*>(&node);
    const Node* above = page;
    while (above && !dynamic_cast<const PageView*>(above))
        above = above->parent();
    // The loop ends either at null or at a page view, so the static cast needs no further test.
    const auto* view = static_cast<const PageView*>(above);
    return view && view->page(view->currentPageIndex()) != page;
}

} // namespace

std::vector<std::string> Places::names() {
    std::vector<std::string> names;
    for (const Place& place : kPlaces)
        names.emplace_back(place.name);
    names.emplace_back(kLastCelebration);
    return names;
}

void Places::look(const std::vector<Node*>& visibleNodes) {
    // Empties the present list while keeping the old one for comparison. A place that closes and
    // opens again between two looks therefore goes unnoticed.
    const std::vector<const char*> before = std::exchange(present_, {});
    for (const Node* node : visibleNodes) {
        const char* name = nameOf(*node);
        // Many nodes can share a name, such as the rows of a list of levels, and only the first of
        // them is taken.
        if (!name || std::ranges::count(present_, name) > 0 || isScrolledAway(*node))
            continue;
        if (dynamic_cast<const MainCategoryFinishedView*>(node) && GameData::isGameCompletelySolved())
            name = kLastCelebration;
        // The order of the nodes is kept, as current() reports the last entry.
        present_.push_back(name);
        if (std::ranges::count(before, name) == 0)
            tally_.add(name);
    }
}

const char* Places::nameOf(const Node& node) {
    // Classes that are no place are cached too, with null, so they don't cause a new search at
    // each look. The key is an address; should one class have two type_info objects, it merely
    // gets two entries, because the search compares the types themselves.
    const auto [known, isNew] = knownTypes_.try_emplace(&typeid(node), nullptr);
    if (isNew)
        for (const Place& place : kPlaces)
            if (place.type == typeid(node))
                known->second = place.name;
    return known->second;
}

} // namespace soak
