/*
 * Drives widgets with simulated touches, wheel turns and frames on a stage of 400 by 400 points,
 * then checks what they report, where they lie and what they draw. Touch handlers append one
 * letter for each event to a string, so a whole gesture is compared at once; tests with several
 * gestures often empty the string in between. The scroll and page fixtures build on the same base
 * and add gestures that differ in whether the finger is still moving when it lets go.
 */
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class WidgetTest : public EngineTest {
protected:
    /// A square of 100 points that notes its touches in `heard`, one letter for each phase.
    Layout* pad(Node* parent, std::string& heard, Vec2 corner = {}) {
        Layout* widget = Layout::create({100, 100});
        widget->setPosition(corner);
        widget->setTouchEnabled(true);
        // The number of the phase picks the letter: 0 gives B for a beginning, 1 M for a move, 2 E
        // for an end and 3 C for a cancelled touch. The handler keeps a reference, so `heard` has
        // to live as long as the widget can be touched.
        widget->setTouchHandler([&heard](Widget*, TouchPhase phase) { heard += "BMEC"[static_cast<int>(phase)]; });
        parent->addChild(widget);
        return widget;
    }

    // The picture goes through a real file named after `name`, so two swatches in one test need
    // different names. At 20 by 20 it is smaller than the widgets that show it, which reveals
    // whether it is stretched.
    Picture swatch(const std::string& name, Color color) {
        const std::string path = dataDir() + name + ".png";
        Image{20, 20, std::vector<Color>(400, color)}.savePng(path);
        return imageFile(path);
    }

    // Rows of the image count from the top and points from the bottom: a point at y = 20 is read
    // from row 379.
    Color colorAt(Vec2 point) { return draw().at(static_cast<int>(point.x), 399 - static_cast<int>(point.y)); }

    std::string heard;
};

TEST_F(WidgetTest, AReleaseCountsOnlyOnTheWidget) {
    Layout* widget = pad(scene(), heard);
    down({50, 50});
    move({150, 50});
    // Leaving the widget lifts the press but does not end the touch. Moves outside are still
    // heard, and coming back presses it again.
    EXPECT_FALSE(widget->isPressed());
    move({60, 50});
    EXPECT_TRUE(widget->isPressed());
    up({60, 50});
    EXPECT_EQ(std::exchange(heard, {}), "BMME");

    down({50, 50});
    up({150, 50});
    EXPECT_EQ(std::exchange(heard, {}), "BC");

    // A touch that begins outside is not picked up on the way in.
    drag({150, 50}, {50, 50});
    EXPECT_EQ(heard, "");
}

TEST_F(WidgetTest, ASmallOrShrunkenWidgetIsHitOverItsMinimumSideAroundItsMiddle) {
    Layout* widget = pad(scene(), heard, {150, 150});
    widget->setSize({20, 10});
    // The 60 points reach from 130 to 190 across and from 125 to 185 up, so the first two taps
    // fall just inside and the last two just outside.
    widget->setMinimumTouchSide(60);
    // Its middle is at (160, 155).
    for (const auto& [point, hit] :
         {std::pair{Vec2{131, 155}, true}, {Vec2{189, 184}, true}, {Vec2{160, 124}, false}, {Vec2{192, 155}, false}}) {
        tap(point);
        EXPECT_EQ(std::exchange(heard, {}), hit ? "BE" : "") << point.x << ", " << point.y;
    }

    widget->setSize({100, 100});
    // The scaled side is 100 * 0.2 = 20 points, still below the minimum. The area is 60 points on
    // the stage, not 60 scaled down, and lies around the new middle at (160, 160).
    widget->setScale(0.2f);
    EXPECT_FLOAT_EQ(widget->touchArea().width, 60);
    tap({185, 151});
    EXPECT_EQ(std::exchange(heard, {}), "BE");

    // At a scale of 0 the minimum side no longer applies, so even a tap on the widget's own corner
    // misses.
    widget->setScale(0);
    tap({150, 150});
    EXPECT_EQ(heard, "");
}

