#include "core/GameApplication.h"

#include "core/AppConfig.h"
#include "core/ConfigManager.h"
#include "core/SavedValues.h"
#include "core/SqliteManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Image.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/system/FatalError.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/text/Font.h"
#include "scenes/loading/PreloadScene.h"

#include <algorithm>
#include <memory>

using namespace engine;

namespace {

/// The screen that the art is drawn for.
constexpr Size kArtSize{1536, 2048};
constexpr float kDesignWidth = 900;
/// The least design area of a screen that is too squat for `kDesignWidth`.
constexpr Size kSquatDesign{940, 1300};
constexpr float kDeviceFactor = 1.3f;
constexpr const char* kIcon = "icon.png";

std::unique_ptr<GameApplication> application;

Size designSizeFor(Size frame) {
    const float height = frame.height * kDesignWidth / frame.width;
    if (height >= kSquatDesign.height)
        return {kDesignWidth, height};
    return {std::max(frame.width * kSquatDesign.height / frame.height, kSquatDesign.width), kSquatDesign.height};
}

void openResources() {
    // Without the archive's password there is no game, though Java may do without its ad ids.
    if (const std::string complaint = AppConfig::load(host().installPath() + AppConfig::kFileName); !complaint.empty())
        throw FatalError(complaint);
    files().setSearchPaths({"Data", "Data/HDR"});
    files().addArchive("Resources.zip", AppConfig::archivePassword, true);
    setDefaultFont("fonts/Montserrat-Medium.ttf");
}

/// A game that could store nothing would lose every step that the player makes, without a word. What can be told at
/// once is told here; a save that another program holds is waited for by the loading chain, which checks again.
void checkSave() {
    if (const std::string complaint = SqliteManager::checkWritable();
        !complaint.empty() && complaint != SqliteManager::kHeldElsewhere)
        throw FatalError("can't save the game in " + files().writablePath() + SqliteManager::kFileName + ": " +
                         complaint);
}

void showIcon() {
    const std::optional<std::string> bytes = files().read(kIcon);
    if (const std::optional<Image> icon = bytes ? Image::decode(*bytes) : std::nullopt)
        stage().view()->setIcon(*icon);
    else
        logBrokenAsset(kIcon, bytes ? "not a picture" : "no such file");
}

} // namespace

GameApplication::~GameApplication() {
    if (Runtime::exists())
        audio().shutDown();
}

bool GameApplication::onLaunch() {
    if (!stage().view())
        stage().openView("Quillora");
    fitToScreen();
    openResources();
    // Before anything is written over a value that could not be read.
    SavedValues::check();
    checkSave();
    showIcon();
    stage().setFrameInterval(1.f / 60);
    stage().run(PreloadScene::createScene());
    return true;
}

void GameApplication::onEnterBackground() {
    stage().stopAnimation();
    audio().pauseAll();
}

void GameApplication::onEnterForeground() {
    stage().startAnimation();
    audio().resumeAll();
}

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

float GameApplication::calculateDeviceScale() const {
    // The whole design area is always visible, so no screen needs a factor of its own.
    return kDeviceFactor;
}

void GameApplication::fitToScreen() const {
    const Size design = designSizeFor(stage().view()->frameSize());
    stage().setDesignSize(design);
    stage().setContentScale(1 / std::min(design.height / kArtSize.height, design.width / kArtSize.width));
    ConfigManager::deviceScale = design.width / kArtSize.width * calculateDeviceScale();
}

GameApplication& startApplication() {
    writeLog(LogLevel::Debug, "main", "Starting Quillora");
    endApplication();
    application = std::make_unique<GameApplication>();
    return *application;
}

void endApplication() {
    application.reset();
}
