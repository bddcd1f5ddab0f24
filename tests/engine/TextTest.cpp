/*
 * Checks text from decoding to pixels: UTF-8, line breaking, fitting, alignment, rich text, bitmap
 * fonts and broken assets. Layout is compared with the widths of freshly made labels, so few
 * expectations depend on the font's own measures. Drawing is checked by rendering a frame and
 * taking the box around the lit pixels of one colour channel. Because that box covers the whole
 * frame, a test that goes through several labels removes one before it draws the next.
 */
#include "DrawingTest.h"

#include "engine/render/PixelBox.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <ranges>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const Font kFont{"fonts/Montserrat-Bold.ttf", 40};
constexpr Vec2 kMiddle{200, 200};

class TextTest : public DrawingTest {
protected:
    // The label is measured without being added to a scene. It has no box, so its width is that of
    // the unwrapped text, kerning included.
    static float widthOf(const std::string& text) { return Label::create(text, kFont)->width(); }

    /// Draws, and gives the box around the pixels that are lit in a channel.
    Rect ink(std::uint8_t Color::*channel = &Color::r) {
        // Each call renders again, so changes made to a label since the last call are seen. Values
        // up to 100 are left out, which keeps faint edge pixels from widening the box.
        render();
        PixelBox box;
        // A pixel counts as a box of one by one, so a single lit pixel gives a width of 1, not 0.
        // Here y grows upwards, which makes `bottom` the lowest lit row.
        for (int y = 0; y < frame().height; ++y)
            for (int x = 0; x < frame().width; ++x)
                if (pixel(x, y).*channel > 100)
                    box = box.joined({x, y, x + 1, y + 1});
        return {static_cast<float>(box.left), static_cast<float>(box.bottom), static_cast<float>(box.width()),
                static_cast<float>(box.height())};
    }
};

