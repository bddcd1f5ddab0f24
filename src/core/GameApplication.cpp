#include "core/GameApplication.h"

#include "core/AppConfig.h"
#include "core/ConfigManager.h"
#include "core/SaveRetry.h"
#include "core/SavedValues.h"
#include "core/SqliteManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "engine/render/Surface.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/system/FatalError.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "engine/system/Tasks.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Widget.h"
#include "scenes/loading/PreloadScene.h"

#include <algorithm>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

/// The screen that the art is drawn for.
constexpr Size kArtSize{1536, 2048};
constexpr float kDesignWidth = 900;
/// The least design area of a screen that is too squat for `kDesignWidth`.
constexpr Size kSquatDesign{940, 1300};
/// The game is drawn upright. A screen squatter than a tablet held upright gets a column of this shape in its middle,
/// and the background fills the sides.
constexpr float kWidestShape = 3.f / 4;
/// Beside that column, the background is a little darker, so that the column's edge reads as meant.
constexpr float kSurroundShade = 0.88f;
constexpr float kDeviceFactor = 1.3f;
constexpr const char* kIcon = "icon.png";
/// The least side of a touch area, in points: 44 pixels on a phone 540 pixels wide.
constexpr float kFingertip = 44 * kDesignWidth / 540;

std::unique_ptr<GameApplication> application;

Size designSizeFor(Size frame) {
    const float height = frame.height * kDesignWidth / frame.width;
    if (height >= kSquatDesign.height)
        return {kDesignWidth, height};
    const float width = frame.width * kSquatDesign.height / frame.height;
    return {std::clamp(width, kSquatDesign.width, kSquatDesign.height * kWidestShape), kSquatDesign.height};
}

constexpr const char* kArchive = "Resources.zip";

/// The entries of the archive that the game can't do without, as the build listed them: all but the sounds.
const std::vector<std::string_view> kNeededEntries{
#include "NeededEntries.inc"
};

/// An archive without its script, a sheet or a font would open a broken game.
void checkArchive() {
    const std::vector<std::string> archived = files().archivedFiles();
    const std::set<std::string_view> present(archived.begin(), archived.end());
    std::vector<std::string_view> missing;
    std::ranges::copy_if(kNeededEntries, std::back_inserter(missing),
                         [&](std::string_view entry) { return !present.contains(entry); });
    if (missing.empty())
        return;
    constexpr std::size_t kNamed = 3;
    std::string names;
    for (std::size_t index = 0; index < std::min(missing.size(), kNamed); ++index)
        names += (index > 0 ? ", " : "") + std::string(missing[index]);
    if (missing.size() > kNamed)
        names += " and " + std::to_string(missing.size() - kNamed) + " more";
    throw FatalError("the archive " + host().installPath() + kArchive + " lacks " + names);
}

/// Why the bytes of a needed entry can't serve, or nothing. Pictures and fonts are decoded as they will be; the
/// other entries tell their faults where they are used.
std::string_view faultOf(std::string_view name, const std::string& bytes) {
    if (name.ends_with(".png"))
        return decodeSurface(bytes) ? "" : "not a picture";
    if (name.ends_with(".plist"))
        return isFrameList(bytes) ? "" : "not a list of frames";
    if (name.ends_with(".ttf"))
        return Typeface::open(bytes) ? "" : "not a TrueType font";
    if (name.ends_with(".fnt"))
        return BitmapFont::isBitmapFont(bytes) ? "" : "not a bitmap font";
    return "";
}

/// A picture or a font that is whole in the archive but doesn't decode would open a game with blank tiles. Decoding
/// them all takes a tenth of a second, so it is done in the background while the loading screen shows, ahead of the
/// sheets on their queue, so that no loader meets the fault first; the first one found ends the launch.
void checkDecoding() {
    const std::string archive = host().installPath() + kArchive;
    tasks().run(Tasks::Queue::Texture, [archive, &source = files()] {
        for (const std::string_view entry : kNeededEntries) {
            const std::optional<std::string> bytes = source.read(std::string(entry));
            if (const std::string_view fault = faultOf(entry, bytes.value_or("")); !fault.empty())
                throw FatalError("the archive " + archive + " holds " + std::string(entry) + ", which is " +
                                 std::string(fault));
        }
        // The pictures leave the heap in pieces that it would keep, and the game has little room to spare.
        malloc_trim(0);
    });
}

void openResources() {
    // Without the archive's password there is no game, though Java may do without its ad ids.
    if (const std::string complaint = AppConfig::load(host().installPath() + AppConfig::kFileName); !complaint.empty())
        throw FatalError(complaint);
    files().setSearchPaths({"Data", "Data/HDR"});
    files().addArchive(kArchive, AppConfig::archivePassword, true);
    checkArchive();
    checkDecoding();
    setDefaultFont("fonts/Montserrat-Medium.ttf");
}

/// A game that could store nothing would lose every step that the player makes, without a word. What can be told at
/// once is told here; a save that another program holds is waited for by the loading chain, which checks again.
void checkSave() {
    std::string complaint = SqliteManager::checkPath();
    if (complaint.empty())
        complaint = SqliteManager::checkWritable();
    if (!complaint.empty() && complaint != SqliteManager::kHeldElsewhere)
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
    if (!runtimeExists())
        return;
    // A last try for what could not be stored while the game ran.
    SaveRetry::retry();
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
    Widget::setDefaultMinimumTouchSide(kFingertip);
    stage().setFrameInterval(1.f / 60);
    stage().run(PreloadScene::createScene());
    return true;
}

void GameApplication::onEnterBackground() {
    // The system may end a game in the background without a word.
    SaveRetry::retry();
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
    stage().setSurround(ConfigManager::game_bg_color, kSurroundShade);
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
