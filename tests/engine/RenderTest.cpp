/*
 * Draws small scenes and compares single pixels of the frame with colours worked out by hand. A
 * test builds nodes and adds them to the scene, render() draws them, and pixel(x, y) reads the
 * result, counted from the bottom left; a later change to a node shows after the next render().
 * The fixture's pictures go through a PNG on the disk and the engine's decoder, so they take the
 * way of a loaded image. Colours that blending may round are compared with a small tolerance.
 */
#include "DrawingTest.h"

#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Pictures.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Disk.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Size kScreen{400, 400};

// Allows 2 of 255 in each channel for rounding; the alpha isn't compared.
MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class RenderTest : public DrawingTest {
protected:
    /// A square picture whose pixels count from the top left.
    Picture paint(int side, const std::function<Color(int x, int y)>& colorAt) {
        Image image{side, side, {}};
        // Rows go in from the top, so pixel (x, y) lies at index y * side + x.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.pixels.push_back(colorAt(x, y));
        // Each call writes over the same file. Earlier pictures keep their pixels, because the
        // texture is decoded before paint() returns and the Picture holds that texture.
        const std::string path = dataDir() + "picture.png";
        EXPECT_TRUE(image.savePng(path));
        const auto texture = std::make_shared<Texture>(decodeSurface(readFile(path).value()));
        return {"picture", texture, Rect::of(texture->size()), texture->size()};
    }
    Picture plain(Color color) {
        return paint(100, [=](int, int) { return color; });
    }

    // Serves as a stencil, where what the dot covers counts and its white doesn't show.
    static Shape* dot(Vec2 centre, float radius) {
        Shape* shape = Shape::create();
        shape->addDot(centre, radius, kWhite);
        return shape;
    }
    static Clip* filled(Clip* clip, Color color) {
        // The layer reaches past the stencils used here, so an edge that shows is the clip's and
        // not the layer's.
        clip->addChild(ColorLayer::create(color, kScreen));
        return clip;
    }
};

TEST_F(RenderTest, BlendsTintsAndAdds) {
    add(ColorLayer::create({0, 0, 100}, kScreen));
    // A sprite is placed by its centre and a colour layer by its lower left corner: the four cover
    // x from 0, 100, 200 and 300, side by side and without overlap.
    addAt({50, 50}, Sprite::create(plain(kRed.withAlpha(128))));
    Sprite* tinted = addAt({150, 50}, Sprite::create(plain(kWhite)));
    tinted->setColor(kGreen);
    tinted->setOpacity(64);
    Sprite* light = addAt({250, 50}, Sprite::create(plain({200, 0, 200})));
    light->setBlend(Blend::Additive);
    light->setOpacity(128);
    addAt({300, 0}, ColorLayer::create(kWhite.withAlpha(51), {100, 100}));

    render();
    // Red at alpha 128 gives 128 and leaves 100 * 127/255 = 50 of the blue. White tinted green at
    // opacity 64 gives green 64 and leaves blue 75. The additive sprite takes nothing away: its
    // 200 becomes 100, and blue ends at 100 + 100 = 200. White at alpha 51 is a fifth: 51, with
    // blue 80 + 51 = 131.
    EXPECT_THAT(pixel(50, 50), IsAbout(Color{128, 0, 50}));
    EXPECT_THAT(pixel(150, 50), IsAbout(Color{0, 64, 75}));
    EXPECT_THAT(pixel(250, 50), IsAbout(Color{100, 0, 200}));
    EXPECT_THAT(pixel(350, 50), IsAbout(Color{51, 51, 131}));
}

// The red picture is drawn three times with other things between. Drawing sprites of one texture
// together saves work, but must not carry one across something that overlaps it. The reds cover x
// 0 to 100 and 100 to 200, the green 50 to 150: green wins at 75, the later red at 125, and the
// blue layer hides the red that was added before it.
TEST_F(RenderTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    const Picture red = plain(kRed);
    addAt({300, 300}, Sprite::create(red));
    add(ColorLayer::create(kBlue, kScreen));
    addAt({50, 50}, Sprite::create(red));
    addAt({100, 50}, Sprite::create(plain(kGreen)));
    addAt({150, 50}, Sprite::create(red));

    render();
    EXPECT_EQ(pixel(75, 50), kGreen);
    EXPECT_EQ(pixel(125, 50), kRed);
    EXPECT_EQ(pixel(300, 300), kBlue);
}

