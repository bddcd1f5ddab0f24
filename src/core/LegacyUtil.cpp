/*
 * Builds sprites and buttons from picture names, formats clock texts and draws random numbers.
 * Sprites come from CreateSpriteA, which returns null for an unknown picture, so the helpers built
 * on it check before they use the result. Both kinds of button end in makeButton, which puts the
 * text or icon on the button as a tagged child.
 */
#include "core/LegacyUtil.h"

#include "core/Math.h"
#include "core/Typography.h"
#include "engine/render/Pictures.h"
#include "engine/system/Random.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace engine;

namespace {

constexpr float kButtonFontSize = 30;
constexpr float kButtonMargin = 10;

/// `content` shrinks when it leaves less than `slack` of the image's width free.
Button* makeButton(const char* image, Node* content, float slack, std::function<void()> handler) {
    Button* button = Button::create(image ? sheetFrame(image) : Picture{});
    // The handler runs at the end of a press only, and an empty one is skipped, as calling an
    // empty std::function throws.
    button->setTouchHandler([handler = std::move(handler)](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended && handler)
            handler();
    });
    if (!content)
        return button;

    // Without an image the button takes its size from the content. Otherwise, with a slack of 10,
    // a 195 wide label on a 200 wide button shrinks by 200 / 205 to about 190. Icons have no
    // slack, so one of exactly 200 keeps its size.
    if (!image)
        button->setSize(content->size());
    else if (content->width() + slack > button->width())
        content->setScale(button->width() / (content->width() + kButtonMargin));
    content->setPosition(button->centre());
    content->setTag(kButtonContentTag);
    button->addChild(content);
    return button;
}

} // namespace

Sprite* CreateSpriteA(const char* name) {
    Picture picture = pictures().findFrame(name);
    if (!picture)
        picture = imageFile(name);
    return picture ? Sprite::create(picture) : nullptr;
}

Sprite* AddIcon(Node* parent, const char* name, int tag) {
    Sprite* icon = CreateSpriteA(name);
    if (icon) {
        icon->setPosition(parent->bounds().size().centre());
        icon->setTag(tag);
        parent->addChild(icon);
    }
    return icon;
}

Sprite* Create9Box(const char* name, int width, int height) {
    Sprite* box = CreateSpriteA(name);
    if (box) {
        box->setSliced(true);
        box->setSize({static_cast<float>(width), static_cast<float>(height)});
    }
    return box;
}

Button* CreateButton(const char* image, const char* text, const char* font, Color color,
                     std::function<void()> handler) {
    Label* label = text ? makeLabel(text, {font, kButtonFontSize}, color) : nullptr;
    if (label)
        label->setAlignment(HAlign::Centre);
    return makeButton(image, label, kButtonMargin, std::move(handler));
}

Button* CreateIconButton(const char* image, const char* icon, std::function<void()> handler) {
    return makeButton(image, icon ? CreateSpriteA(icon) : nullptr, 0, std::move(handler));
}

std::string time2str(long seconds) {
    // Minutes may thus pass 59: 3659 seconds give "60:59", and 3660 give "01:01:00".
    constexpr long kHoursShownFrom = 61L * 60;
    std::array<char, 64> text{};
    if (seconds < kHoursShownFrom)
        std::snprintf(text.data(), text.size(), "%02ld:%02ld", seconds / 60, seconds % 60);
    else
        std::snprintf(text.data(), text.size(), "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text.data();
}

char* GetClockStr(char* buffer, float milliseconds) {
    constexpr std::size_t kBufferSize = 32;
    // The cast drops fractions of a millisecond. 61500 splits into 61 and 500 and gives
    // "01:01.500", while 61000 gives "01:01".
    const auto [seconds, rest] = std::ldiv(static_cast<long>(milliseconds), 1000);
    if (rest == 0)
        std::snprintf(buffer, kBufferSize, "%s", time2str(seconds).c_str());
    else
        std::snprintf(buffer, kBufferSize, "%s.%03ld", time2str(seconds).c_str(), rest);
    return buffer;
}

char* int2str(int value, const char* format) {
    static std::array<char, 1024> buffer;
    std::snprintf(buffer.data(), buffer.size(), format ? format : "%d", value);
    return buffer.data();
}

int RandomNum() {
    // The remainder is at most one below the largest int, so it fits the cast.
    return static_cast<int>(randomBits() % std::numeric_limits<int>::max());
}

float RandomFloat(float low, float high) {
    // Dividing by RAND_MAX itself lets the fraction reach 1, and so the result reach `high`.
    return norra::Math::lerp(low, high, static_cast<float>(std::rand() / double{RAND_MAX}));
}

int RandomInt(int low, int high) {
    // The difference of two ints may overflow an int, hence 64 bits. The bounds may come in either
    // order: 5 and 2 give 4 values, counted up from 2.
    const std::int64_t values = std::abs(std::int64_t{high} - low) + 1;
    return static_cast<int>(std::min(low, high) + std::rand() % values);
}
