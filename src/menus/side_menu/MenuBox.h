#pragma once

/// What the side menu, or a dialog, asks of a page that it holds.
class MenuBox {
public:
    /// The page is in the middle of an animation of its own, and takes no step back.
    virtual bool isAnimRunning() { return false; }
    /// Reads the page's texts again after a change of language.
    virtual void updateLabels() = 0;
    /// One step back inside the page. True when there was none left to take, so the page may close.
    virtual bool onBackPressed() { return true; }
    /// The page has finished opening.
    virtual void onEnterMenuPage() {}

protected:
    ~MenuBox() = default;
};