TEST_F(RenderTest, AWiderViewShowsTheSurroundAndWhatFillsTheWholeDesignAreaBesideIt) {
    // The design area is the middle half of the view, from pixel 100 to 300.
    stage().setDesignSize({100, 200});
    stage().setSurround(kBlue, 0.5f);
    // One point is two pixels here, so this layer would span pixels 0 to 200. Its part left of
    // pixel 100 is cut off, since it doesn't cover the design area.
    addAt({-50, 0}, ColorLayer::create(kGreen, {100, 100}));
    render();
    const Color darkBlue{0, 0, 128};
    // Half of blue 255 is 128. Pixels 99 and 300 are the first ones outside the design area on
    // either side, and (250, 250) is a point inside it where nothing was drawn.
    EXPECT_THAT((std::array{pixel(99, 50), pixel(100, 50), pixel(250, 250), pixel(300, 50)}),
                ElementsAre(IsAbout(darkBlue), kGreen, kBlack, IsAbout(darkBlue)));

    // A background under the green layer and a dim over it: both reach the edges of the view, shaded there.
    add(ColorLayer::create(kRed, kScreen), -1);
    add(ColorLayer::create(kBlack.withAlpha(128), {100, 200}), 1);
    render();
    // The dim leaves 255 * 127/255 = 127 of the red inside the design area; beside it the
    // surround's shade of 0.5 halves that to 64. The green layer still doesn't show at pixels 0
    // and 99.
    const Color dimmedRed{127, 0, 0};
    EXPECT_THAT((std::array{pixel(0, 50), pixel(99, 50), pixel(300, 50), pixel(399, 399)}),
                testing::Each(IsAbout(Color{64, 0, 0})));
    EXPECT_THAT(pixel(250, 250), IsAbout(dimmedRed));
    EXPECT_THAT(pixel(150, 50), IsAbout(Color{0, 127, 0}));
}

TEST_F(RenderTest, ASmallPictureAveragesItsPixelsWithoutTheColourOfClearOnes) {
    // Two of every eight columns are red and the rest clear. At an eighth of the size one pixel
    // averages eight columns: 255 * 2/8 = 64. Green in the result would mean that clear pixels
    // were averaged in with their hidden colour.
    const Picture stripes = paint(64, [](int x, int) { return x % 8 < 2 ? kRed : kGreen.withAlpha(0); });
    addAt({50, 50}, Sprite::create(stripes))->setScale(0.125f);

    render();
    EXPECT_THAT(pixel(50, 50), IsAbout(Color{64, 0, 0}));
}

TEST_F(RenderTest, SpritesHaveSmoothEdgesButPanelsMeetWithoutASeam) {
    // The left edge falls at 50.5, so pixel 50 is half covered and gets red 128.
    addAt({100.5f, 300}, Sprite::create(plain(kRed)));
    // The two panels meet at 150.5, in the middle of pixel 150. With smooth edges each would cover
    // half of it, and black would show through the remaining quarter; hence the exact comparison
    // with green.
    addAt({100.5f, 100}, Sprite::createSliced(plain(kGreen), {100, 200}));
    addAt({200.5f, 100}, Sprite::createSliced(plain(kGreen), {100, 200}));

    render();
    EXPECT_THAT((std::array{pixel(49, 300), pixel(50, 300), pixel(51, 300)}),
                ElementsAre(kBlack, IsAbout(Color{128, 0, 0}), kRed));
    EXPECT_EQ(pixel(150, 100), kGreen);
}

