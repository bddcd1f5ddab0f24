#pragma once

#include "engine/render/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The cache of textures and of the frames of the loaded sprite sheets. Rendering thread only.
class Pictures {
public:
    Pictures();
    ~Pictures();

    /// Adds the frames that a ".plist" file lists. A sheet that is already in is left alone.
    void addSheet(const std::string& plist, const std::string& textureFile);
    /// Forgets the sheet's frames. Its texture goes when the last picture of it does.
    void removeSheet(const std::string& plist);
    /// Decodes a texture in the background. `done` runs on the rendering thread, also after a failure; an `addSheet`
    /// in it finds the texture ready.
    void loadTextureAsync(const std::string& textureFile, std::function<void()> done);

    /// Empty, and nothing is logged, when no loaded sheet has the frame.
    Picture findFrame(const std::string& name) const;
    /// Empty when the file can't be loaded, which is logged.
    Picture loadFile(const std::string& name);

private:
    struct State;
    std::unique_ptr<State> state_;
};

Pictures& pictures();

/// Whether the bytes of a ".plist" file list frames, as a sheet's must. Safe on any thread.
bool isFrameList(const std::string& bytes);
/// The name of a frame that the bytes of a ".plist" file place outside a picture of `size` pixels, or nothing. Such a
/// frame would not be drawn. Safe on any thread.
std::optional<std::string> frameOutside(const std::string& bytes, Size size);

} // namespace engine
