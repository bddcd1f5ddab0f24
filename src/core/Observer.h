#pragma once

/// Follows the progress of a `PreloadManager`, on the rendering thread.
class Observer {
public:
    /// The progress has changed.
    virtual void updateView() = 0;
    /// The observer's own sprite sheet is loaded. It calls this on itself.
    virtual void atlasComplete() = 0;
    virtual void preloadCompleted() = 0;

protected:
    ~Observer() = default;
};
