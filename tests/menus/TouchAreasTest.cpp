#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "harness/Playing.h"
#include "menus/side_menu/MainMenu.h"
#include "menus/side_menu/MenuRow.h"
#include "platform/SDK.h"
#include "scenes/common/CommonScene.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/Fixtures.h"
#include "support/Following.h"
#include "support/Looks.h"

#include <set>
#include <sstream>

using namespace engine;

namespace {

/// What a fingertip needs on the smallest phone.
constexpr float kSmallestSidePixels = 44;

/// A new player's way through the screens of a small phone, who may touch anything at any frame.
class TouchAreasTest : public GameTest {
protected:
    TouchAreasTest() { options().screen = {540, 960}; }

    static CommonScene* screen() { return SDK::common_scene; }

    /// Steps frame by frame, and notes every widget that a touch could reach while its area is too small.
    void watch(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            noteSmallAreas();
            step();
        }
    }

    void noteSmallAreas() {
        const float pixelsPerPoint = options().screen.width / visibleSize().width;
        const Rect screenArea = Rect::of(visibleSize());
        for (const Widget* widget : allBelow<Widget>(scene())) {
            if (!takesTouches(widget))
                continue;
            const Rect area = widget->touchArea();
            const bool inSight = area.right() > screenArea.x && area.x < screenArea.right() &&
                                 area.top() > screenArea.y && area.y < screenArea.top();
            const float side = std::min(area.width, area.height) * pixelsPerPoint;
            if (!inSight || side >= kSmallestSidePixels - 0.5f)
                continue;
            std::ostringstream line;
            line << typeid(*widget).name() << " \"" << widget->shownText() << widget->shownImage() << "\" of "
                 << std::lround(area.width * pixelsPerPoint) << " x " << std::lround(area.height * pixelsPerPoint)
                 << " px";
            small.insert(line.str());
        }
    }

    static bool takesTouches(const Widget* widget) {
        if (!widget->isTouchEnabled() || !widget->isEnabled() || !widget->isShown() || !widget->isOnStage())
            return false;
        for (const Node* above = widget->parent(); above; above = above->parent())
            if (const auto* outer = dynamic_cast<const Widget*>(above); outer && !outer->isEnabled())
                return false;
        return true;
    }

    void tapAndWatch(const Node* node, float seconds = 2) {
        ASSERT_NE(node, nullptr);
        tap(node);
        watch(seconds);
    }

    void backAndWatch(float seconds = 2) {
        back();
        watch(seconds);
    }

    std::set<std::string> small;
};

TEST_F(TouchAreasTest, EveryTouchAreaIsAFingertipWideAtEveryFrame) {
    launch();
    ASSERT_TRUE(runUntil([&] { return following::tutorial(*this) != nullptr; }));
    watch(2);
    // The start screen's tutorial, from the play button to the first level.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(following::followHand(*this));
        watch(2);
    }
    ASSERT_TRUE(playing::screen(*this));
    watch(3);
    backAndWatch();

    tapAndWatch(screen()->topPanel->coinView->plusButton);
    backAndWatch();
    tapAndWatch(screen()->progressState()->helpButton);
    backAndWatch();
    awaitVideoButton();
    tapAndWatch(screen()->progressState()->videoButton);
    backAndWatch();

    tapAndWatch(screen()->menuBtn);
    for (const unsigned row : {1u, 4u, 5u}) {
        ASSERT_TRUE(screen()->mainMenu);
        tapAndWatch(screen()->mainMenu->rows[row]);
        backAndWatch();
    }
    backAndWatch();

    // Back to the list of levels, and from the pack to the list of packs and home.
    backAndWatch(3);
    backAndWatch(3);
    backAndWatch(3);

    // The next day's reward.
    moveClock(26 * 3600);
    launch();
    ASSERT_TRUE(runUntil([&] { return find<DailyRewardDialog>() != nullptr; }));
    watch(3);
    backAndWatch(4);

    EXPECT_THAT(small, testing::IsEmpty());
}

} // namespace
