/*
 * Drives a CustomListView with simulated touches, wheel turns and frames, and checks where its
 * content comes to rest and which rows report a click. The adapter counts the views it makes and
 * binds, and a row remembers the index it was last bound to, so a recycling mistake shows as a
 * wrong count or as a row that doesn't match its tag. Positions are mostly judged through
 * scrolled(), which is 0 at the start of a long list, grows towards its end and turns negative
 * when the content is pulled beyond its start.
 */
#include "menus/levels/CustomListView.h"

#include "engine/scene/Input.h"
#include "menus/levels/ListAdapter.h"
#include "support/Fixtures.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kRowHeight = 50;
constexpr float kSpacing = 2;
constexpr float kListHeight = 300;
constexpr unsigned kLockedRow = 2;

struct Row : ListItem {
    bool init() {
        setSize({400, kRowHeight});
        return true;
    }
    void mouseDown() override { isDown = true; }
    void mouseUp() override { isDown = false; }

    unsigned shows = 0;
    bool isDown = false;
};

struct Rows : ListAdapter {
    // A null view asks for a new row; otherwise an existing one comes back to be filled again. The
    // enabled state has to be set at each binding, or a row that last showed the locked index
    // would stay closed under its new one.
    void getView(unsigned row, ListItem*& view) override {
        ++bound;
        if (!view) {
            view = make<Row>();
            ++made;
        }
        static_cast<Row*>(view)->shows = row;
        view->setEnabled(isEnabled(row));
    }
    unsigned getCount() override { return count; }
    bool isEnabled(unsigned row) override { return row != kLockedRow; }

    unsigned count = 0;
    int made = 0;
    int bound = 0;
};

class CustomListViewTest : public EngineTest {
protected:
    void build(unsigned count, int first = 0) {
        rows.count = count;
        // The second callback refuses touches at a height of 300 and above, which the tests use to
        // press outside the list. The first collects the clicked rows in order.
        list = add(CustomListView::create(
            {400, kListHeight}, [this](int row) { clicks.push_back(row); },
            [](Vec2 touch, CustomListView*) { return touch.y < kListHeight; }));
        list->setSpacing(kSpacing);
        list->setVisibleIndexAtStart(first);
        list->setAdapter(&rows);
    }

    Row* row(unsigned index) const { return static_cast<Row*>(list->getItemAt(index)); }
    // Example: two rows further on, at 52 units a row, the container's top lies at 404, which
    // gives 104.
    float scrolled() const { return list->container->worldBounds().top() - kListHeight; }

    // At rest no row trails its place, the content agrees with the tag, and no row is left looking
    // pressed.
    void expectAtRest() const {
        for (ListItem* item : list->liveItems()) {
            EXPECT_NEAR(item->y(), item->restY, 0.01);
            EXPECT_EQ(static_cast<Row*>(item)->shows, static_cast<unsigned>(item->tag()));
            EXPECT_FALSE(static_cast<Row*>(item)->isDown);
        }
    }

    Rows rows;
    CustomListView* list = nullptr;
    std::vector<int> clicks;
};

TEST_F(CustomListViewTest, StartsAsNearTheAskedRowAsTheContentAllows) {
    build(40, 38);
    // Rows are 52 apart in a height of 300, so up to 7 can be partly visible. Row 38 can't come
    // first, as too few rows follow to fill the list, and the start falls back to 40 - 7 = 33.
    EXPECT_EQ(list->liveCount, 7);
    EXPECT_EQ(list->visibleIndex, 33u);
    EXPECT_EQ(list->container->y(), 0);
    expectAtRest();

    list->scrollToIndex(10);
    ASSERT_TRUE(row(10));
    EXPECT_NEAR(row(10)->worldBounds().top(), kListHeight - kSpacing, 0.01);
}

TEST_F(CustomListViewTest, OnlyAShortTouchOnAnOpenRowIsAClick) {
    build(40, 1);
    const Vec2 point = row(3)->worldBounds().centre();
    // Rows are 50 high, so this drag is 5.5 long and the last one 4.5. The limit between scrolling
    // and clicking lies between the two.
    drag(point, point + Vec2{0, kRowHeight * 0.11f});
    run(2);
    tap(row(kLockedRow));
    tap({200, kListHeight + 5});
    EXPECT_THAT(clicks, IsEmpty());

    drag(point, point + Vec2{0, kRowHeight * 0.09f});
    EXPECT_THAT(clicks, ElementsAre(3));
}

TEST_F(CustomListViewTest, RowsTrailThePressedOneAndCatchUp) {
    build(40, 10);
    const Vec2 point = row(12)->worldBounds().centre();
    down(point);
    move(point + Vec2{0, 20});
    step();
    EXPECT_EQ(row(12)->y(), row(12)->restY);
    // One frame after a move of 20, the next row still lacks 8 of it, and the row after that lacks
    // more.
    EXPECT_NEAR(row(13)->y(), row(13)->restY - 8, 0.01);
    EXPECT_LT(row(14)->y() - row(14)->restY, -8);

    run(1);
    up(point + Vec2{0, 20});
    expectAtRest();
}