TEST_F(RenderTest, SlicingKeepsTheCornersOrShrinksThemEvenly) {
    // The red square marks the top left corner, which tells a kept corner from a stretched one and
    // a flipped picture from an upright one.
    const Picture corner = paint(40, [](int x, int y) { return x < 10 && y < 10 ? kRed : kGreen; });
    addAt({200, 300}, Sprite::createSliced(corner, {400, 200}));
    addAt({200, 100}, Sprite::createSliced(corner, {400, 20}));
    addAt({200, 25}, Sprite::createSliced(corner, {400, 50}))->setFlippedY(true);

    render();
    // The panel spans y 200 to 400, and the red keeps its 10 pixels: x 0 to 9, y 390 to 399.
    EXPECT_THAT((std::array{pixel(9, 390), pixel(10, 390), pixel(9, 389), pixel(200, 300), pixel(399, 200)}),
                ElementsAre(kRed, kGreen, kGreen, kGreen, kGreen));
    // At a height of 20 for a picture of 40 the corners shrink to half, in both directions: the
    // red is 5 pixels wide although the panel has width to spare.
    EXPECT_THAT((std::array{pixel(4, 105), pixel(5, 105), pixel(4, 104)}), ElementsAre(kRed, kGreen, kGreen));
    // Flipped, the red corner lies at the bottom of the panel, which spans y 0 to 50.
    EXPECT_THAT((std::array{pixel(9, 9), pixel(9, 45)}), ElementsAre(kRed, kGreen));
}

TEST_F(RenderTest, ClipsNestAndInvert) {
    Clip* box = add(Clip::createRect({0, 0, 400, 200}));
    Clip* disc = Clip::create(dot({200, 200}, 150));
    Clip* hole = filled(Clip::create(dot({200, 200}, 50)), kRed);
    hole->setInverted(true);
    box->addChild(disc);
    disc->addChild(hole);
    disc->addChild(filled(Clip::create(dot({50, 200}, 40)), kGreen));
    addAt({0, 380}, ColorLayer::create(kBlue, {20, 20}));

    render();
    // Pixel (300, 199) passes all three: it is under the box's top at 200, 100 from the disc's
    // centre (less than 150), and outside the hole of 50. One row higher the box cuts it off.
    EXPECT_EQ(pixel(300, 199), kRed);
    EXPECT_EQ(pixel(300, 200), kBlack) << "above the box";
    EXPECT_EQ(pixel(330, 70), kBlack) << "outside the disc";
    EXPECT_EQ(pixel(200, 180), kBlack) << "in the hole";
    // 22 from the green dot's centre and 130 from the disc's, so inside both. At (85, 165) the
    // distance to the green dot is 49, past its 40, and the red below stays. (30, 190) is in the
    // green dot but 170 from the disc's centre.
    EXPECT_EQ(pixel(70, 190), kGreen);
    EXPECT_EQ(pixel(85, 165), kRed) << "where the hole's clip let through, but its sibling doesn't";
    EXPECT_EQ(pixel(30, 190), kBlack);
    // The blue square lies outside the box: it shows because the clips end with their own
    // children.
    EXPECT_EQ(pixel(10, 390), kBlue) << "after the clips";
}

TEST_F(RenderTest, AClipTurnsWithItsNodeAndAnEmptyStencilCoversNothing) {
    Clip* turned = addAt({200, 200}, filled(Clip::createRect({0, 0, 100, 100}), kRed));
    turned->setRotation(45);
    render();
    // Turned by 45 degrees about its lower left corner, the square becomes a diamond from (200,
    // 200) to about (341, 200). Pixel (330, 260) lies in the diamond's bounding box but not in the
    // diamond, so a clip by an upright rectangle would fail here.
    EXPECT_EQ(pixel(270, 200), kRed);
    EXPECT_EQ(pixel(330, 260), kBlack);

    // A stencil that covers nothing hides all the content, and inverted it hides none.
    turned->stencil()->setScale(0);
    render();
    EXPECT_EQ(pixel(270, 200), kBlack);

    turned->setInverted(true);
    render();
    EXPECT_EQ(pixel(270, 200), kRed);
}

TEST_F(RenderTest, TheAlphaThresholdDecidesWhichOfTheStencilCounts) {
    // The left half has alpha 100/255 = 0.39 and the right 150/255 = 0.59, on either side of the
    // threshold of 0.5 set below; before that both count. Inverting then shows the left half and
    // all outside the stencil.
    Sprite* stencil = Sprite::create(paint(100, [](int x, int) { return kWhite.withAlpha(x < 50 ? 100 : 150); }));
    stencil->setPosition({50, 50});
    Clip* clip = add(filled(Clip::create(stencil), kRed));
    const auto shown = [&] {
        render();
        return std::array{pixel(25, 50), pixel(75, 50), pixel(125, 50)};
    };

    EXPECT_THAT(shown(), ElementsAre(kRed, kRed, kBlack));
    clip->setAlphaThreshold(0.5f);
    EXPECT_THAT(shown(), ElementsAre(kBlack, kRed, kBlack));
    clip->setInverted(true);
    EXPECT_THAT(shown(), ElementsAre(kRed, kBlack, kRed));
}

