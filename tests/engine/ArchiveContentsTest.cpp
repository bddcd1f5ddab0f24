#include "DrawingTest.h"

#include "engine/audio/AudioDevice.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shader.h"
#include "engine/storage/Seal.h"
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
        for (std::size_t end = text.find(keyEnd); end != std::string::npos; end = text.find(keyEnd, end + 1)) {
            const std::size_t start = text.rfind('>', end) + 1;
            const std::string frame = text.substr(start, end - start) + ".png";
            EXPECT_TRUE(sheetFrame(frame));
            EXPECT_TRUE(frames_.insert(frame).second) << frame << " is in two sheets";
        }
    }

    std::set<std::string> frames_;
};

TEST_F(ArchiveContentsTest, EveryEntryDecodes) {
    EXPECT_LT(std::filesystem::file_size(installDir() + "Resources.zip"), 8'000'000U);
    EXPECT_TRUE(seal::isIntact(files().read("Resources.zip").value()));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioDevice> mixer = openMixer();
    ASSERT_TRUE(mixer);

    for (const std::string& file : files().archivedFiles()) {
        SCOPED_TRACE(file);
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
    EXPECT_GT(frames_.size(), 100U);
}

} // namespace