TEST_F(CustomListViewTest, AFlingNeverOutrunsRecyclingAndATapThenHitsTheRightRow) {
    build(40);
    drag({200, 10}, {200, 290}, 1);
    for (int frame = 0; frame < 240; ++frame) {
        step();
        // The first row that the offset calls for, such as 10 at 520 units, capped at 33 because 7
        // rows are live. The check allows a difference of one row.
        const float wanted = std::clamp(std::floor(scrolled() / (kRowHeight + kSpacing)), 0.f, 33.f);
        ASSERT_NEAR(list->visibleIndex, wanted, 1) << frame;
    }
    EXPECT_NEAR(list->container->y(), 0, 0.01);
    // The whole list has passed by with seven views made, so the others were reused.
    EXPECT_EQ(rows.made, 7);
    expectAtRest();

    tap(row(37));
    EXPECT_THAT(clicks, ElementsAre(37));
}

TEST_F(CustomListViewTest, AListAtRestBindsNothing) {
    build(40);
    for (int i = 0; i < 10; ++i) {
        drag({200, 100}, {200, 107});
        run(3);
        // The list has had time to settle, and further frames must not call getView again. The
        // repeated drags put it at a different offset before each check.
        const int bound = rows.bound;
        step(5);
        EXPECT_EQ(rows.bound, bound);
    }
}

TEST_F(CustomListViewTest, BeyondAnEndTheDragIsDampedAndTheContentSpringsBackHoweverTheTouchEnds) {
    build(40);
    const std::function<void()> endings[] = {
        [&] {
            up({200, 160});
        },
        [&] { input().touchCancel(); },
        [&] {
            down({200, kListHeight - 1});
        }, // on no row
        [&] {
            down({200, kListHeight + 5});
        }, // refused
    };
    for (const auto& end : endings) {
        down({200, 200});
        step();
        move({200, 160});
        // The touch moved down by 40 at the start of the list, and the content followed by a
        // quarter, 10. One frame after the ending, 3 of those 10 have been taken back.
        EXPECT_NEAR(scrolled(), -10, 0.01);
        end();
        step();
        EXPECT_NEAR(scrolled(), -7, 0.01);
        run(2);
        EXPECT_NEAR(scrolled(), 0, 0.01);
        expectAtRest();
    }
}

TEST_F(CustomListViewTest, TheWheelScrollsARowALineAndIsDampedAndSpringsBackBeyondAnEnd) {
    build(40);
    constexpr float kStep = kRowHeight + kSpacing;
    const Vec2 pointer = row(2)->worldBounds().centre();
    wheel(pointer, -2);
    EXPECT_NEAR(scrolled(), 2 * kStep, 0.01);
    EXPECT_NEAR(row(2)->y(), row(2)->restY, 0.01) << "the row under the pointer leads";
    EXPECT_NEAR(row(3)->y(), row(3)->restY - 2 * kStep, 0.01) << "and the others trail";
    run(1);
    EXPECT_NEAR(scrolled(), 2 * kStep, 0.01) << "no coasting";
    expectAtRest();

    wheel(pointer, 3);
    // Three lines back from 104: two of them bring the list to 0, and the remaining 52 count a
    // quarter, 13.
    EXPECT_NEAR(scrolled(), -kStep / 4, 0.01);
    step();
    EXPECT_LT(scrolled(), 0);
    EXPECT_GT(scrolled(), -kStep / 4);
    run(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    expectAtRest();
    wheel(pointer, 100);
    // However many lines the wheel turns, no more than the list's height of 300 counts, and a
    // quarter of that is 75.
    EXPECT_NEAR(scrolled(), -kListHeight / 4, 0.01) << "no further than a drag across the list";
    run(2);

    wheel({200, kListHeight + 5}, -1);
    run(1);
    EXPECT_NEAR(scrolled(), 0, 0.01) << "refused by the owner";
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CustomListViewTest, ATouchStopsTheCoast) {
    build(100);
    drag({200, 50}, {200, 250});
    step(5);
    down({200, 150});
    const float stoppedAt = scrolled();
    EXPECT_GT(stoppedAt, 200);
    run(1);
    // Compared without a tolerance, since a stopped list must not move at all.
    EXPECT_EQ(scrolled(), stoppedAt);
}

TEST_F(CustomListViewTest, AShortListReturnsToItsPlace) {
    build(3);
    const float rest = list->container->y();
    const Vec2 point = row(1)->worldBounds().centre();
    for (const float distance : {40.f, -40.f}) {
        drag(point, point + Vec2{0, distance});
        // Three rows take about 156 of the 300, so a drag either way goes beyond an end, and 40
        // moves the content by 10. The tolerance leaves room for a first frame of springing back.
        EXPECT_NEAR(list->container->y(), rest + distance / 4, 4);
        run(2);
        EXPECT_NEAR(list->container->y(), rest, 0.01);
    }
}

} // namespace
