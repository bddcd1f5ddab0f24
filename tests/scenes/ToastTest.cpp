/*
 * Shows toasts on a bare screen and steps through their life: the drop-in with input off, the
 * text, the leaving and the clearing away of the blurred backdrop. Toasts come either straight
 * from showToast(), which replaces one that is up, or from the queue in Notices, which waits until
 * the screen is free. Sheet stands in for another overlay, so that the tests can see whether the
 * back stack and the backdrops of the two are kept apart. Many checks count single frames, so a
 * change to the timing of the animation will show up here.
 */
#include "scenes/dialogs/Toast.h"

#include "BareScreen.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/SoundManager.h"
#include "core/StringUtil.h"
#include "core/Text.h"
#include "engine/scene/Input.h"

using namespace engine;
using namespace testing;

namespace {

class ToastTest : public BareScreenTest {};

/// An overlay that leaves at once.
class Sheet : public Overlay<Layout> {
public:
    // Registers for the back key, then puts the backdrop at 100 and itself just above it at 101.
    bool init(CommonScene* screen) {
        notifyNavigationController(screen);
        showBackdrop(screen, 100);
        screen->addChild(this, 101);
        return true;
    }
    // Has no animation, so one call of back() is enough and a test needn't run on before it checks
    // that the sheet is gone.
    void navigateBack() override { removeFromParent(); }
};

TEST_F(ToastTest, DropsInStepByStepAndLeavesAtATouch) {
    options().cutout = 90;
    openScreen();
    // Off beforehand, so that input found on further down must have been given back by the toast.
    input().setEnabled(false);
    screen->showToast("Hello");
    EXPECT_FALSE(screen->dynamicBackground->isUpdating());

    ASSERT_TRUE(runUntil([&] { return findImage("toast_14.png"); }));
    EXPECT_THAT(takeSounds(), IsEmpty());
    step();
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kAlert));
    step(10);
    EXPECT_FALSE(findText("Hello") || input().isEnabled());
    // The twelfth step since picture 14, which brings the animation to picture 26. The text and
    // the input come in this same frame, and not one earlier.
    step();
    EXPECT_TRUE(findText("Hello") && input().isEnabled());
    EXPECT_NEAR(findImage("toast_26.png")->y(), 0.935416 * screen->height() - 75, 0.1);

    // The button lies beneath the toast, so the tap must close the toast and go no further. A
    // click sound would give away that it did.
    tap(screen->topPanel->coinView->plusButton);
    run(1);
    EXPECT_FALSE(find<Toast>() || find<SpriteBlur>());
    EXPECT_THAT(screen->backStack, IsEmpty());
    EXPECT_THAT(takeSounds(), IsEmpty()) << "the touch reached the button below";
    EXPECT_TRUE(screen->dynamicBackground->isUpdating());
}

TEST_F(ToastTest, ClosingEndsTheDropInAndGivesInputBack) {
    // Closes the toast right at the start and at two later points of the drop-in. Input has to be
    // back at once in each case, without waiting for the toast to leave.
    for (const int steps : {0, 10, 23}) {
        SCOPED_TRACE(steps);
        input().setEnabled(false);
        screen->showToast("Hello");
        step(steps);
        takeSounds();
        find<Toast>()->hide();
        EXPECT_TRUE(input().isEnabled());

        step(30);
        // The leaving is over within 37 frames of hide(). If this call started it again at frame
        // 30, the toast would still be there after the 7 that remain.
        back(); // a second request doesn't start the leaving again
        EXPECT_FALSE(findText("Hello"));
        step(7);
        EXPECT_FALSE(find<Toast>());
        EXPECT_THAT(takeSounds(), IsEmpty());
    }
}

