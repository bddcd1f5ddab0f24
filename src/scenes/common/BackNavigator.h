#pragma once

class CommonScene;

/// Something that lies over a screen and that the back key can close.
class BackNavigator {
public:
    /// Closes as the back key would.
    virtual void navigateBack() = 0;
    /// Remembers the screen and goes on top of its back stack.
    virtual void notifyNavigationController(CommonScene* scene) = 0;
    /// Leaves the remembered screen's back stack.
    virtual void nullifyBackNavigator() = 0;

protected:
    ~BackNavigator() = default;
};