TEST_F(WidgetTest, TheFrontWidgetSwallowsUnlessToldNotTo) {
    std::string behind;
    pad(scene(), behind);
    Layout* front = pad(scene(), heard);
    // Being invisible through opacity does not let touches pass, unlike setVisible(false) in the
    // next test.
    front->setOpacity(0);
    tap(front);
    EXPECT_EQ(heard + "/" + behind, "BE/");

    front->setSwallowsTouches(false);
    tap(front);
    EXPECT_EQ(heard + "/" + behind, "BEBE/BE");
}

TEST_F(WidgetTest, WhatStopsATouchAlsoCancelsOneUnderWay) {
    const std::pair<const char*, void (*)(Layout&, Layout&)> cases[] = {
        {"disabled", [](Layout&, Layout& widget) { widget.setEnabled(false); }},
        {"switched off", [](Layout&, Layout& widget) { widget.setTouchEnabled(false); }},
        {"hidden", [](Layout&, Layout& widget) { widget.setVisible(false); }},
        {"scaled to nothing", [](Layout&, Layout& widget) { widget.setScale(0); }},
        {"ancestor disabled", [](Layout& ancestor, Layout&) { ancestor.setEnabled(false); }},
        {"ancestor hidden", [](Layout& ancestor, Layout&) { ancestor.setVisible(false); }},
    };
    for (const auto& [name, stop] : cases) {
        SCOPED_TRACE(name);
        Layout* ancestor = add(Layout::create());
        // A plain node stands between the two, so the state of the ancestor has to reach the
        // widget through a node that is no widget.
        Node* between = Node::create();
        ancestor->addChild(between);
        Layout* widget = pad(between, heard);

        down({50, 50});
        // The touch is under way here, so it must end with C and not E. The taps that follow must
        // add nothing; the one at (0, 0) hits the point to which the widget shrinks at a scale of
        // 0.
        stop(*ancestor, *widget);
        up({50, 50});
        tap({50, 50});
        tap({0, 0});
        EXPECT_EQ(std::exchange(heard, {}), "BC");
        EXPECT_FALSE(widget->isPressed());
        // Otherwise the pad of this case would stay in the scene and share its position with the
        // next one.
        ancestor->removeFromParent();
    }
}

TEST_F(WidgetTest, ATouchWhoseEndWasDroppedLeavesNothingPressed) {
    Layout* widget = pad(scene(), heard);
    down({50, 50});
    input().setEnabled(false);
    // This end never reaches the widget. It hears a C in its place and can be pressed again
    // afterwards.
    up({50, 50});
    input().setEnabled(true);
    step();
    EXPECT_FALSE(widget->isPressed());
    tap(widget);
    EXPECT_EQ(heard, "BCBE");
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    Layout* widget = pad(scene(), heard);
    // Forty characters are more than common strings store within themselves, so the text has
    // memory of its own. It is read after the handler has been replaced, which works only if the
    // running handler is kept alive until it returns. The second handler then removes the widget
    // at the end of the tap.
    widget->setTouchHandler([this, text = std::string(40, 'x')](Widget* sender, TouchPhase) {
        sender->setTouchHandler([](Widget* self, TouchPhase) { self->removeFromParent(); });
        heard = text;
    });
    tap(widget);
    step();
    EXPECT_EQ(heard.size(), 40u);
    EXPECT_TRUE(scene()->children().empty());
}

TEST_F(WidgetTest, AButtonShowsThePictureOfItsStateAndKeepsItsSize) {
    Button* button = add(Button::create(swatch("up", kRed), swatch("down", kGreen), swatch("off", kBlue)));
    button->setSize({100, 100});
    button->setPosition({50, 50});
    // The point lies outside a picture of 20 points in the middle, so it shows the colour only if
    // the picture fills the button.
    EXPECT_EQ(colorAt({90, 90}), kRed);
    down({90, 90});
    EXPECT_EQ(colorAt({90, 90}), kGreen);
    button->setEnabled(false);
    EXPECT_EQ(colorAt({90, 90}), kBlue);
    button->setEnabled(true);
    // The finger is still down, but disabling the button has ended the press, so it returns to its
    // normal picture and not to the pressed one.
    EXPECT_EQ(colorAt({90, 90}), kRed);
}

