/*
 * Keeps textures by file name and sprite sheets by plist name, and makes pictures from them. A
 * sheet holds its own reference to its texture beside the regions parsed from its property list,
 * and a lookup combines the two into a picture sized in points. Textures load at once through
 * `State::texture`, or on a task queue that fills the same cache, so that a later `addSheet` finds
 * them there.
 */
#include "engine/render/Pictures.h"

#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Tasks.h"

#include <pugixml.hpp>

#include <unordered_map>

namespace engine {
namespace {

using Regions = std::unordered_map<std::string, Rect>;

/// Null after a failure, which is logged. Safe on any thread.
std::shared_ptr<Texture> readTexture(const Files& source, const std::string& file) {
    // Missing bytes and bytes that don't decode both end in a null surface; the log tells them
    // apart by whether there were bytes.
    const std::optional<std::string> bytes = source.read(file);
    Surface picture = bytes ? decodeSurface(*bytes) : nullptr;
    if (!picture) {
        logBrokenAsset(file, bytes ? "not a picture" : "no such file");
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(picture));
}

/// In a property list's dictionary, each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key"))
        if (name == key.child_value())
            return key.next_sibling();
    // Looking further into a null node is harmless in pugixml: it has no children, and its text
    // reads as 0.
    return {};
}

/// Empty when the bytes list no frames.
Regions parseRegions(const std::string& bytes) {
    pugi::xml_document document;
    Regions regions;
    if (document.load_buffer(bytes.data(), bytes.size())) {
        for (const pugi::xml_node key : valueOf(document.child("plist").child("dict"), "frames").children("key")) {
            // The dictionary of a frame follows the key with its name. A missing number becomes 0,
            // so a frame without a width fails `liesWithin` later.
            const auto number = [&](const char* name) { return valueOf(key.next_sibling(), name).text().as_float(); };
            regions[key.child_value()] = {number("x"), number("y"), number("width"), number("height")};
        }
    }
    return regions;
}

/// Empty after a failure, which is logged.
Regions readRegions(const std::string& plist) {
    const std::optional<std::string> bytes = files().read(plist);
    Regions regions = bytes ? parseRegions(*bytes) : Regions{};
    if (regions.empty())
        logBrokenAsset(plist, bytes ? "not a list of frames" : "no such file");
    return regions;
}

// A region may touch the texture's edge: in a texture 128 wide, x = 96 with a width of 32 fits and
// x = 97 doesn't. Regions without an area are refused.
bool liesWithin(const Rect& region, Size size) {
    return region.width > 0 && region.height > 0 && region.x >= 0 && region.y >= 0 && region.right() <= size.width &&
           region.top() <= size.height;
}

Picture pictureOf(const std::string& name, std::shared_ptr<Texture> texture, const Rect& region) {
    // The region stays in pixels and the size becomes points: 64 pixels at a content scale of 2
    // are 32 points.
    return {name, std::move(texture), region, region.size() / stage().contentScale()};
}

} // namespace

struct Pictures::State {
    struct Sheet {
        std::string textureFile;
        std::shared_ptr<Texture> texture;
        Regions regions;
    };

    std::shared_ptr<Texture> texture(const std::string& file) {
        // This refers to the slot in the map, so assigning to it fills the cache. After a failure
        // the slot stays null, and the next request reads the file again.
        std::shared_ptr<Texture>& texture = textures[file];
        if (!texture)
            texture = readTexture(files(), file);
        return texture;
    }

    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::unordered_map<std::string, Sheet> sheets;
};

Pictures::Pictures() : state_(std::make_unique<State>()) {}

Pictures::~Pictures() = default;

void Pictures::addSheet(const std::string& plist, const std::string& textureFile) {
    if (state_->sheets.contains(plist))
        return;
    // Both files are read before either is checked, so that each broken one gets logged. A sheet
    // that fails isn't stored and can be added again later.
    State::Sheet sheet{textureFile, state_->texture(textureFile), readRegions(plist)};
    if (!sheet.texture || sheet.regions.empty())
        return;
    // Frames that don't fit are dropped and the rest stay usable. However many there are, the log
    // gets one line.
    if (std::erase_if(sheet.regions,
                      [&](const auto& frame) { return !liesWithin(frame.second, sheet.texture->size()); }))
        logBrokenAsset(plist, "a frame lies outside the texture");
    state_->sheets.emplace(plist, std::move(sheet));
}

void Pictures::removeSheet(const std::string& plist) {
    // Extracting keeps the sheet alive long enough to use its file name as the key for the
    // texture's cache entry.
    if (const auto sheet = state_->sheets.extract(plist))
        state_->textures.erase(sheet.mapped().textureFile);
}

void Pictures::loadTextureAsync(const std::string& textureFile, std::function<void()> done) {
    // Both closures share this holder: the background one fills it and the second one moves the
    // result into the cache. If the texture is cached already, it starts out filled and nothing is
    // read.
    const auto loaded = std::make_shared<std::shared_ptr<Texture>>(state_->textures[textureFile]);
    tasks().run(
        Tasks::Queue::Texture,
        [loaded, textureFile, &source = files()] {
            if (!*loaded)
                *loaded = readTexture(source, textureFile);
        },
        [this, loaded, textureFile, done = std::move(done)] {
            // The file may have been loaded directly in the meantime. The cached texture then
            // wins, so that pictures made since go on sharing it with later ones.
            if (std::shared_ptr<Texture>& cached = state_->textures[textureFile]; !cached)
                cached = *loaded;
            loaded->reset(); // So that the other thread is never the last to hold a texture.
            if (done)
                done();
        });
}

Picture Pictures::findFrame(const std::string& name) const {
    // The map has no set order, so a name that two loaded sheets share may give the frame of
    // either.
    for (const auto& [plist, sheet] : state_->sheets)
        if (const auto frame = sheet.regions.find(name); frame != sheet.regions.end())
            return pictureOf(name, sheet.texture, frame->second);
    return {};
}

bool isFrameList(const std::string& bytes) {
    return !parseRegions(bytes).empty();
}

std::optional<std::string> frameOutside(const std::string& bytes, Size size) {
    std::optional<std::string> outside;
    for (const auto& [name, region] : parseRegions(bytes))
        if (!liesWithin(region, size) && (!outside || name < *outside))
            outside = name; // the first by name, so that the same file always names the same frame
    return outside;
}

Picture Pictures::loadFile(const std::string& name) {
    const std::shared_ptr<Texture> texture = state_->texture(name);
    return texture ? pictureOf(name, texture, Rect::of(texture->size())) : Picture{};
}

} // namespace engine
