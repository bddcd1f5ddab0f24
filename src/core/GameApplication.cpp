#include "core/GameApplication.h"

#include "core/AppConfig.h"
#include "core/ConfigManager.h"
#include "core/SaveRetry.h"
#include "core/SavedValues.h"
#include "core/ShownCharacters.h"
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
#include "engine/text/Utf8.h"
#include "engine/ui/Widget.h"
#include "scenes/loading/PreloadScene.h"

#include <algorithm>
#include <iterator>
#include <malloc.h>
#include <map>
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

/// What the check of the needed entries learns from some, to judge the others by.
struct Context {
    ShownCharacters shown;
    std::map<std::string, Size, std::less<>> pictureSizes; ///< by entry
};

/// The picture of a sheet's frame list: the same name with ".png".
std::string pictureOfSheet(std::string_view plist) {
    return std::string(plist.substr(0, plist.size() - std::string_view(".plist").size())) + ".png";
}

/// Why the bytes of a needed entry can't serve, or nothing. Pictures and fonts are decoded as they will be, and must
/// hold what the game asks of them: the frames of a sheet lie within its picture, and the fonts draw every character
/// of the texts and boards. The other entries tell their faults where they are used.
std::string faultOf(std::string_view name, const std::string& bytes, Context& context) {
    if (name.ends_with(".png")) {
        const Surface picture = decodeSurface(bytes);
        if (!picture)
            return "not a picture";
        context.pictureSizes.emplace(name, surfaceSize(picture));
    } else if (name.ends_with(".plist")) {
        if (!isFrameList(bytes))
            return "not a list of frames";
        const std::string picture = pictureOfSheet(name);
        if (const auto size = context.pictureSizes.find(picture); size != context.pictureSizes.end())
            if (const std::optional<std::string> frame = frameOutside(bytes, size->second))
                return "a list of frames whose frame " + *frame + " lies outside the picture " + picture;
    } else if (name.ends_with(".ttf")) {
        const std::unique_ptr<Typeface> font = Typeface::open(bytes);
        if (!font)
            return "not a TrueType font";
        for (const char32_t code : context.shown.all)
            if (!font->draws(code))
                return "a TrueType font that can't draw the character " + encodeUtf8(code) + ", which the game shows";
    } else if (name.ends_with(".fnt")) {
        return BitmapFont::faultFor(bytes, context.shown.boards);
    }
    return {};
}

/// A picture or a font that is whole in the archive but doesn't decode, or lacks what the game draws with it, would
/// open a game with blank tiles and buttons. Decoding them all takes a tenth of a second, so it is done in the
/// background while the loading screen shows, ahead of the sheets on their queue, so that no loader meets the fault
/// first; the first one found ends the launch. The scripts come first, since they hold the characters that the fonts
/// must draw, and each sheet's picture before its frame list.
void checkDecoding() {
    const std::string archive = host().installPath() + kArchive;
    tasks().run(Tasks::Queue::Texture, [archive, &source = files()] {
        const auto isScript = [](std::string_view entry) { return entry.ends_with(".sql"); };
        const auto isSheetList = [](std::string_view entry) { return entry.ends_with(".plist"); };
        Context context;
        for (const std::string_view entry : kNeededEntries) {
            if (!isScript(entry))
                continue;
            const ShownCharacters shown = ShownCharacters::of(source.read(std::string(entry)).value_or(""));
            context.shown.all += shown.all;
            context.shown.boards += shown.boards;
        }
        const auto check = [&](const auto& belongs) {
            for (const std::string_view entry : kNeededEntries) {
                if (!belongs(entry))
                    continue;
                const std::optional<std::string> bytes = source.read(std::string(entry));
                if (const std::string fault = faultOf(entry, bytes.value_or(""), context); !fault.empty())
                    throw FatalError("the archive " + archive + " holds " + std::string(entry) + ", which is " + fault);
            }
        };
        check([&](std::string_view entry) { return !isScript(entry) && !isSheetList(entry); });
        check(isSheetList);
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