TEST(Utf8, MalformedSequencesBecomeReplacementMarks) {
    EXPECT_EQ(decodeUtf8("aЖ€😀"), U"aЖ€😀");
    // In order: a lone continuation byte, a byte that UTF-8 never uses, sequences cut short after
    // one and two bytes, an overlong form, a surrogate and a value above U+10FFFF. Each becomes a
    // single mark, however many bytes it has, and the "z" behind it must survive.
    for (const std::string bad : {"\x80", "\xff", "\xd0", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_EQ(decodeUtf8("a" + bad + "z" + bad), U"a\uFFFDz\uFFFD");
}

TEST_F(TextTest, ALabelIsAsLargeAsItsKernedText) {
    Label* label = Label::create("", kFont);
    // An empty label still has the height of one line.
    EXPECT_EQ(label->size(), (Size{0, label->lineHeight()}));
    label->setText("A\nAV");
    EXPECT_EQ(label->size(), (Size{widthOf("AV"), 2 * label->lineHeight()}));
    // Kerning must draw these pairs together by more than one point, in Cyrillic as in Latin; "HH"
    // below is a pair without any.
    for (const auto& [left, right] : {std::pair<std::string, std::string>{"A", "V"}, {"T", "o"}, {"Г", "А"}})
        EXPECT_LT(widthOf(left + right), widthOf(left) + widthOf(right) - 1) << left << right;
    EXPECT_FLOAT_EQ(widthOf("HH"), 2 * widthOf("H"));
}

TEST_F(TextTest, LinesBreakBetweenWordsWhereTheyCan) {
    struct Case {
        std::string text, widestLine;
        int lines;
    };
    // Trailing spaces take no room, a no-break space holds its neighbours together, and a line may
    // end after a hyphen. A word wider than the box is broken: "ooooo" gives "oo", "oo", "o". In a
    // box narrower than one letter, a line still takes one, so "WW" ends after two lines.
    for (const auto& [text, widestLine, lines] : {Case{"one one one", "one one", 2},
                                                  {"one one   ", "one one", 1},
                                                  {"o one\u00A0! one", "o one", 3},
                                                  {"o one-one o", "o one-", 2},
                                                  {"ooooo", "oo", 3},
                                                  {"WW", "i", 2}}) {
        Label* label = Label::create(text, kFont);
        // A height of 0 leaves the height to the text, which is why it can be compared with the
        // number of lines.
        label->setBox({widthOf(widestLine), 0});
        EXPECT_EQ(label->lineCount(), lines) << text;
        EXPECT_FLOAT_EQ(label->height(), lines * label->lineHeight()) << text;
        label->setWrapping(false);
        EXPECT_EQ(label->lineCount(), 1) << text;
    }
}

TEST_F(TextTest, BalancedLinesKeepTheirNumberAndLeaveNoWordAlone) {
    struct Case {
        std::string text, box;
        std::vector<std::string> lines;
    };
    const Font kSmallFont{kFont.file, 20}; // so that the widest fits the frame
    // Hides the fixture's function of the same name, which measures at size 40 and would make the
    // boxes twice too wide.
    const auto widthOf = [&kSmallFont](const std::string& text) { return Label::create(text, kSmallFont)->width(); };
    // Filling the first line greedily would leave "opened." alone on the second. Balancing moves
    // the break but keeps the count, as the five and two words of the second case become three and
    // four.
    for (const auto& [text, box, lines] :
         {Case{"The page could not be opened.", "The page could not be", {"The page could", "not be opened."}},
          {"one two three four five six seven", "one two three four five", {"one two three", "four five six seven"}},
          {"one\ntwo three four", "two three", {"one", "two three", "four"}},
          {"Wonderful", "Wonder", {"Wonder", "ful"}}}) { // a word that is broken stays as it was
        Label* label = addAt(kMiddle, Label::create(text, kSmallFont));
        label->setAlignment(HAlign::Left);
        label->setBox({widthOf(box), 0});
        label->setBalanced(true);
        EXPECT_EQ(label->lineCount(), static_cast<int>(lines.size())) << text;
        // The break itself cannot be read from the label, so it is inferred from the ink, which is
        // as wide as the widest line. The tolerance allows for the blank margins of the outer
        // letters.
        const float widest = std::ranges::max(lines | std::views::transform(widthOf));
        EXPECT_NEAR(ink().width, widest, 2) << text;
        label->removeFromParent();
    }
}

TEST_F(TextTest, ShrinkingFitsTheBoxWithoutBreakingAWord) {
    Label* label = addAt(kMiddle, Label::create("Wonderful", kFont));
    label->setShrinkToFit(true);
    label->setBox({label->width(), 0});
    EXPECT_EQ(label->fittedFontSize(), 40);

    // The height has room for several lines, yet a single word must shrink to half its size, 20,
    // and not be broken.
    label->setBox({widthOf("Wonderful") / 2, 300});
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_NEAR(label->fittedFontSize(), 20, 0.2);

    // A box without a height is one line, which two lines at half the size would fill as well.
    label->setText("Wonderful day");
    label->setBox({widthOf("Wonderful day") / 3, 0});
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_NEAR(label->fittedFontSize(), 40.f / 3, 0.2);

    label->setText("Swipe the letters to make the hidden words");
    label->setBox({200, 60});
    EXPECT_GT(label->lineCount(), 1);
    // The opposite corners of the ink lie within the label, so the shrunken lines fit in both
    // directions.
    const Rect box = ink();
    EXPECT_TRUE(label->bounds().contains({box.x, box.y}) && label->bounds().contains({box.right(), box.top()}));
}

TEST_F(TextTest, TextIsAlignedInItsBox) {
    Label* label = addAt(kMiddle, Label::create("H", kFont));
    // Centred on (200, 200), the box runs from 50 to 350 on both axes. The expected centres lie
    // half a letter's width and half a line's height inside those edges.
    label->setBox({300, 300});
    const Vec2 inset = {widthOf("H") / 2, label->lineHeight() / 2};
    for (const auto& [horizontal, vertical, centre] :
         {std::tuple{HAlign::Left, VAlign::Top, Vec2{50 + inset.x, 350 - inset.y}},
          {HAlign::Centre, VAlign::Centre, kMiddle},
          {HAlign::Right, VAlign::Bottom, {350 - inset.x, 50 + inset.y}}}) {
        label->setAlignment(horizontal, vertical);
        EXPECT_LT((ink().centre() - centre).length(), 1);
    }
}

TEST_F(TextTest, TextAtRestIsSharpAtAnyScaleAndMovingTextGlides) {
    Label* label = addAt({200, 200.3f}, Label::create("L", {kFont.file, 10}));
    label->setScale(20);
    // The label stands at a fraction of a pixel, but at rest its foot must fill one row and leave
    // the row beneath untouched.
    const Rect box = ink();
    const auto underFoot = [&] { return pixel(200, static_cast<int>(box.y) - 1).r; };
    EXPECT_EQ(pixel(200, static_cast<int>(box.y)), kWhite);
    EXPECT_EQ(underFoot(), 0);

    step();
    // This is half a pixel lower. While the label moves, its foot may partly cover the row
    // beneath, and after 30 steps at rest the edge is sharp again.
    label->setY(199.8f);
    render();
    EXPECT_GT(underFoot(), 20);

    step(30);
    render();
    EXPECT_EQ(underFoot(), 0);
}

TEST_F(TextTest, TextSurvivesAFullAtlasInTheMiddleOfAFrame) {
    addAt({200, 360}, Label::create("first", kFont));
    render();
    const Image before = frame();

    // Eighty sizes need eighty different glyphs, which crowd the atlas after "first" has been put
    // in it. They are black on black, so a changed pixel means that "first" was damaged. The
    // second pass checks the frame that follows as well.
    for (int size = 400; size < 480; ++size)
        addAt({200, 50}, Label::create("W", {kFont.file, static_cast<float>(size)}))->setTextColor(kBlack);
    for (int again = 0; again < 2; ++again) {
        render();
        EXPECT_TRUE(frame().pixels == before.pixels);
    }
}

TEST_F(TextTest, RichTextFlowsItsRunsInTheirColoursAndAShadowLiesBehind) {
    RichText* text = addAt(kMiddle, RichText::create());
    text->append({"HH", kFont, {0, 255, 0}});
    // Inserted at 0, the red run comes before the green one although it was added later.
    text->insert(0, {"HH ", kFont, {255, 0, 0}});
    EXPECT_FLOAT_EQ(text->width(), widthOf("HH HH"));
    EXPECT_LT(ink(&Color::r).right(), ink(&Color::g).x);
    // The two runs no longer fit side by side, so the green one moves to the line below.
    text->setBox({100, 200});
    EXPECT_GT(ink(&Color::r).y, ink(&Color::g).top());
    text->removeRun(0);
    EXPECT_EQ(text->shownText(), "HH");
    text->removeFromParent();

    Label* label = addAt(kMiddle, Label::create("H", kFont));
    label->setTextColor({255, 0, 0});
    label->setShadow({0, 0, 255}, {3, -3});
    // With red text and a blue shadow, each can be measured in its own channel. The offset of -3
    // puts the shadow lower, and the text itself must not move to make room for it.
    EXPECT_EQ(ink(&Color::b).y, ink(&Color::r).y - 3);
    EXPECT_NEAR(ink(&Color::r).centre().y, 200, 1);
}

TEST_F(TextTest, ABitmapLabelCentresACapital) {
    addAt(kMiddle, BitmapLabel::create("Ж", "ubuntu_medium_12.fnt"));
    const Rect box = ink();
    EXPECT_LT((box.centre() - kMiddle).length(), 1.5);
    EXPECT_NEAR(box.height, 45, 2);
}

TEST_F(TextTest, BadTextShowsADiamondWithAQuestionMarkInBothKindsOfLabel) {
    constexpr int kEm = 64;
    for (Node* label : std::initializer_list<Node*>{Label::create("\xff", {kFont.file, kEm}),
                                                    BitmapLabel::create("\xff", "ubuntu_medium_12.fnt")}) {
        addAt(kMiddle, label);
        EXPECT_NEAR(ink().width, kEm, 2);
        EXPECT_NEAR(ink().height, kEm, 2);
        // The diamond reaches 32 from the middle, measured as the sum of both distances: 20 + 0
        // lies inside and 24 + 24 outside, though the latter is within the square around it.
        EXPECT_EQ(pixel(220, 200), kWhite);
        EXPECT_EQ(pixel(224, 224), kBlack) << "beyond the diamond";
        EXPECT_EQ(pixel(200, 197), kBlack) << "the stem of the question mark";
        label->removeFromParent();
    }
}

TEST_F(TextTest, BrokenFontsAreNamed) {
    add(Label::create("a", {"fonts/none.ttf"}));
    add(BitmapLabel::create("a", "main.plist"));
    setDefaultFont(kFont.file);
    // A picture is no font, so the label falls back to the default font set above and keeps the
    // requested size, which gives it the width of an ordinary "a".
    EXPECT_EQ(Label::create("a", {"icon.png", kFont.size})->width(), widthOf("a"));
    EXPECT_THAT(takeBrokenAssets(), ElementsAre(HasSubstr("none.ttf"), HasSubstr("main.plist"), HasSubstr("icon.png")));
}

} // namespace
