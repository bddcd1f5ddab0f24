/*
 * Tries the helpers that build, move and decorate nodes on a real scene, by reading geometry,
 * drawing frames and sending touches. The fixture launches on a small screen, and add() puts a
 * node into the running scene, which it needs before it can be drawn or tapped. Positions are in
 * design units, whereas drawn frames are read in screen pixels. Pictures that could not be found
 * collect in a list that takeBrokenAssets() empties.
 */
#include "core/AnimationManager.h"
#include "core/LegacyUtil.h"
#include "core/Typography.h"
#include "core/UIHelper.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Stage.h"
#include "scenes/dialogs/DialogCloseButton.h"
#include "support/Fixtures.h"

using namespace engine;
using namespace testing;

namespace {

class NodeHelpersTest : public GameTest {
protected:
    NodeHelpersTest() {
        // A screen of 180 by 320 shows 900 by 1600 design units, so one pixel is five units. The
        // sizes and pixel positions in the tests below rest on this, and it has to be set before
        // the launch.
        options().screen = {180, 320};
        launchBlank();
    }

    template <class T>
    T* add(T* node, Vec2 position = {}) {
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }
};

TEST_F(NodeHelpersTest, ANodeKeepsItsPlaceOnScreen) {
    Node* from = add(Node::create(), {100, 200});
    Node* to = add(Node::create(), {40, 10});
    to->setScale(2);
    Node* node = ColorLayer::create(kBlack, {80, 40});
    node->setScaleX(0.5f);
    from->addChild(node, 3);

    // The layer covers x 100 to 140 (80 at half scale) and y 200 to 240. With its anchor moved to
    // the top right, its position must become (140, 240) for the bounds to stay.
    const Rect before = node->worldBounds();
    UIHelper::changeAnchorPoint(node, anchor::kTopRight);
    EXPECT_EQ(node->worldBounds(), before);

    // The new parent lies at (40, 10) with scale 2, so the local position has to become (50, 115):
    // 40 + 2 * 50 = 140 and 10 + 2 * 115 = 240.
    UIHelper::changeParent(node, to);
    EXPECT_EQ(node->parent(), to);
    EXPECT_EQ(node->worldPosition(), (Vec2{140, 240}));
    EXPECT_EQ(node->zOrder(), 3);
}

TEST_F(NodeHelpersTest, TheBackdropIsAnUprightBlurredStillUnderAVeil) {
    Node* lowerHalf = add(ColorLayer::create(kBlack, {900, 800}));
    add(ColorLayer::create(kWhite, {900, 800}), {0, 800});
    scene()->addChild(UIHelper::createBlur(scene()));
    // The layer changes after the backdrop was made. A backdrop that drew the scene live would now
    // be bright at the bottom too.
    lowerHalf->setColor(kWhite);

    const Image frame = draw();
    // Image rows count from the top, so row 20 lies in the white upper half and row 300 in the
    // black lower one, which the veil lifts to about 50. Row 160 is the border, where blurring has
    // to leave a tone in between.
    EXPECT_EQ(frame.at(90, 20).r, 255);
    EXPECT_NEAR(frame.at(90, 300).r, 50, 2);
    EXPECT_THAT(frame.at(90, 160).r, AllOf(Gt(70), Lt(200)));
}

TEST_F(NodeHelpersTest, TheBackdropSwallowsTouchesUntilItHasFaded) {
    int presses = 0;
    Button* button = add(CreateIconButton("btn_oval.png", nullptr, [&] { ++presses; }), {400, 400});
    SpriteBlur* blur = UIHelper::createBlur(scene());
    scene()->addChild(blur);
    tap(button);
    EXPECT_EQ(presses, 0);

    blur->dispose();
    // The backdrop removes itself when its fade ends, so time has to pass before the button can be
    // reached.
    run(0.25f);
    EXPECT_EQ(scene()->childNamed(UIHelper::kBlurName), nullptr);
    tap(button);
    EXPECT_EQ(presses, 1);
}

TEST_F(NodeHelpersTest, TheCloseButtonDarkensWhileItIsHeld) {
    DialogCloseButton* button = add(DialogCloseButton::create(), {400, 400});
    bool closed = false;
    // The handler runs for each phase and overwrites `closed`, so the last phase decides. A
    // release away from the button must give false.
    button->setTouchHandler([&](Widget*, TouchPhase phase) { closed = button->showPress(phase); });
    down({390, 390});
    move({391, 391});
    EXPECT_EQ(button->color(), DialogCloseButton::pressedColor);
    up({600, 600});
    EXPECT_EQ(button->color(), DialogCloseButton::normalColor);
    EXPECT_FALSE(closed);
    tap(button);
    EXPECT_TRUE(closed);
}

TEST_F(NodeHelpersTest, MeasuresTheScreen) {
    EXPECT_TRUE(UIHelper::isScreen4over3(kTablet));
    EXPECT_FALSE(UIHelper::isScreen4over3(kPhone));
    EXPECT_NEAR(UIHelper::getCutoutHeight(), 0, 0.01);
    options().cutout = 10;
    launchBlank();
    // Ten pixels of cutout at five units a pixel make 50.
    EXPECT_NEAR(UIHelper::getCutoutHeight(), 50, 0.01);
}

TEST_F(NodeHelpersTest, AnAnimationSkipsMissingFrames) {
    pictures().addSheet("settings.plist", "settings.png");
    std::vector<Picture> frames;
    AnimationManager::getAnim("ic_close%04d.png", 25, frames);
    // Of the 25 frames asked for, the five without a picture are left out, with no gap in the
    // list.
    ASSERT_THAT(frames, SizeIs(20));
    EXPECT_EQ(frames.front().name(), "ic_close0001.png");
}

TEST_F(NodeHelpersTest, ASpriteComesFromASheetOrElseFromAFile) {
    Sprite* box = Create9Box("letter_tile.png", 300, 100);
    EXPECT_EQ(box->size(), (Size{300, 100}));
    // An icon is centred on its parent: half of 300 by 100 is (150, 50).
    EXPECT_EQ(AddIcon(box, "logo_en.png", 7)->position(), (Vec2{150, 50}));
    EXPECT_THAT(takeBrokenAssets(), IsEmpty());

    EXPECT_EQ(AddIcon(box, "nothing.png", 8), nullptr);
    EXPECT_THAT(takeBrokenAssets(), SizeIs(1));
}

TEST_F(NodeHelpersTest, AButtonsTextFitsItsImageOrSetsItsSize) {
    const char* text = "A text that is far wider than a tile";
    Button* tile = CreateButton("letter_tile.png", text, kBoldFontFile, kBlack, {});
    // The text is shrunk to end up less than 10 units narrower than the tile, so a text scaled far
    // too small fails as well.
    EXPECT_THAT(tile->childTagged(kButtonContentTag)->scaledSize().width,
                AllOf(Lt(tile->width()), Gt(tile->width() - 10)));

    bool pressed = false;
    Button* bare = add(CreateButton(nullptr, text, kBoldFontFile, kBlack, [&] { pressed = true; }), {450, 400});
    EXPECT_EQ(bare->size(), bare->childTagged(kButtonContentTag)->size());
    tap(bare);
    EXPECT_TRUE(pressed);
}

} // namespace
