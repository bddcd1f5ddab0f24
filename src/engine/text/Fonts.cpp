/*
 * Opens each font file on first use and hands out the same object from then on. Failed loads are
 * remembered too, as null entries, so a bad file is neither read nor logged again.
 */
#include "engine/text/Fonts.h"

#include "engine/storage/Files.h"
#include "engine/system/Log.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

std::unique_ptr<Typeface> loadTypeface(const std::string& file) {
    std::optional<std::string> bytes = files().read(file);
    std::unique_ptr<Typeface> typeface = bytes ? Typeface::open(std::move(*bytes)) : nullptr;
    // Moving the bytes out leaves the optional engaged, so it still tells a missing file from an
    // unusable one.
    if (!typeface)
        logBrokenAsset(file, bytes ? "not a TrueType font" : "no such file");
    return typeface;
}

template <class T>
using Cache = std::unordered_map<std::string, std::unique_ptr<T>>;

template <class T>
T* cached(Cache<T>& cache, const std::string& file, std::unique_ptr<T> (*load)(const std::string&)) {
    // The map holds its values through pointers, so the addresses handed out survive a rehash.
    const auto [entry, isNew] = cache.try_emplace(file);
    if (isNew)
        entry->second = load(file);
    return entry->second.get();
}

} // namespace

// Members are destroyed in reverse, so the atlas, whose keys hold typeface addresses, goes before
// the typefaces.
struct Fonts::State {
    std::string defaultFile;
    Cache<Typeface> typefaces;
    Cache<BitmapFont> bitmapFonts;
    GlyphAtlas atlas;
};

Fonts::Fonts() : state_(std::make_unique<State>()) {}

Fonts::~Fonts() = default;

void Fonts::setDefault(std::string file) {
    state_->defaultFile = std::move(file);
}

Typeface* Fonts::typeface(const std::string& file) {
    const auto open = [this](const std::string& name) {
        return name.empty() ? nullptr : cached(state_->typefaces, name, loadTypeface);
    };
    Typeface* named = open(file);
    // The default is looked up at each call, so changing it also affects files that failed before.
    return named ? named : open(state_->defaultFile);
}

const BitmapFont* Fonts::bitmapFont(const std::string& file) {
    return cached(state_->bitmapFonts, file, BitmapFont::load);
}

GlyphAtlas& Fonts::atlas() {
    return state_->atlas;
}

void setDefaultFont(std::string file) {
    fonts().setDefault(std::move(file));
}

} // namespace engine
