/*
 * Starts, ends and prepares runs of the game within one process. A launch ends the run before it,
 * resets the game's static state, starts the application and connects the sandbox, while the data
 * folder and the clock carry over. A crash is played by swapping the data folder for a copy made
 * before the shut-down. Settings are written straight to the folder, and SQL runs on the database
 * in it.
 */
#include "harness/GameHarness.h"

#include "core/ConfigManager.h"
#include "core/DailyRewardManager.h"
#include "core/GameApplication.h"
#include "core/GameData.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PackBonus.h"
#include "core/PreloadManager.h"
#include "core/SaveRetry.h"
#include "core/SavedValues.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "engine/render/Pictures.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "engine/system/Clock.h"
#include "platform/IAP_Node.h"
#include "platform/RewardVideoNode.h"
#include "scenes/play/GameScene.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

using namespace engine;

namespace {

/// Puts the game's static state back to that of a new process.
void forgetLastRun() {
    // Statics outlive the application here, so any further one that a new process would find fresh
    // needs its line in this list.
    IAP_Node::awaitedProduct.reset();
    RewardVideoNode::videoRunning = false;
    ConfigManager::locale = {};
    GameData::mainListData.clear();
    GameData::setMainListDataIndex(0);
    GameData::selectedSubCategoryItem = {};
    GameData::clearWords();
    CommonScene::tutorial_viewed = false;
    GameScene::changedLanguage = false;
    TopPanelGameProgressState::body_part_height = -1;
    Language::map.clear();
    PreloadManager::lastLogin = 0;
    PreloadManager::days_in_a_row = 0;
    PreloadManager::open_reward_flag = false;
    Notices::forgetLastRun();
    SaveRetry::forgetLastRun();
}

} // namespace

GameHarness::~GameHarness() {
    // The base destructor only drops the runtime, so the application has to be ended from here.
    GameHarness::shutDown();
}

void GameHarness::launch() {
    // The old run ends before the statics are reset, so that nothing it does on leaving can mark
    // the new one.
    shutDown();
    forgetLastRun();
    application_ = &startApplication();
    Harness::launch(*application_);
    sandbox_->connect();
}

bool GameHarness::launchToStartScreen() {
    launch();
    step();
    return awaitInput();
}

void GameHarness::launchBlank() {
    launch();
    // The empty scene takes over before the harness makes a step, so what follows is loaded by
    // hand. The main list is read only after the database and the language are set up.
    stage().run(Scene::create());
    stage().settle();
    input().reset();
    for (const std::string sheet : {"preload", "main", "countries", "game_scene"})
        pictures().addSheet(sheet + ".plist", sheet + ".png");
    SqliteManager::report(SqliteManager::init());
    SoundManager::init();
    Language::checkLanguage();
    SqliteManager::getMainList(GameData::mainListData);
    PackBonus::settleOwed();
}

void GameHarness::shutDown() {
    // The application must end while the runtime still stands, as Harness::shutDown() destroys it.
    // Without a runtime this is skipped, so the method may be called before a launch or twice.
    if (runtimeExists())
        endApplication();
    application_ = nullptr;
    Harness::shutDown();
    ObjCalls::connect(nullptr);
}

void GameHarness::crash() {
    namespace fs = std::filesystem;
    const std::string disk = diskCopyPath();
    // An older copy has to go first, since copying without an overwrite option fails on files that
    // exist.
    fs::remove_all(disk);
    fs::copy(dataDir(), disk, fs::copy_options::recursive);
    crash(disk);
}

void GameHarness::crash(const std::string& disk) {
    namespace fs = std::filesystem;
    shutDown();
    // A folder can't be renamed onto one that still has files in it.
    fs::remove_all(dataDir());
    fs::rename(disk, dataDir());
}

std::string GameHarness::diskCopyPath() const {
    // The data folder ends in "/", so "/tmp/a/" has the parent path "/tmp/a" and the copy becomes
    // "/tmp/a.disk".
    return std::filesystem::path(dataDir()).parent_path().string() + ".disk";
}

void GameHarness::makeReturningPlayer() {
    Settings(dataDir()).setBool(SavedValues::kTutorialViewedKey, true);
    storeSetting(DailyRewardManager::kLastLoginKey, std::to_string(nowSeconds()));
    storeSetting(DailyRewardManager::kStreakKey, 1);
}

void GameHarness::storeSetting(const std::string& key, int value) {
    Settings(dataDir()).setInt(key, value);
}

void GameHarness::storeSetting(const std::string& key, const std::string& value) {
    Settings(dataDir()).setString(key, value);
}

Node* GameHarness::findLabel(int text) const {
    return findText(Language::getLabel(text));
}

void GameHarness::awaitVideoButton() {
    // The jump of 61 seconds runs no steps; the 18 steps after it let the game notice.
    moveClock(61);
    run(0.3f);
}

std::string GameHarness::sql(const std::string& statements) const {
    sqlite3* handle = nullptr;
    sqlite3_open_v2((dataDir() + "words.db").c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, &sqlite3_close);
    std::optional<std::string> first;
    // Called for each row, but keeps only the first column of the first one. NULL is stored as an
    // empty text, so the rows NULL and 5 give "" and not "5". Returning 0 lets the remaining rows
    // and statements run.
    const auto takeFirst = [](void* context, int /*columns*/, char** values, char** /*names*/) {
        auto& result = *static_cast<std::optional<std::string>*>(context);
        if (!result)
            result = values[0] ? values[0] : "";
        return 0;
    };
    if (sqlite3_exec(handle, statements.c_str(), takeFirst, &first, nullptr) != SQLITE_OK)
        throw std::runtime_error(statements + ": " + sqlite3_errmsg(handle));
    return first.value_or("");
}
