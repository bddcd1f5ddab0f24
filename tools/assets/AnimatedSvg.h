#pragma once

#include <string>
#include <vector>

namespace assets {

/// The source of a numbered run of frames: an SVG with a `<?run ...?>` line and `{{...}}` keyframes in place of
/// numbers. assets/README.md describes both.
class AnimatedSvg {
public:
    struct Frame {
        std::string name;
        std::string sheet;
        std::string svg;
    };

    explicit AnimatedSvg(std::string source);

    /// The frames in order, each as a plain SVG, shared out evenly among the run's sheets.
    std::vector<Frame> frames() const;

private:
    std::string setting(const std::string& key) const;
    std::string svgAt(int number) const;

    std::string source_;
};

} // namespace assets
