/*
 * Goes through the game's real archive. One test decodes its entries by their type and checks that
 * no two sheets share a frame name. The other draws buttons and confetti, and measures their
 * corners and lower edges in the pixels.
 */
#include "DrawingTest.h"

#include "engine/render/Pictures.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Seal.h"
#include "engine/system/AudioDevice.h"
#include "engine/text/Fonts.h"

#include <filesystem>
#include <set>

using namespace engine;

namespace {

class ArchiveContentsTest : public DrawingTest {
protected:
    /// Loads the sheet, and checks that no sheet before it had one of its frames.
    void addSheet(const std::string& plist, const std::string& texture) {
        pictures().addSheet(plist, texture);
        const std::string text = files().read(plist).value();
        const std::string keyEnd = ".png</key>";
        // Finds frame names by the text around them. For "<key>btn_card.png</key>", end is where
        // ".png</key>" begins and start is just after the ">" before it, which leaves "btn_card";
        // the suffix is then put back.
        for (std::size_t end = text.find(keyEnd); end != std::string::npos; end = text.find(keyEnd, end + 1)) {
            const std::size_t start = text.rfind('>', end) + 1;
            const std::string frame = text.substr(start, end - start) + ".png";
            EXPECT_TRUE(sheetFrame(frame));
            EXPECT_TRUE(frames_.insert(frame).second) << frame << " is in two sheets";
        }
    }

    // Frame names of the sheets added so far in this test. A failed insert means that an earlier
    // sheet, or the same one, already had the name.
    std::set<std::string> frames_;
};

TEST_F(ArchiveContentsTest, EveryEntryDecodes) {
    EXPECT_LT(std::filesystem::file_size(installDir() + "Resources.zip"), 8'000'000U);
    EXPECT_TRUE(seal::isIntact(files().read("Resources.zip").value()));
    // SDL reads this when audio is opened, so it has to be set before openMixer. The dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioDevice> mixer = openMixer();
    ASSERT_TRUE(mixer);

    for (const std::string& file : files().archivedFiles()) {
        SCOPED_TRACE(file);
        // With its dot, and empty for a name without an extension. Such an entry, like one of an
        // unlisted type, fails in the last branch.
        const std::string type = std::filesystem::path(file).extension();
        const std::string stem = file.substr(0, file.size() - type.size());
        if (type == ".png")
            EXPECT_TRUE(imageFile(file));
        else if (type == ".plist")
            addSheet(file, stem + ".png");
        else if (type == ".ttf")
            EXPECT_TRUE(fonts().typeface(file));
        else if (type == ".fnt")
            EXPECT_TRUE(fonts().bitmapFont(file));
        else if (type == ".vsh" || type == ".fsh")
            EXPECT_TRUE(Shader::load(stem + ".vsh", stem + ".fsh"));
        else if (type == ".mp3")
            EXPECT_TRUE(mixer->decode(file, files().read(file).value()));
        else
            EXPECT_THAT(type, testing::AnyOf(".sql", ".txt"));
    }
    // Guards the check for shared names, which would also pass if the search in the sheets found
    // nothing.
    EXPECT_GT(frames_.size(), 100U);
}

TEST_F(ArchiveContentsTest, CardButtonsHaveTheHintButtonsCornerAndLipAndConfettiIsFlatPaper) {
    pictures().addSheet("main.plist", "main.png");
    pictures().addSheet("preload.plist", "preload.png");
    // Each at its picture's own height, as the buttons stand on a screen, over black. A hint button has its picture's
    // width too.
    static constexpr float kWidth = 200;
    constexpr Size kScreenSize{400, 400};
    const auto place = [this](const char* frame, float y) {
        const Picture picture = sheetFrame(frame);
        const Size size{std::max(kWidth, picture.size().width), picture.size().height};
        return addAt({size.width / 2 + 10, y}, Sprite::createSliced(picture, size))->worldBounds();
    };
    const Rect hint = place("btn_reveal.png", 320);
    const Rect card = place("btn_card.png", 160);
    const Picture paper = sheetFrame("rect.png");
    Sprite* piece = addAt({330, 40}, Sprite::create(paper));
    // Makes the piece 50 points high, whatever the size of its picture.
    piece->setScale(50 / paper.size().height);
    const Rect confetti = piece->worldBounds();
    render();
    // The loops below read pixels up to the button's edges, so it has to fit on the screen.
    ASSERT_TRUE(Rect::of(kScreenSize).contains({hint.right(), hint.top()}));

    const auto lit = [this](int x, int y) { return pixel(x, y).r > 127; };
    // Along the top row, where the corner ends; and up the middle column, how thick the pink lip is.
    const auto cornerOf = [&](const Rect& box) {
        // Walks right from the box's left edge to the first lit pixel. A square corner gives about
        // 0, a round one roughly its radius.
        int x = static_cast<int>(box.x);
        while (!lit(x, static_cast<int>(box.top()) - 1))
            ++x;
        return x - box.x;
    };
    const auto lipOf = [&](const Rect& box) {
        int y = static_cast<int>(box.y);
        while (!lit(static_cast<int>(box.centre().x), y))
            ++y;
        int lip = 0;
        // Counts upwards while red exceeds green by more than 20. White and grey have equal
        // channels and end the count, so three pink rows below a white one give 3.
        for (Color at = pixel(static_cast<int>(box.centre().x), y); at.r - at.g > 20;
             at = pixel(static_cast<int>(box.centre().x), y + ++lip)) {
        }
        return lip;
    };
    // The hint button must itself have a clear corner and lip, or a card button with neither would
    // pass the comparisons.
    EXPECT_GT(cornerOf(hint), 0.1f * hint.height);
    EXPECT_NEAR(cornerOf(card), cornerOf(hint), 1.5f);
    EXPECT_GE(lipOf(hint), 3);
    EXPECT_NEAR(lipOf(card), lipOf(hint), 1);

    EXPECT_LT(cornerOf(confetti), 0.1f * confetti.height);
    EXPECT_EQ(lipOf(confetti), 0);
}

} // namespace