TEST_F(WidgetTest, ItsOwnLookFadesWithAWidgetButItsChildrenOnlyOnRequest) {
    Layout* layout = add(Layout::create({100, 100}));
    layout->setBackgroundPicture(swatch("picture", kRed));
    layout->setBackgroundColor(kBlue);
    ImageView* icon = ImageView::create(swatch("icon", kGreen));
    icon->setPosition(layout->centre());
    layout->addChild(icon);
    // The picture lies over the background colour, so red is seen and not blue.
    EXPECT_EQ(colorAt({10, 10}), kRed);

    layout->setOpacity(0);
    EXPECT_EQ(colorAt({10, 10}), kBlack);
    // The layout's own look is gone, but its child is still drawn in full until cascading is
    // switched on.
    EXPECT_EQ(colorAt({50, 50}), kGreen);
    layout->setCascadeOpacity(true);
    EXPECT_EQ(colorAt({50, 50}), kBlack);
}

TEST_F(WidgetTest, ALoadingBarFillsFromTheLeft) {
    LoadingBar* bar = add(LoadingBar::create(swatch("bar", kRed)));
    // The percentage is set before the size and must hold for the new one: a quarter of 400 ends
    // at x = 100, between the two points checked.
    bar->setPercent(25);
    bar->setSize({400, 40});
    bar->setPosition({200, 20});
    EXPECT_EQ(colorAt({95, 20}), kRed);
    EXPECT_EQ(colorAt({105, 20}), kBlack);
    bar->setPercent(250);
    EXPECT_EQ(bar->percent(), 100);
}

TEST_F(WidgetTest, RowsAndColumnsFollowTheirChildrenWhateverTheAnchors) {
    Layout* layout = add(Layout::create({300, 200}));
    layout->setArrangement(Layout::Arrangement::Row);
    Node* first = Layout::create({40, 30});
    Node* second = Layout::create({60, 50});
    second->setAnchor(anchor::kCentre);
    layout->addChild(first);
    layout->addChild(second);
    // Children are placed from the top left: x is the 40 of the first child, and y is 200 - 50 =
    // 150. The centred anchor must not shift these bounds.
    EXPECT_EQ(second->bounds(), (Rect{40, 150, 60, 50}));
    layout->setArrangement(Layout::Arrangement::Column);
    // In a column the second child hangs below the first: 200 - 30 - 50 = 120.
    EXPECT_EQ(second->bounds(), (Rect{0, 120, 60, 50}));
    first->removeFromParent();
    layout->setSize({300, 100});
    // Both the removal and the new height have to be followed: 100 - 50 = 50.
    EXPECT_EQ(second->bounds(), (Rect{0, 50, 60, 50}));
}

/// A window of 200 points at (100, 100) onto 1000 points of content.
class ScrollViewTest : public WidgetTest {
protected:
    // `view` is initialised before this body runs, although it is declared further down. The
    // offset can go from 0, at the top, to 1000 - 200 = 800.
    ScrollViewTest() {
        view->setPosition({100, 100});
        view->setContentExtent({200, 1000});
    }

    /// Drags and holds still before letting go.
    void pull(Vec2 from, Vec2 to) {
        down(from);
        move(to);
        // Ten frames without a move let the speed die away, so the content stays where it was
        // pulled. A plain drag() lets go while moving and makes it coast.
        step(10);
        up(to);
    }

    ScrollView* view = add(ScrollView::create({200, 200}, ScrollView::Axis::Vertical));
};

