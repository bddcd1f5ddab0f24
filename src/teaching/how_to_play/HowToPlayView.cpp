/*
 * Wraps the lessons in a sliding panel and ties the animation sheets to its life: init loads them,
 * onRemoved drops them.
 */
#include "teaching/how_to_play/HowToPlayView.h"

#include "core/Language.h"
#include "engine/render/Pictures.h"
#include "teaching/how_to_play/HowToPlayContentBox.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array kSheets{"checkmark_anim_1", "checkmark_anim_2", "cross_anim_1", "cross_anim_2"};

} // namespace

bool HowToPlayView::init(CommonScene* screen, Size size) {
    SlidingPanel::init(screen, size);
    // Loaded before the content, whose pages are built at once. Copying each name into a
    // std::string lets + append the file ending.
    for (const std::string sheet : kSheets)
        pictures().addSheet(sheet + ".plist", sheet + ".png");
    contentBox = HowToPlayContentBox::create(bodySize());
    buildFrame(Language::getLabel(Text::kHowToPlay), contentBox);
    return true;
}

void HowToPlayView::onRemoved() {
    for (const std::string sheet : kSheets)
        pictures().removeSheet(sheet + ".plist");
    SlidingPanel::onRemoved();
}