TEST_F(RenderTest, ShapesFadeAndHaveEdgesOfOnePixelAtAnyScale) {
    Shape* shape = add(Shape::create());
    shape->setScale(10);
    shape->setOpacity(200);
    // Scaled by 10, the radius is 50.5 and the right edge falls at 150.5: pixel 149 is full at
    // 200, pixel 150 half covered at 100, and 151 empty.
    shape->addDot({10, 10}, 5.05f, kRed);
    shape->addRing({30, 10}, 5, 1, kGreen);
    // The line is a hundredth of a pixel thick after scaling, yet must show at full strength, as
    // one pixel. It runs at y 300.5, through the middle of row 300.
    shape->addLine({0, 30.05f}, {40, 30.05f}, 0.001f, kBlue);

    render();
    EXPECT_NEAR(pixel(149, 100).r, 200, 20);
    EXPECT_NEAR(pixel(150, 100).r, 100, 20);
    EXPECT_EQ(pixel(151, 100), kBlack);
    EXPECT_THAT(pixel(350, 100), IsAbout(Color{0, 200, 0}));
    EXPECT_EQ(pixel(300, 100), kBlack);
    EXPECT_THAT(pixel(200, 300), IsAbout(Color{0, 0, 200}));
}

TEST_F(RenderTest, ABubbleAndItsPointerFadeAsOneShapeWithoutSeamOrSpur) {
    Shape* shape = add(Shape::create());
    // Half opacity shows up an overlap: where box and pointer were blended one after the other,
    // red would be 192 instead of 128.
    shape->setOpacity(128);
    // Its pointer wants to start left of the box, where the corner is rounded: it moves in, and the corner gives way.
    shape->addBubble({100, 200, 200, 100}, 30, {110, 150}, 40, kRed);
    shape->addBubble({100, 20, 200, 100}, 30, {200, 170}, 40, kGreen);

    render();
    const Color half{128, 0, 0};
    // Down through the box, over the pointer's base and into the pointer, and along the base: the same colour.
    for (const auto& [x, y] : {std::pair{120, 250},
                               {120, 201},
                               {120, 200},
                               {120, 199},
                               {120, 180},
                               {104, 199},
                               {136, 199},
                               {102, 205},
                               {102, 250}})
        EXPECT_THAT(pixel(x, y), IsAbout(half)) << x << ", " << y;
    // Outside the round corners, and beside the pointer where its base ends.
    for (const auto& [x, y] : {std::pair{101, 298}, {298, 298}, {298, 201}, {145, 195}, {99, 195}})
        EXPECT_EQ(pixel(x, y), kBlack) << x << ", " << y;
    // Up to its tip, smoothly.
    EXPECT_THAT(pixel(110, 156), IsAbout(half));
    // The tip is at y 150, so pixel 146 is below it.
    EXPECT_EQ(pixel(110, 146), kBlack);

    // The second bubble points up from its top edge at 120 to a tip at 170. Its pointer is far
    // from the corners, so the top left one stays round.
    EXPECT_THAT(pixel(200, 121), IsAbout(Color{0, 128, 0}));
    EXPECT_THAT(pixel(200, 160), IsAbout(Color{0, 128, 0}));
    EXPECT_EQ(pixel(200, 172), kBlack);
    EXPECT_EQ(pixel(101, 118), kBlack);
}

TEST_F(RenderTest, RadialProgressGrowsClockwiseFromTheTop) {
    addAt({50, 50}, RadialProgress::create(Sprite::create(plain(kRed))))->setPercent(37.5f);

    render();
    // 37.5 percent is 135 degrees from the top. Seen from the centre (50, 50), pixel (98, 10) lies
    // at about 130 degrees and is shown, (90, 2) at about 140 and is not. The edge itself runs
    // through pixel (79, 19).
    EXPECT_THAT((std::array{pixel(52, 98), pixel(98, 98), pixel(98, 10), pixel(90, 2), pixel(48, 98)}),
                ElementsAre(kRed, kRed, kRed, kBlack, kBlack));
    EXPECT_THAT(pixel(79, 19).r, testing::AllOf(testing::Gt(20), testing::Lt(235))) << "the moving edge is smooth";
}