TEST_F(ScrollViewTest, TheContentFollowsADragAndCoastsOnlyAfterAFlick) {
    EXPECT_EQ(view->content()->worldBounds().top(), 300);
    pull({200, 150}, {200, 250});
    run(2);
    EXPECT_EQ(view->content()->worldBounds().top(), 400);

    drag({200, 150}, {200, 250});
    run(3);
    // The two drags alone add up to 200, so the rest comes from coasting. That the view no longer
    // updates shows that it has come to rest.
    EXPECT_GT(view->offset(), 300);
    EXPECT_FALSE(view->isUpdating());

    drag({200, 110}, {200, 390}, 3);
    run(1);
    // Without bouncing, the fast flick stops exactly at the end of the content.
    EXPECT_EQ(view->offset(), 800);
}

TEST_F(ScrollViewTest, ItGivesWayAtItsEndsOnlyWhenItBounces) {
    pull({200, 250}, {200, 150});
    EXPECT_EQ(view->offset(), 0);

    view->setBounces(true);
    pull({200, 250}, {200, 150});
    // Past the end the content follows, but by less than the 100 points of the finger, and springs
    // back once it is released.
    EXPECT_THAT(view->offset(), testing::AllOf(testing::Lt(0), testing::Gt(-100)));
    run(1);
    EXPECT_EQ(view->offset(), 0);

    drag({200, 110}, {200, 390}, 3);
    // The overshoot lasts for a few frames only, so it has to be watched for while time runs.
    EXPECT_TRUE(runUntil([&] { return view->offset() > 800; }, 1));
    run(1);
    EXPECT_EQ(view->offset(), 800);
}

TEST_F(ScrollViewTest, TheWheelScrollsByLinesOfAStageTwentiethWithTheBoundsAndBounceOfADrag) {
    constexpr float kLine = 400.f / 20;
    const Vec2 inside{200, 200};
    wheel(inside, -3);
    EXPECT_NEAR(view->offset(), 3 * kLine, 0.01);
    run(1);
    EXPECT_NEAR(view->offset(), 3 * kLine, 0.01) << "no coasting";
    EXPECT_FALSE(view->isUpdating());
    // The pointer is outside the view here, so this turn is ignored and only the next one counts:
    // 60 - 20 = 40.
    wheel({50, 50}, -1);
    wheel(inside, 1);
    EXPECT_NEAR(view->offset(), 2 * kLine, 0.01);

    wheel(inside, 5);
    EXPECT_NEAR(view->offset(), 0, 0.01);
    view->setBounces(true);
    wheel(inside, 1);
    // Past the end the content gives way by 0.4 of the distance, here 0.4 * 20 = 8 points.
    EXPECT_NEAR(view->offset(), -0.4f * kLine, 0.01);
    run(1);
    EXPECT_NEAR(view->offset(), 0, 0.01);
    // A hundred lines would be 2000 points, but the distance is capped at the 200 of the view,
    // which leaves 0.4 * 200 = 80.
    wheel(inside, 100);
    EXPECT_NEAR(view->offset(), -0.4f * 200, 0.01) << "no further than a drag across the view";
}

TEST_F(ScrollViewTest, ATouchOnAChildIsATapUntilItScrolls) {
    // With the content's top at 300, the pad covers 200 to 300 in height. A drag of 2 points is
    // too short to scroll and stays a touch of the child.
    pad(view->content(), heard, {0, 900});
    drag({150, 220}, {150, 222}, 1);
    EXPECT_EQ(std::exchange(heard, {}), "BME");
    EXPECT_EQ(view->offset(), 0);

    pull({150, 220}, {150, 250});
    // Once scrolling begins the child's touch is cancelled, with no move reported first. The
    // offset still covers the full 30 points, including the part that told a scroll from a tap.
    EXPECT_EQ(std::exchange(heard, {}), "BC");
    EXPECT_EQ(view->offset(), 30);

    step();
    tap({150, 280});
    EXPECT_EQ(heard, "BE");
}

TEST_F(ScrollViewTest, ATapOnCoastingContentOnlyStopsIt) {
    // The pad covers the whole content, so the tap lands on it wherever the coasting has got to.
    pad(view->content(), heard)->setSize({200, 1000});
    drag({200, 150}, {200, 250});
    step(2);
    heard.clear();
    const float caughtAt = view->offset();
    tap({200, 200});
    run(1);
    EXPECT_EQ(view->offset(), caughtAt);
    // The child hears the touch begin, but the catch cancels it, so stopping the content does not
    // also press something.
    EXPECT_EQ(heard, "BC");
}

