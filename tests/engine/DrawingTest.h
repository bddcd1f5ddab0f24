#pragma once

#include "core/AppConfig.h"
#include "engine/storage/Files.h"
#include "support/Fixtures.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

} // namespace engine

/// The engine with the game's archive, for tests that look at pixels.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        EXPECT_EQ(AppConfig::load(installDir() + AppConfig::kFileName), "");
        engine::files().setSearchPaths({"Data", "Data/HDR"});
        engine::files().addArchive("Resources.zip", AppConfig::archivePassword, true);
    }

    template <class T>
    T* addAt(engine::Vec2 position, T* node) {
        node->setPosition(position);
        return add(node);
    }

    void render() { frame_ = draw(); }
    /// Of the last `render`, counted from the bottom left like points.
    engine::Color pixel(int x, int y) const { return frame_.at(x, frame_.height - 1 - y); }
    const engine::Image& frame() const { return frame_; }

private:
    engine::Image frame_;
};