TEST_F(RenderTest, ASnapshotWithAClipCanBeBlurred) {
    Clip* source = filled(Clip::create(dot({200, 100}, 80)), kRed);
    Sprite* snapshot = [&] {
        // The target goes at the end of the lambda while the sprite lives on, so the picture has
        // to keep its texture alive by itself.
        RenderTexture target(kScreen, 0.25f);
        target.draw(*source);
        return addAt(kScreen.centre(), Sprite::create(target.picture()));
    }();
    snapshot->setFlippedY(true);
    render();
    // The snapshot is flipped to stand upright: unflipped, the dot would show at (200, 300). Pixel
    // (270, 170) is inside the dot's bounding square but 99 from its centre, so it proves that the
    // clip worked in the texture too.
    EXPECT_THAT((std::array{pixel(200, 100), pixel(270, 170), pixel(200, 300), pixel(290, 100)}),
                ElementsAre(kRed, kBlack, kBlack, kBlack));

    const std::shared_ptr<Shader> blur = Shader::load("shader/blur.vsh", "shader/blur.fsh");
    ASSERT_TRUE(blur);
    blur->setUniform("uResolution", Vec2{400, 400});
    blur->setUniform("radius", 8);
    blur->setUniform("dirx", 1);
    blur->setUniform("diry", 1);
    snapshot->setShader(blur);
    snapshot->setOpacity(128);
    render();
    EXPECT_THAT(pixel(200, 100), IsAbout(Color{128, 0, 0}));
    // The dot ends at x 280, and this pixel was black before: the red there comes from the blur.
    EXPECT_GT(pixel(290, 100).r, 10);
}

TEST_F(RenderTest, ASheetLoadsInTheBackgroundAndItsPicturesOutliveIt) {
    pictures().loadTextureAsync("main.png", [] { pictures().addSheet("main.plist", "main.png"); });
    // The callback hasn't run yet; it runs during the step below, and only then are the frames
    // known by name.
    EXPECT_FALSE(pictures().findFrame("dot.png"));
    step();
    Picture picture = sheetFrame("dot.png");
    pictures().removeSheet("main.plist");
    EXPECT_FALSE(pictures().findFrame("dot.png"));

    addAt({100, 100}, Sprite::create(picture));
    render();
    EXPECT_EQ(pixel(100, 100), kWhite);

    shutDown();
    // The picture in this test is the last owner, so neither the cache nor the removed scene still
    // holds the texture.
    EXPECT_EQ(picture.texture().use_count(), 1);
}

TEST_F(RenderTest, BrokenAssetsAreNamedAndDrawNothing) {
    add(Sprite::create(sheetFrame("no_frame.png")));
    add(Sprite::createSliced(imageFile("no_file.png"), kScreen));
    add(Sprite::create(imageFile("main.plist")));
    pictures().addSheet("shader/blur.fsh", "icon.png");
    pictures().addSheet("main.plist", "icon.png");
    EXPECT_FALSE(Shader::load("shader/blur.vsh", "no.fsh"));
    EXPECT_FALSE(Shader::load("shader/blur.vsh", "preload.plist"));
    bool done = false;
    // The callback runs although the load fails, so whoever waits for it can go on.
    pictures().loadTextureAsync("no_sheet.png", [&] { done = true; });
    step();
    EXPECT_TRUE(done);

    render();
    EXPECT_EQ(pixel(10, 10), kBlack);
    // The complaints come in the order of the calls above. The fifth, "outside", is for the sheet
    // that was paired with the wrong image.
    EXPECT_THAT(takeBrokenAssets(),
                ElementsAre(HasSubstr("no_frame.png"), HasSubstr("no_file.png"), HasSubstr("main.plist"),
                            HasSubstr("blur.fsh"), HasSubstr("outside"), HasSubstr("no.fsh"),
                            HasSubstr("preload.plist"), HasSubstr("no_sheet.png")));
}

} // namespace