TEST_F(ScrollViewTest, WhatLiesOutsideIsNeitherDrawnNorTouched) {
    // The pad reaches from 50 to 150 in height, across the window's lower edge at 100, so one
    // point of it is visible and the other is cut off.
    pad(view->content(), heard, {0, 750})->setBackgroundColor(kRed);
    EXPECT_EQ(colorAt({150, 110}), kRed);
    EXPECT_EQ(colorAt({150, 90}), kBlack);
    tap({150, 90});
    EXPECT_EQ(heard, "");
}

class PageViewTest : public WidgetTest {
protected:
    PageViewTest() {
        view->setBounces(true);
        // The handler notes the page on which a turn ends, so the list also shows swipes that end
        // where they began.
        view->setTurnHandler([this] { turns.push_back(view->currentPageIndex()); });
        for (int i = 0; i < 3; ++i)
            view->addPage(Layout::create(view->size()));
    }

    void swipe(float distance, int frames) {
        drag({200, 200}, {200 + distance, 200}, frames);
        // Half a second lets the page settle before the next swipe; a negative distance leads to
        // the next page.
        run(0.5f);
    }

    PageView* view = add(PageView::create({400, 400}));
    std::vector<int> turns;
};

TEST_F(PageViewTest, ALongDragOrAFlickTurnsOnePageAndAnythingElseSnapsBack) {
    constexpr int kSlowly = 120;
    tap({200, 200});
    swipe(150, 5);
    swipe(-50, kSlowly);
    swipe(-150, kSlowly);
    swipe(-50, 3);
    swipe(-190, 3);
    swipe(190, 2);
    // The tap adds nothing and the six swipes one entry each. The first has no page before it, the
    // slow 50 snaps back, the slow 150 and the quick 50 turn, the fifth has no page after it, and
    // the last turns one page despite its speed.
    EXPECT_THAT(turns, ElementsAre(0, 0, 1, 2, 2, 1));
    EXPECT_EQ(view->page(1)->worldBounds(), Rect::of(view->size()));
}

TEST_F(PageViewTest, ATapDoesNotStrandATurningPageAndASecondFlickGoesOn) {
    drag({200, 200}, {150, 200}, 3);
    step();
    // The tap lands while the page is still turning, and the turn must nevertheless finish.
    tap({200, 200});
    run(0.5f);
    EXPECT_THAT(turns, ElementsAre(1));

    swipe(50, 3);
    for (int flick = 0; flick < 2; ++flick) {
        drag({200, 200}, {150, 200}, 3);
        // Four frames are too few for the first turn to finish. The second flick goes on to page 2
        // from there, and a single turn is reported for both.
        step(4);
    }
    run(0.5f);
    EXPECT_THAT(turns, ElementsAre(1, 0, 2));
}

TEST_F(PageViewTest, TheDotsMarkThePageAndSurviveARebuild) {
    view->showDots({.position = {200, 20}, .scale = 2, .spacing = 16, .current = kRed, .other = kBlue});
    swipe(-150, 5);
    EXPECT_THAT((std::array{colorAt({160, 20}), colorAt({200, 20}), colorAt({240, 20})}),
                ElementsAre(kBlue, kRed, kBlue));

    view->removeAllPages();
    // Without pages the index is -1, and the swipe that follows must not report a turn.
    EXPECT_EQ(view->currentPageIndex(), -1);
    swipe(-150, 5);
    view->addPage(Layout::create(view->size()));
    EXPECT_EQ(view->page(0)->worldBounds(), Rect::of(view->size()));
    // The single new page has its dot in the middle, marked as current without a turn.
    EXPECT_EQ(colorAt({200, 20}), kRed);
    EXPECT_THAT(turns, ElementsAre(1));
}

} // namespace
