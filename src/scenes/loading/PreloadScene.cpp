/*
 * Shows a logo and a progress bar during loading, then animates them into the layout of the start
 * screen. `init` puts up the logo and defers `preload`, which builds the bar and the hidden
 * buttons and starts the manager with this scene as its observer. The manager's reports come back
 * through `updateView` and `preloadCompleted`. From there two overlapping animations run, the
 * first turning the bar into the top panel and the second raising the buttons, and the end of the
 * second replaces the scene in `handOver`.
 */
#include "scenes/loading/PreloadScene.h"

#include "core/ConfigManager.h"
#include "core/GameData.h"
#include "core/LegacyUtil.h"
#include "core/ShippedLanguages.h"
#include "core/SqliteManager.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "engine/system/Host.h"
#include "engine/system/Tasks.h"
#include "menus/start/StartScene.h"
#include "scenes/play/GameScene.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "scenes/top_panel/TopPanelPreloadState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kLogoLeaveTime = 0.3f;
constexpr float kPanelTravelTime = 0.73f;
constexpr float kButtonsDelay = 0.4f;
/// Each button takes this much longer to rise than the one before.
constexpr float kRiseTime = 0.2f;

} // namespace

Scene* PreloadScene::createScene() {
    return Scene::create(make<PreloadScene>());
}

bool PreloadScene::init() {
    if (!CommonScene::init())
        return false;
    input().setEnabled(false);
    showsNotices = false; // what loading finds is told on the start screen

    logo = CreateSpriteA(chooseLogo().c_str());
    logo->setScale(1.3f);
    logo->setPosition(size().at(0.5f, 0.75f));
    logo->setCascadeOpacity(true);
    addChild(logo);

    Sprite* byline = CreateSpriteA("alpha_logo.png");
    byline->setScale(0.8f);
    byline->setPosition({logo->width() / 2, -0.125f * height()});
    logo->addChild(byline);

    run(after(0.001f, [this] { preload(); })); // the logo is drawn once before the work starts
    return true;
}

std::string PreloadScene::chooseLogo() {
    // The stored path is asked for only once a version has been recorded; an empty answer falls
    // through to the choice by language.
    if (settings().getInt(SqliteManager::kVersionKey) != 0) {
        if (const std::string stored = SqliteManager::getLogoPathForPreload(); !stored.empty())
            return usableLogo(stored);
    }
    // Before the database is made, by the device's language, as the game will select it.
    const ShippedLanguage* shipped = findShippedLanguage(host().languageCode());
    // A device language that isn't shipped gets the logo of the first shipped one, so that list
    // must not be empty.
    return usableLogo(std::string((shipped ? *shipped : kShippedLanguages.front()).logo));
}

void PreloadScene::onExit() {
    // Keeps the manager from reporting to a scene that has left the stage.
    manager.removeObserver();
    CommonScene::onExit();
}

void PreloadScene::preload() {
    pictures().addSheet("preload.plist", "preload.png");
    footerSize = GameScene::calculateFooterSize(); // known only now that the sheet is in

    topPanel = TopPanel::create();
    topPanel->setSize({0.6f * width(), 0.04f * height()});
    topPanel->setBackgroundColor(ConfigManager::primary_color);
    topPanel->setPosition(size().at(0.5f, 0.3f));
    topPanel->setState(std::make_unique<TopPanelPreloadState>());
    topPanel->setUI();
    addChild(topPanel);
    atlasComplete();

    // The manager needs the parent, which this node doesn't have yet during `init`. The observer
    // is attached before the start so that it misses no report.
    manager = PreloadManager(parent());
    manager.attachObserver(this);
    manager.start();
}

void PreloadScene::atlasComplete() {
    setPlayBtn(nullptr);
    setMenuBtn();
    buttons = {playBtn, menuBtn};
    for (Node* button : buttons) {
        // Lowered by just the distance that `postPreloadAnimation_2` raises them: with a body 200
        // high, a button meant for 500 waits at 300 and comes back to 500.
        button->setY(button->y() - TopPanelGameProgressState::calculateBodyHeight());
        button->setOpacity(0);
    }
}

void PreloadScene::updateView() {
    // The cast cuts off the fraction, so 0.456 shows as 45.
    topPanel->setProgress(100, static_cast<int>(manager.getValue() * 100));
}

void PreloadScene::preloadCompleted() {
    host().launchIsThrough(); // everything that could refuse it has been read and checked
    run(after(0.1f, [this] { postPreloadAnimation_1(); }));
}

void PreloadScene::postPreloadAnimation_1() {
    topPanel->hideUI();
    logo->run(
        together(moveBy(kLogoLeaveTime, {0, -logo->height()}, Ease::CubicIn), fadeOut(kLogoLeaveTime, Ease::CubicIn)));

    const Size finalSize = TopPanelGameProgressState::calculatePanelSize();
    // The move and the resize run side by side. The two halves of the resize add up to the time of
    // the move, so both finish together after 0.73 seconds.
    topPanel->run(moveTo(kPanelTravelTime, size().at(0.5f, 1), Ease::CubicInOut));
    topPanel->run(sequence(resizeTo(kPanelTravelTime / 2, {0.5f * width(), 0.25f * height()}, Ease::CubicIn),
                           resizeTo(kPanelTravelTime / 2, finalSize, Ease::CubicOut),
                           call([this] { setTopPanelProgressView(); })));
    run(after(kButtonsDelay, [this] { postPreloadAnimation_2(); }));
}

void PreloadScene::setTopPanelProgressView() {
    const auto& packs = GameData::mainListData;
    const auto active = std::ranges::find_if_not(packs, &MainCategoryItem::isComplete);
    // With every pack complete there is no flag to show, and the panel keeps the state it has.
    if (active == packs.end())
        return;
    topPanel->setState(std::make_unique<TopPanelGameProgressState>(0, 0, active->flag, true, false));
    setLogoScaled();
    topPanel->setUI();
    checkRewardVideoReady(0);
}

void PreloadScene::postPreloadAnimation_2() {
    const Vec2 rise{0, TopPanelGameProgressState::calculateBodyHeight()};
    float seconds = 0;
    for (Node* button : buttons) {
        seconds += kRiseTime;
        const Action appear = together(moveBy(seconds, rise, Ease::CubicInOut), fadeIn(seconds, Ease::CubicInOut));
        // The last button has the longest rise, so the others are in place when it hands over. Two
        // buttons take 0.2 and 0.4 seconds; after the delay of 0.4 that ends at 0.8, just past the
        // panel's 0.73. A shorter rise or delay could replace the scene before the panel is done.
        button->run(button == buttons.back() ? sequence(appear, call([this] { handOver(); })) : appear);
    }
}

void PreloadScene::handOver() {
    buttons.clear();
    // File tasks still waiting in the queue are dropped before the start screen takes over.
    tasks().dropQueued(Tasks::Queue::File);
    stage().replace(StartScene::createScene());
}
