/*
 * Checks that packing a folder of assets stops with a message naming the faulty source, that an
 * animated drawing expands into the right frames, and that a sheet surrounds each frame with its
 * own colour. The packing tests start from a temporary folder with a few valid files, so the fault
 * they add is the one reported. The other tests build their input in memory.
 */
#include "assets/Packer.h"
#include "assets/AnimatedSvg.h"
#include "assets/Sheet.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace assets {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";

class PackerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "quillora-assets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        write("sounds/voices.txt", "bell 0.01 1/1/1");
        write("fonts/bitmap_fonts.txt", "");
    }
    void TearDown() override { remove_all(folder); }

    void write(const Path& file, const std::string& content) const {
        create_directories((folder / file).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the content is on
        // disk before pack() reads it.
        std::ofstream(folder / file) << content;
    }
    Archive pack() const { return packEverything(folder, folder / "no fonts"); }

    Path folder;
};

TEST_F(PackerTest, NamesABrokenSourceAndItsFault) {
    const struct {
        std::string file, content, fault;
    } cases[] = {
        {"art/main/torn.svg", "<svg", "XML"},
        {"art/single/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "width"},
        {"art/stray.svg", kPicture, "folder"},
        {"art/runs/still.svg", kPicture, "<?run"},
        {"art/runs/backwards.svg", R"(<?run name="a#" frames="1-2" sheets="s"?>{{2:0 1:1}})", "must rise"},
        {"sounds/FLAT.sound", "# A comment\n0 bell H4 1 1", ":2: 'H4' is not a pitch"},
        {"sounds/LOUD.sound", "loudness 0\n0 bell A4 1 1", "clip"},
        {"fonts/bitmap_fonts.txt", "font small Missing.ttf 12", "Missing.ttf"},
    };
    // Each broken file is removed before the next is written, or the old fault could be reported
    // instead. The font list comes last because its case overwrites and then deletes the file from
    // SetUp().
    for (const auto& [file, content, fault] : cases) {
        write(file, content);
        EXPECT_THAT([&] { pack(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(fault))));
        remove(folder / file);
    }
}

TEST_F(PackerTest, RefusesAFrameNameInTwoSheets) {
    write("art/main/dot1.svg", kPicture);
    EXPECT_TRUE(pack().entries().contains("Data/HDR/main.plist"));

    // "dot#" over frames 1-2 makes dot1 and dot2. The clash on dot1 counts although the two go to
    // different sheets.
    write("art/runs/dots.svg", R"(<?run name="dot#" frames="1-2" sheets="other"?>)" + kPicture);
    EXPECT_THAT([&] { pack(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("main/dot1.svg"), HasSubstr("runs/dots.svg"))));
}

// Frame 1 comes before the first key and holds 0; frame 3 is halfway from 0 to 10. Frame 5 is
// halfway from 10 to 50, but "in" eases it to 10 + 40 * 0.25 = 20. Frame 100 holds the last value.
TEST(AnimatedSvgTest, NumbersItsFramesAndFollowsTheKeys) {
    const auto frames =
        AnimatedSvg(R"(<?run name="a##" frames="1 3 5-6 100" sheets="s t"?>={{2:0 4:10 in 6:50}})").frames();
    std::vector<std::tuple<std::string, std::string, double>> seen;
    for (const auto& [name, sheet, svg] : frames)
        seen.emplace_back(name, sheet, parseNumber(split(svg, "=").back()));
    EXPECT_EQ(seen, (decltype(seen){
                        {"a01", "s", 0}, {"a03", "s", 5}, {"a05", "s", 20}, {"a06", "t", 50}, {"a100", "t", 50}}));
}

// Sizes run from 5x37 to 60x4 and each frame has one shade, so a neighbour's pixel within the
// margin shows up as a different number.
TEST(SheetTest, SurroundsEveryFrameWithItsOwnEdge) {
    constexpr int kMargin = 8;
    Sheet::Frames frames;
    for (std::uint8_t shade = 1; shade <= 12; ++shade) {
        Image& image = frames[std::to_string(shade)] = Image(shade * 5, 40 - shade * 3);
        std::fill_n(&image.at(0, 0), image.width() * image.height(), Pixel{.red = shade});
    }

    const Sheet sheet(frames, kMargin);
    for (const auto& [name, image] : frames) {
        const Sheet::Place& place = sheet.placeOf(name);
        EXPECT_TRUE(place.x % kMargin == 0 && place.y % kMargin == 0) << name;
        for (int y = -kMargin; y < image.height() + kMargin; ++y)
            for (int x = -kMargin; x < image.width() + kMargin; ++x)
                ASSERT_EQ(sheet.texture().at(place.x + x, place.y + y).red, image.at(0, 0).red) << name;
    }
}

} // namespace
} // namespace assets