TEST_F(ToastTest, ANewOneReplacesTheOldAndLeavesTheOverlayBelowAlone) {
    Sheet* sheet = make<Sheet>(screen);
    // Taken while the sheet's backdrop is the only one. Later there are two, and the weak pointer
    // tells which of them is left, or that it is gone.
    const Weak<SpriteBlur> sheetBackdrop = find<SpriteBlur>();
    screen->showToast("First");
    run(1);
    screen->showToast("Second");
    run(1);
    EXPECT_FALSE(findText("First"));
    EXPECT_THAT(screen->backStack, ElementsAre(sheet, find<Toast>()));
    EXPECT_THAT(findAll<SpriteBlur>(), SizeIs(2));

    back();
    run(1);
    EXPECT_THAT(findAll<SpriteBlur>(), ElementsAre(sheetBackdrop.get()));
    back();
    EXPECT_FALSE(find<Sheet>());
    EXPECT_THAT(screen->backStack, IsEmpty());
}

TEST_F(ToastTest, AnOverlayThatLeavesFromBelowTakesOnlyWhatIsItsOwn) {
    Sheet* sheet = make<Sheet>(screen);
    const Weak<SpriteBlur> sheetBackdrop = find<SpriteBlur>();
    screen->showToast("Hello");
    // The sheet goes while the toast above it is still up, so it isn't the top of the back stack.
    // It must take out its own entry and its own backdrop, and not simply the topmost ones.
    sheet->navigateBack();
    run(1);
    EXPECT_THAT(screen->backStack, ElementsAre(find<Toast>()));
    EXPECT_FALSE(sheetBackdrop);
    EXPECT_TRUE(find<SpriteBlur>());
}

TEST_F(ToastTest, ANoticeTakenBackBeforeItsTextShowsGoesAtOnceAndOneThatShowsLeavesAsAtATouch) {
    const std::string text = Language::getLabel(Text::kNotReadInUse);
    // All three moments lie before the text, where the toast would be an empty banner, so it has
    // to vanish within 0.15 seconds.
    for (const int steps : {0, 12, 22}) { // its text comes some 32 frames after the toast
        SCOPED_TRACE(steps);
        Notices::post(Text::kNotReadInUse);
        ASSERT_TRUE(runUntil([&] { return find<Toast>(); }));
        step(steps);
        Notices::withdraw(Text::kNotReadInUse);
        EXPECT_TRUE(runUntil([&] { return !find<Toast>() && !find<SpriteBlur>(); }, 0.15f))
            << "no empty banner over a blurred screen";
        // Time enough for the text to have appeared if the drop-in had gone on after the
        // withdrawal.
        run(1);
        EXPECT_FALSE(find<Toast>() || findText(text));
        EXPECT_TRUE(input().isEnabled());
    }

    Notices::post(Text::kNotReadInUse);
    ASSERT_TRUE(runUntil([&] { return findText(text); }));
    Notices::withdraw(Text::kNotReadInUse);
    // The same 0.15 seconds in which a toast without text is gone. One that can already be read
    // takes longer, as it leaves with its animation.
    run(0.15f);
    EXPECT_TRUE(find<Toast>()) << "leaving";
    EXPECT_TRUE(runUntil([&] { return !find<Toast>() && !find<SpriteBlur>(); }, 1));
}

TEST_F(ToastTest, NoticesFromBelowTheScreensShowOneAtATimeAndOnce) {
    Notices::post(Text::kPackFinished, {"Fruit"});
    Notices::post(Text::kStoreUnavailable);
    Notices::post(Text::kPackFinished, {"Fruit"}); // still waiting, so not again
    const std::string first = StringUtil::fillPlaceholder(Language::getLabel(Text::kPackFinished), "Fruit");
    const std::string second = Language::getLabel(Text::kStoreUnavailable);

    ASSERT_TRUE(runUntil([&] { return findText(first); }));
    run(2);
    EXPECT_FALSE(findText(second)) << "a toast that is up is not replaced by a notice";
    back();
    ASSERT_TRUE(runUntil([&] { return findText(second); }));
    back();
    // Were the repeated notice still queued, it would show up in these two seconds.
    run(2);
    EXPECT_FALSE(find<Toast>());
    EXPECT_TRUE(Notices::empty());
}

} // namespace
